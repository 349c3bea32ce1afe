// The machine the program runs on: video memory with its output state, and the console behind it
// (keyboard, pointer, clock, beep, shell). Everything the toolkit draws goes into video memory only;
// a console shows it (the terminal) or lets a test read it (the scripted console).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

constexpr int screenRows = 25;
constexpr int screenColumns = 80;
constexpr int screenCells = screenRows * screenColumns;

// A cell: character code (code page 437) in the low byte, attribute (background * 16 + foreground) in
// the high byte. Cell (row r, column c), both from 1, is videoMemory[80 * (r - 1) + (c - 1)].
using Cell = std::uint16_t;
extern std::array<Cell, screenCells> videoMemory;

constexpr Cell makeCell(std::uint8_t character, std::uint8_t attribute) {
    return static_cast<Cell>(character | (attribute << 8));
}
constexpr std::uint8_t cellCharacter(Cell cell) {
    return static_cast<std::uint8_t>(cell & 0xFF);
}
constexpr std::uint8_t cellAttribute(Cell cell) {
    return static_cast<std::uint8_t>(cell >> 8);
}
constexpr int cellIndex(int row, int column) {
    return (row - 1) * screenColumns + (column - 1);
}

// The output state: cursor (row 1..25, column 1..80) and the current text colours.
struct OutputState {
    int row = 1;
    int column = 1;
    int foreground = 7;
    int background = 0;
};
extern OutputState output;

inline std::uint8_t currentAttribute() {
    return static_cast<std::uint8_t>(((output.background & 7) << 4) | (output.foreground & 15));
}

void locate(int row, int column);
void setColours(int foreground, int background);
// Writes code page 437 text at the cursor in the current colours and advances the cursor; past
// column 80 it goes on at column 1 of the next row; nothing is written below row 25.
void print(std::string_view text);
inline void printAt(int row, int column, std::string_view text) {
    locate(row, column);
    print(text);
}
// Moves the cursor to column 1 of the next row (it stays on row 25 at the bottom).
void newLine();
// Fills the whole screen with blanks in the current colours and puts the cursor home.
void clearScreen();

// The pointer as the platform reports it: the cell under it and the two buttons.
struct PointerState {
    int row = 1;
    int column = 1;
    bool left = false;
    bool right = false;
};

// What the program runs on. The terminal console drives a real terminal; the scripted console of the
// tests plays keys and pointer events from a script.
class Console {
  public:
    virtual ~Console() = default;
    // One key in the program's form (one character, or code 0 and a scan code), or "" when none is
    // waiting. When nothing at all is waiting the console may show the screen and sleep until input
    // or a signal arrives, so that key loops never spin: no loop may count on an empty key coming
    // by itself as time passes.
    virtual std::string readKey() = 0;
    // Whether a pointing device reports to us at all; fixed once asked.
    virtual bool pointerPresent() = 0;
    // Applies at most one queued pointer change to state (position or buttons); false when none.
    virtual bool readPointer(PointerState& state) = 0;
    // The pointer is drawn only while visible is true.
    virtual void setPointerVisible(bool visible) = 0;
    // A monotonic clock in ticks of 1/18.2 s.
    virtual std::uint32_t clockTicks() = 0;
    // A monotonic clock in nanoseconds, for timing a few milliseconds; by default the system's.
    virtual std::int64_t clockNanoseconds();
    virtual void beep() = 0;
    // Shows video memory now.
    virtual void present() = 0;
    // Leaves the screen to an interactive command interpreter and comes back when it ends; returns
    // its exit status, or -1 when it could not be run.
    virtual int runShell() = 0;
};

// The console in use; a program sets one before it draws anything.
Console& console();
void setConsole(Console* console);

inline std::string readKey() {
    return console().readKey();
}
inline void beep() {
    console().beep();
}
inline std::uint32_t clockTicks() {
    return console().clockTicks();
}
inline std::int64_t clockNanoseconds() {
    return console().clockNanoseconds();
}
// The length of one tick of clockTicks.
inline constexpr double tickNanoseconds = 1e10 / 182;

// Set by SIGINT, SIGTERM and SIGHUP (or when the terminal went away); the program's loops end cleanly
// when they see it.
bool terminationRequested();

}  // namespace platform
