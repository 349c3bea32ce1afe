// Video memory, the output state and the console in use.
#include "platform/platform.h"

#include <algorithm>
#include <chrono>

namespace platform {

std::array<Cell, screenCells> videoMemory{};
OutputState output;

namespace {

// Until a program installs its console: no keys, no pointer, a clock that advances on every read.
class NullConsole : public Console {
  public:
    std::string readKey() override { return {}; }
    bool pointerPresent() override { return false; }
    bool readPointer(PointerState&) override { return false; }
    void setPointerVisible(bool) override {}
    std::uint32_t clockTicks() override { return ++ticks_; }
    void beep() override {}
    void present() override {}
    int runShell() override { return -1; }

  private:
    std::uint32_t ticks_ = 0;
};

NullConsole nullConsole;
Console* currentConsole = &nullConsole;

}  // namespace

std::int64_t Console::clockNanoseconds() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

Console& console() {
    return *currentConsole;
}
void setConsole(Console* console) {
    currentConsole = console ? console : &nullConsole;
}

void locate(int row, int column) {
    output.row = std::clamp(row, 1, screenRows);
    output.column = std::clamp(column, 1, screenColumns);
}

void setColours(int foreground, int background) {
    output.foreground = foreground;
    output.background = background;
}

void print(std::string_view text) {
    const Cell attribute = static_cast<Cell>(currentAttribute() << 8);
    for (unsigned char character : text) {
        if (output.row > screenRows) return;
        videoMemory[cellIndex(output.row, output.column)] = static_cast<Cell>(attribute | character);
        if (++output.column > screenColumns) {
            output.column = 1;
            ++output.row;
        }
    }
    if (output.row > screenRows) {  // the cursor never leaves the screen
        output.row = screenRows;
        output.column = screenColumns;
    }
}

void newLine() {
    output.column = 1;
    if (output.row < screenRows) ++output.row;
}

void clearScreen() {
    std::fill(videoMemory.begin(), videoMemory.end(), makeCell(' ', currentAttribute()));
    locate(1, 1);
}

}  // namespace platform
