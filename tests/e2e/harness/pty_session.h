// A program under test running in a pseudo-terminal of 80 x 25 whose output feeds a terminal emulator
// (libvterm): the test types bytes as a terminal sends them, waits for conditions with a deadline and
// reads the emulated screen cell by cell. The child is killed when the session ends.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace e2e {

using std::chrono::milliseconds;

// How to start the program: its arguments (argv[0] is the program), the folder it runs in (empty: the
// test's own) and variables added to, or replacing, the environment the child inherits. TERM and LANG
// are always xterm-256color and C.UTF-8, and LC_ALL is removed so that LANG counts.
struct Launch {
    std::vector<std::string> arguments;
    std::string folder;
    std::vector<std::pair<std::string, std::string>> environment;
};

// A cell's colour index in ANSI order, or one of these when the cell has none.
constexpr int defaultColour = -1;
constexpr int directColour = -2;  // an RGB colour: never sent by the programs under test

class PtySession {
  public:
    // The size a session starts with; resize() changes it.
    static constexpr int startRows = 25;
    static constexpr int startColumns = 80;

    PtySession();
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Starts the program; false (with errorText() set) when the pseudo-terminal cannot be made. A
    // program that cannot be executed exits at once with status 127. Starting again ends the
    // program before and begins on a fresh terminal.
    bool start(const Launch& launch);
    pid_t pid() const { return child_; }
    const std::string& errorText() const { return error_; }

    // Bytes to the program as if typed on the terminal; given up after 5 s of a full input queue.
    void send(std::string_view bytes);
    // Gives the terminal a new size, as a window being resized does (the program gets SIGWINCH).
    void resize(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }

    // Feeds the program's output to the emulator until condition holds or timeout passes; the
    // condition is tested before each wait. True when it held.
    bool waitUntil(const std::function<bool()>& condition, milliseconds timeout);
    // Until the program has sent nothing for quiet, at most timeout; true when it went quiet.
    bool waitQuiet(milliseconds quiet, milliseconds timeout);
    // Until text (UTF-8) stands at row, column (both from 1).
    bool waitForText(int row, int column, std::string_view text, milliseconds timeout);
    // Until the text appears anywhere on the screen.
    bool waitForTextAnywhere(std::string_view text, milliseconds timeout);
    // Until the program has exited; its wait status is then exitStatus().
    bool waitExit(milliseconds timeout);
    bool exited() const { return exited_; }
    int exitStatus() const { return status_; }

    // The emulated screen, rows and columns from 1. An erased cell holds character 0.
    char32_t characterAt(int row, int column) const;
    // The characters of a run of cells as UTF-8, an erased cell as a blank.
    std::string text(int row, int column, int length) const;
    std::string rowText(int row) const { return text(row, 1, columns_); }
    // Every row of the screen, joined by newlines: for failure messages.
    std::string screenDump() const;
    int foregroundAt(int row, int column) const;
    int backgroundAt(int row, int column) const;

    // Terminal modes as the program left them.
    bool cursorVisible() const { return cursorVisible_; }
    bool alternateScreen() const { return alternateScreen_; }
    int mouseMode() const { return mouseMode_; }  // VTERM_PROP_MOUSE_*: 0 none .. 3 all motion

    // Everything the program has written so far, as raw bytes.
    const std::string& received() const { return received_; }

    // CPU time used by the child so far (every thread), in nanoseconds; -1 when it cannot be read.
    long long childCpuNanoseconds() const;

    // Closes our side of the terminal, as closing a terminal window does: the child's session gets
    // SIGHUP and its reads fail. The child is left to end by itself.
    void hangUp();

    // Kills the child's whole process group and reaps the child; done by the destructor too.
    void kill();

  private:
    void makeEmulator();
    bool pump(milliseconds wait);
    void feedEmulator(std::string_view bytes);
    void checkChild();
    struct Callbacks;  // the emulator's callbacks, which set the modes below
    friend struct Callbacks;

    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    int master_ = -1;
    int rows_ = startRows;
    int columns_ = startColumns;
    pid_t child_ = -1;
    bool hungUp_ = false;
    bool exited_ = false;
    int status_ = 0;
    bool cursorVisible_ = true;
    bool alternateScreen_ = false;
    int mouseMode_ = 0;
    std::string received_;
    std::string unfinished_;  // the start of a character whose other bytes have not come yet
    std::string error_;
};

}  // namespace e2e
