// The terminal's modes and the signal handlers that guard them. The sequences that undo the modes are
// laid out once, in reverse order, so that a crash handler only has to write(2) the part entered so
// far and restore the saved settings; it never builds anything.
#include "platform/terminal_modes.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include "disk/write_all.h"
#include "platform/platform.h"

namespace platform {

namespace {

struct Mode {
    std::string_view enter;
    std::string_view leave;
};
// Entered in this order, left in the reverse one.
constexpr Mode screenModes[] = {
    {"\x1b[?1049h", "\x1b[?1049l"},                        // alternate screen
    {"\x1b[?25l", "\x1b[?25h"},                            // cursor off
    {"\x1b[?7l", "\x1b[?7h"},                              // no autowrap: row 25 column 80 can be written
    {"\x1b[?1003h\x1b[?1006h", "\x1b[?1006l\x1b[?1003l"},  // all pointer movement, SGR reports
    {"", "\x1b[0m"},                                       // the colours are the terminal's again
};

constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU};
constexpr int terminationSignals[] = {SIGINT, SIGTERM, SIGHUP};
// The other signals whose default action ends the process; the realtime ones are added to these. They
// are caught only where they were left at their default: one that the parent set to be ignored stays so.
constexpr int otherEndingSignals[] = {SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE,  SIGVTALRM,
                                      SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};
constexpr int highestSignal = 65;

int inputFd = -1;
int outputFd = -1;
termios savedSettings{};
// The descriptors' status flags as found, given back with the settings (O_NONBLOCK, say).
int savedInputFlags = -1;
int savedOutputFlags = -1;
volatile std::sig_atomic_t modesEntered = 0;

// Every undo, last mode first; the valid part is the tail of undoLength bytes.
char undoBytes[128];
std::size_t undoTotal = 0;
volatile std::sig_atomic_t undoLength = 0;

volatile std::sig_atomic_t terminationFlag = 0;
volatile std::sig_atomic_t resizeFlag = 0;
volatile std::sig_atomic_t continueFlag = 0;

// The self-pipe of the idle wait: the signals the console acts on write a byte to it, so that a
// signal that comes just before the wait begins still ends it.
int wakeEnds[2] = {-1, -1};

struct sigaction previousActions[highestSignal];
bool caught[highestSignal];  // whether the handler in place is ours
bool handlersInstalled = false;

void layOutUndo() {
    undoTotal = 0;
    for (auto mode = std::rbegin(screenModes); mode != std::rend(screenModes); ++mode) {
        std::memcpy(undoBytes + undoTotal, mode->leave.data(), mode->leave.size());
        undoTotal += mode->leave.size();
    }
    undoLength = 0;
}

// Async-signal-safe: write(2), tcsetattr and sigaction only.
void giveTerminalBack() {
    if (!modesEntered) return;
    const std::size_t length = static_cast<std::size_t>(undoLength);
    const char* start = undoBytes + (undoTotal - length);
    for (std::size_t sent = 0; sent < length;) {
        const ssize_t written = ::write(outputFd, start + sent, length - sent);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        sent += static_cast<std::size_t>(written);
    }
    ::tcsetattr(inputFd, TCSANOW, &savedSettings);
    // In reverse order: both descriptors are often one open terminal, whose flags the input's held.
    if (savedOutputFlags >= 0) ::fcntl(outputFd, F_SETFL, savedOutputFlags);
    if (savedInputFlags >= 0) ::fcntl(inputFd, F_SETFL, savedInputFlags);
    modesEntered = 0;
}

// Async-signal-safe: one write(2) that never blocks; a full pipe already holds a wake.
void wakeTheWait() {
    const int savedErrno = errno;
    if (wakeEnds[1] >= 0) (void)!::write(wakeEnds[1], "", 1);
    errno = savedErrno;
}

void onCrash(int signalNumber) {
    const int savedErrno = errno;
    giveTerminalBack();
    // The handler that was there before (the default, or a sanitizer's) deals with the signal now.
    ::sigaction(signalNumber, &previousActions[signalNumber], nullptr);
    errno = savedErrno;
    ::raise(signalNumber);
}

void onTermination(int) {
    terminationFlag = 1;
    wakeTheWait();
}

void install(int signalNumber, void (*handler)(int), int flags);

// A stop asked from outside (the shell's job control, kill -TSTP): the terminal is given back, the
// process stops as the default action would, and once continued the console is told to take the
// terminal again and repaint.
void onStop(int signalNumber) {
    const int savedErrno = errno;
    giveTerminalBack();
    struct sigaction stopByDefault {};
    stopByDefault.sa_handler = SIG_DFL;
    sigemptyset(&stopByDefault.sa_mask);
    ::sigaction(signalNumber, &stopByDefault, nullptr);
    ::raise(signalNumber);  // pending while this handler runs
    sigset_t stopOnly, before;
    sigemptyset(&stopOnly);
    sigaddset(&stopOnly, signalNumber);
    ::sigprocmask(SIG_UNBLOCK, &stopOnly, &before);  // the process stops here until SIGCONT
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    install(signalNumber, onStop, 0);
    continueFlag = 1;
    wakeTheWait();
    errno = savedErrno;
}

void onContinue(int) {
    continueFlag = 1;
    wakeTheWait();
}
void onResize(int) {
    resizeFlag = 1;
    wakeTheWait();
}

void install(int signalNumber, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;  // no SA_RESTART: a signal wakes the idle poll()
    struct sigaction previous {};
    ::sigaction(signalNumber, &action, &previous);
    if (!caught[signalNumber]) previousActions[signalNumber] = previous;  // a reinstall keeps the first
    caught[signalNumber] = true;
}

// Installs handler only where the signal still has its default action.
void installOverDefault(int signalNumber, void (*handler)(int), int flags) {
    struct sigaction current {};
    if (::sigaction(signalNumber, nullptr, &current) != 0) return;
    if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL)
        install(signalNumber, handler, flags);
}

