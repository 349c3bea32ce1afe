// The terminal console: keys and pointer from standard input through the decoder, video memory to
// standard output through the presenter, and the wait in poll() that keeps key loops from spinning
// and an idle program from waking. The terminal is given back when the console goes, at exit, on signals, on
// a stop and around the shell, and taken again after the shell and when the program is continued.
#include "platform/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "disk/write_all.h"
#include "platform/key_decoder.h"
#include "platform/presenter.h"
#include "platform/shell.h"
#include "platform/terminal_modes.h"
#include "text/cp437.h"

namespace platform {

namespace {

// How long a termination request may go unanswered by the key loops before the console ends the
// program itself.
constexpr KeyDecoder::Milliseconds graceMilliseconds = 1000;
// How often taking the terminal again is retried while it is not ours (continued in the background).
constexpr KeyDecoder::Milliseconds resumeRetryMilliseconds = 100;
// The pointer is drawn over its cell as the DOS driver drew it: both colours inverted.
constexpr int pointerAttributeMask = 0x77;

KeyDecoder::Milliseconds monotonicMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Terminals that never report a mouse in the xterm way; any other is taken to have one.
bool terminalReportsPointer() {
    const char* type = std::getenv("TERM");
    if (!type || !*type) return false;
    for (const char* without : {"dumb", "linux", "vt100", "vt102", "vt220", "cons25", "ansi"})
        if (std::strcmp(type, without) == 0) return false;
    return true;
}

class TerminalConsole final : public Console {
  public:
    bool open();
    ~TerminalConsole() override;

    std::string readKey() override;
    bool pointerPresent() override { return pointerPresent_; }
    bool readPointer(PointerState& state) override;
    void setPointerVisible(bool visible) override { pointerVisible_ = visible; }
    std::uint32_t clockTicks() override;
    void beep() override { disk::writeAll(STDOUT_FILENO, "\a"); }
    void present() override;
    int runShell() override;

  private:
    void readAvailable();
    void dropInputWhileTooSmall();
    void waitForInput();
    int waitMilliseconds() const;
    void followSize();
    void showLeftScreen();
    void leaveWhenTerminationIsIgnored();
    void resumeAfterStop();

    KeyDecoder decoder_;
    Presenter presenter_;
    std::string output_;
    bool pointerPresent_ = false;
    bool pointerVisible_ = false;
    bool inputClosed_ = false;
    bool resumePending_ = false;  // continued after a stop, the terminal not yet taken again
    // Whether the pointer was read since the last readKey: only a loop that reads it drains its queue.
    bool pointerPolled_ = false;
    // Whether a pointer change was handed out since the last readKey: the loop has something to act
    // on, so that readKey returns at once instead of waiting for further input.
    bool pointerTaken_ = false;
    // When a key read first saw a termination request.
    std::optional<KeyDecoder::Milliseconds> terminationSeenAt_;
};

TerminalConsole* openConsole = nullptr;

// Whatever way the program ends through exit(), the terminal is given back.
void leaveAtExit() {
    if (terminalModesEntered()) leaveTerminalModes();
}

bool TerminalConsole::open() {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return false;
    installTerminalSignalHandlers();
    if (!enterTerminalModes(STDIN_FILENO, STDOUT_FILENO)) {
        removeTerminalSignalHandlers();
        return false;
    }
    static const bool exitHookRegistered = std::atexit(leaveAtExit) == 0;
    (void)exitHookRegistered;
    pointerPresent_ = terminalReportsPointer();
    followSize();
    present();
    return true;
}

TerminalConsole::~TerminalConsole() {
    leaveTerminalModes();
    removeTerminalSignalHandlers();
    if (openConsole == this) openConsole = nullptr;
}

// The size from the terminal; a pseudo-terminal that was never given one counts as 80 x 25.
void TerminalConsole::followSize() {
    winsize size{};
    int rows = screenRows;
    int columns = screenColumns;
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        rows = size.ws_row;
        columns = size.ws_col;
    }
    presenter_.resize(rows, columns);
    decoder_.setOrigin(presenter_.placement().top, presenter_.placement().left);
}

void TerminalConsole::readAvailable() {
    if (inputClosed_) return;
    char buffer[4096];
    for (;;) {
        pollfd ready{STDIN_FILENO, POLLIN, 0};
        const int events = ::poll(&ready, 1, 0);
        if (events < 0 && errno == EINTR) continue;
        if (events <= 0) break;
        if (ready.revents & (POLLERR | POLLNVAL | POLLHUP)) {
            inputClosed_ = true;  // the terminal went away: end as on SIGHUP
            requestTermination();
            break;
        }
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0 && errno != EAGAIN) {
                inputClosed_ = true;
                requestTermination();
            }
            break;
        }
        decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(got)), monotonicMilliseconds());
    }
    decoder_.expire(monotonicMilliseconds());
    dropInputWhileTooSmall();
}

// While the notice covers the screen the user cannot see what a key or a click would act on, so
// both are dropped rather than kept for the screen behind it. The size is taken first, so that a
// key typed right after the terminal shrank is dropped too.
void TerminalConsole::dropInputWhileTooSmall() {
    if (takeResizeNotice()) followSize();
    if (!screenFits(presenter_.placement())) decoder_.dropInput();
}

// Sleeps until input comes or a signal the console acts on arrives (the self-pipe of the signal
// handlers ends the wait even for a signal that came just before it), or the nearest deadline.
void TerminalConsole::waitForInput() {
    pollfd ready[] = {{inputClosed_ ? -1 : STDIN_FILENO, POLLIN, 0}, {signalWakeDescriptor(), POLLIN, 0}};
    ::poll(ready, 2, waitMilliseconds());
    clearSignalWakes();
}