void restore(int signalNumber) {
    if (!caught[signalNumber]) return;
    ::sigaction(signalNumber, &previousActions[signalNumber], nullptr);
    caught[signalNumber] = false;
}

// Clears O_NONBLOCK, which another program may have left on the terminal: the writes then wait for a
// slow terminal instead of giving up. The flags as found are returned, -1 when unknown.
int clearNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return flags;
}

}  // namespace

bool enterTerminalModes(int input, int output) {
    if (modesEntered) return true;
    termios settings{};
    if (!::isatty(input) || ::tcgetattr(input, &settings) != 0) return false;
    termios raw = settings;
    ::cfmakeraw(&raw);
    raw.c_cc[VMIN] = 0;  // reads return what is there, at once
    raw.c_cc[VTIME] = 0;
    inputFd = input;
    outputFd = output;
    savedSettings = settings;
    layOutUndo();
    if (::tcsetattr(input, TCSANOW, &raw) != 0) return false;
    savedInputFlags = clearNonBlocking(input);
    savedOutputFlags = clearNonBlocking(output);
    modesEntered = 1;
    for (const Mode& mode : screenModes) {
        disk::writeAll(output, mode.enter);
        undoLength = undoLength + static_cast<std::sig_atomic_t>(mode.leave.size());
    }
    return true;
}

void leaveTerminalModes() {
    giveTerminalBack();
}

bool terminalModesEntered() {
    return modesEntered != 0;
}

void installTerminalSignalHandlers() {
    if (handlersInstalled) return;
    terminationFlag = 0;
    resizeFlag = 0;
    continueFlag = 0;
    if (wakeEnds[0] < 0 && ::pipe2(wakeEnds, O_NONBLOCK | O_CLOEXEC) != 0) wakeEnds[0] = wakeEnds[1] = -1;
    for (int signalNumber : crashSignals) install(signalNumber, onCrash, SA_RESETHAND);
    for (int signalNumber : otherEndingSignals) installOverDefault(signalNumber, onCrash, SA_RESETHAND);
    for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX && signalNumber < highestSignal;
         ++signalNumber)
        installOverDefault(signalNumber, onCrash, SA_RESETHAND);
    for (int signalNumber : terminationSignals) install(signalNumber, onTermination, 0);
    install(SIGWINCH, onResize, 0);
    installOverDefault(SIGTSTP, onStop, 0);
    install(SIGCONT, onContinue, 0);
    // A write past the file-size limit (ulimit -f) then fails with EFBIG, which the save reports,
    // instead of ending the program in the middle of it with the edits unsaved.
    install(SIGXFSZ, SIG_IGN, 0);
    handlersInstalled = true;
}

void removeTerminalSignalHandlers() {
    if (!handlersInstalled) return;
    for (int signalNumber = 1; signalNumber < highestSignal; ++signalNumber) restore(signalNumber);
    handlersInstalled = false;
    for (int& end : wakeEnds) {  // no handler of ours is left to write to it
        if (end >= 0) ::close(end);
        end = -1;
    }
}

int signalWakeDescriptor() {
    return wakeEnds[0];
}

void clearSignalWakes() {
    char drained[64];
    if (wakeEnds[0] >= 0)
        while (::read(wakeEnds[0], drained, sizeof drained) > 0) {
        }
}

bool takeContinueNotice() {
    if (!continueFlag) return false;
    continueFlag = 0;
    return true;
}

bool takeResizeNotice() {
    if (!resizeFlag) return false;
    resizeFlag = 0;
    return true;
}

void requestTermination() {
    terminationFlag = 1;
}

bool terminationRequested() {
    return terminationFlag != 0;
}

}  // namespace platform