// The wait's end, -1 for none: a cut sequence that runs out, the end of the grace time of an
// unanswered termination request, the next try at taking the terminal back. Nothing else needs
// time to pass, so an idle program does not wake at all.
int TerminalConsole::waitMilliseconds() const {
    const KeyDecoder::Milliseconds now = monotonicMilliseconds();
    std::optional<KeyDecoder::Milliseconds> until = decoder_.deadline();
    auto sooner = [&until](KeyDecoder::Milliseconds at) {
        if (!until || at < *until) until = at;
    };
    if (terminationSeenAt_) sooner(*terminationSeenAt_ + graceMilliseconds);
    if (resumePending_) sooner(now + resumeRetryMilliseconds);
    if (!until) return -1;
    return static_cast<int>(std::clamp<KeyDecoder::Milliseconds>(*until - now, 0, 60'000));
}

// Continued after a stop: the terminal was given back, so the modes are entered again and the whole
// screen is painted afresh (the terminal may also have been resized meanwhile).
// Taking the terminal can fail for a while (continued in the background, say): it is tried again at
// the next read.
void TerminalConsole::resumeAfterStop() {
    if (takeContinueNotice()) resumePending_ = true;
    if (!resumePending_ || !enterTerminalModes(STDIN_FILENO, STDOUT_FILENO)) return;
    resumePending_ = false;
    followSize();
}

std::string TerminalConsole::readKey() {
    std::string key;
    resumeAfterStop();
    readAvailable();
    const bool pointerPolled = std::exchange(pointerPolled_, false);
    const bool pointerTaken = std::exchange(pointerTaken_, false);
    if (!pointerPolled) decoder_.collapsePointerChanges();  // a loop that reads keys only
    leaveWhenTerminationIsIgnored();
    if (decoder_.takeKey(key)) return key;
    if (pointerPolled && (pointerTaken || decoder_.hasPointerChange())) return key;
    present();
    waitForInput();
    readAvailable();
    decoder_.takeKey(key);
    return key;
}

// The main loop ends the program on a termination request; a window open above it does not know
// the request and would keep the program waiting (for ever, once the terminal has gone). Such a
// request still unanswered after a grace time ends the program here, the terminal given back by the
// exit hook.
void TerminalConsole::leaveWhenTerminationIsIgnored() {
    if (!terminationRequested()) return;
    const KeyDecoder::Milliseconds now = monotonicMilliseconds();
    if (!terminationSeenAt_) terminationSeenAt_ = now;
    if (now - *terminationSeenAt_ >= graceMilliseconds) std::exit(EXIT_FAILURE);
}

bool TerminalConsole::readPointer(PointerState& state) {
    pointerPolled_ = true;
    if (!decoder_.hasPointerChange()) readAvailable();
    if (!decoder_.takePointerChange(state)) return false;
    pointerTaken_ = true;
    return true;
}

std::uint32_t TerminalConsole::clockTicks() {
    // 18.2 ticks a second: one tick is 10000 / 182 ms.
    return static_cast<std::uint32_t>(monotonicMilliseconds() * 182 / 10000);
}

void TerminalConsole::present() {
    resumeAfterStop();
    if (resumePending_) return;  // the terminal is not ours yet: nothing is drawn over the shell
    if (takeResizeNotice()) followSize();
    Frame frame = videoMemory;
    if (pointerVisible_ && decoder_.pointerReported()) {
        Cell& under = frame[cellIndex(decoder_.latestPointer().row, decoder_.latestPointer().column)];
        under = makeCell(cellCharacter(under),
                         static_cast<std::uint8_t>(cellAttribute(under) ^ pointerAttributeMask));
    }
    output_.clear();
    presenter_.update(frame, output_);
    if (!output_.empty() && !disk::writeAll(STDOUT_FILENO, output_)) requestTermination();
}

// Before the interpreter starts, the text the program left on its screen (the note on how to come
// back) is shown on the ordinary screen as plain lines.
void TerminalConsole::showLeftScreen() {
    int lastRow = 0;
    for (int row = 1; row <= screenRows; ++row)
        for (int column = 1; column <= screenColumns; ++column)
            if (cellCharacter(videoMemory[cellIndex(row, column)]) > ' ') lastRow = row;
    std::string text;
    for (int row = 1; row <= lastRow; ++row) {
        std::string line;
        for (int column = 1; column <= screenColumns; ++column)
            line += static_cast<char>(cellCharacter(videoMemory[cellIndex(row, column)]));
        const auto end = line.find_last_not_of(std::string_view(" \0", 2));
        line.erase(end == std::string::npos ? 0 : end + 1);
        text += cp437::toUtf8(line) + "\n";  // the terminal is cooked again here
    }
    disk::writeAll(STDOUT_FILENO, text);
}

int TerminalConsole::runShell() {
    present();
    leaveTerminalModes();
    showLeftScreen();
    const int status = runCommandInterpreter();
    enterTerminalModes(STDIN_FILENO, STDOUT_FILENO);
    followSize();  // it may have been resized meanwhile; everything is painted afresh
    present();
    return status;
}

}  // namespace

std::unique_ptr<Console> openTerminalConsole() {
    if (openConsole) {
        std::fputs("vividav: il terminale è già in uso\n", stderr);
        return nullptr;
    }
    auto console = std::make_unique<TerminalConsole>();
    if (!console->open()) {
        std::fputs("vividav: ingresso e uscita standard devono essere un terminale\n", stderr);
        return nullptr;
    }
    openConsole = console.get();
    return console;
}

}  // namespace platform
