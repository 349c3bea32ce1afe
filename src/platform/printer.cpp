// The printer channel: `lp` started without a shell, the report written to its standard input as
// UTF-8, its exit status the verdict. Nothing here may hang or let SIGPIPE end the program.
#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>
#include <vector>

#include "disk/write_all.h"
#include "text/cp437.h"
#include "text/text_case.h"

extern char** environ;

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds patienceLimit{15000};
// What a pipe holds: each flush fills the spooler's pipe once.
constexpr std::size_t flushThreshold = std::size_t{64} * 1024;

// The spooler's command line for a device and a job title; empty for a device we do not know.
std::vector<std::string> spoolerCommand(std::string_view device, std::string_view title) {
    std::vector<std::string> command;
    if (textcase::equalIgnoringCase(device, "lpt1:")) command = {"lp"};
    if (textcase::equalIgnoringCase(device, "lpt2:")) command = {"lp", "-d", "lpt2"};
    if (!command.empty() && !title.empty()) {
        command.emplace_back("-t");
        command.emplace_back(title);
    }
    return command;
}

// The UTF-8 bytes of one code page 437 byte on its way to the spooler.
struct Glyph {
    unsigned char length;
    char bytes[3];
};

// Code page 437 as UTF-8, except that carriage return and line feed stay line ends rather than
// becoming the glyphs their codes carry on screen; laid out once, so that a report of a million
// lines is converted byte by byte into the one buffer without a string for each line.
const std::array<Glyph, 256>& spoolerGlyphs() {
    static const std::array<Glyph, 256> glyphs = [] {
        std::array<Glyph, 256> table{};
        for (int byte = 0; byte < 256; ++byte) {
            std::string utf8;
            cp437::appendUtf8(utf8, byte == '\r' || byte == '\n' ? char32_t(byte) : cp437::toUnicode[byte]);
            table[byte].length = static_cast<unsigned char>(utf8.size());
            utf8.copy(table[byte].bytes, utf8.size());
        }
        return table;
    }();
    return glyphs;
}

bool plainAscii(char c) {
    return c >= 0x20 && c < 0x7F;
}

// Runs of plain ASCII, which a report is made of nearly all, are copied as they are.
void appendForSpooler(std::string& out, std::string_view text) {
    const std::array<Glyph, 256>& glyphs = spoolerGlyphs();
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        while (i < text.size() && plainAscii(text[i])) ++i;
        out.append(text.data() + start, i - start);
        for (; i < text.size() && !plainAscii(text[i]); ++i) {
            const Glyph& glyph = glyphs[static_cast<unsigned char>(text[i])];
            out.append(glyph.bytes, glyph.length);
        }
    }
}

// SIGPIPE ignored for the lifetime of the guard, so that a spooler gone away shows as EPIPE.
class SigpipeIgnored {
  public:
    SigpipeIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &saved_);
    }
    ~SigpipeIgnored() { sigaction(SIGPIPE, &saved_, nullptr); }
    SigpipeIgnored(const SigpipeIgnored&) = delete;
    SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

  private:
    struct sigaction saved_ {};
};

// Writes all of data to the non-blocking pipe; false when the reader is gone or the deadline passes.
bool writeToSpooler(int fd, std::string_view data, Clock::time_point deadline) {
    SigpipeIgnored guard;
    return disk::writeAll(fd, data, deadline);
}

enum class Reaped { exited, stillRunning, lost };

// Waits for the child to end by the deadline.
Reaped reapBy(pid_t pid, Clock::time_point deadline, int& status) {
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const pid_t result = waitpid(pid, &status, WNOHANG);
        if (result == pid) return Reaped::exited;
        if (result < 0 && errno != EINTR) return Reaped::lost;  // someone else reaped it
        if (Clock::now() >= deadline) return Reaped::stillRunning;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

// Ends the spooler and whatever it started (its own process group) and reaps it.
void killAndReap(pid_t pid) {
    kill(-pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Starts the command with readFd as its standard input and its output discarded (it would
// otherwise land on our screen); its own process group, default signal handling.
pid_t spawnSpooler(const std::vector<std::string>& command, int readFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, readFd, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD, SIGXFSZ})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t noneBlocked;
    sigemptyset(&noneBlocked);
    posix_spawnattr_setsigmask(&attributes, &noneBlocked);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int result = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? pid : -1;
}

}  // namespace

void setPrinterPatience(std::chrono::milliseconds patience) {
    patienceLimit = patience;
}

PrinterChannel::~PrinterChannel() {
    if (childPid_ >= 0) close();
}

bool PrinterChannel::fail() {
    failed_ = true;
    return false;
}

bool PrinterChannel::open(std::string_view device, std::string_view title) {
    if (childPid_ >= 0) close();
    failed_ = false;
    pending_.clear();
    const std::vector<std::string> command = spoolerCommand(device, title);
    if (command.empty()) return fail();

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return fail();
    const pid_t pid = spawnSpooler(command, fds[0]);
    ::close(fds[0]);
    if (pid < 0) {
        ::close(fds[1]);
        return fail();
    }
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    pipeFd_ = fds[1];
    childPid_ = pid;
    deadline_ = Clock::now() + patienceLimit;
    return true;
}

bool PrinterChannel::flushPending() {
    const bool written = writeToSpooler(pipeFd_, pending_, deadline_);
    pending_.clear();  // keeps its storage for the next lines
    return written;
}

bool PrinterChannel::write(std::string_view text) {
    if (failed_ || pipeFd_ < 0) return fail();
    appendForSpooler(pending_, text);
    if (pending_.size() >= flushThreshold && !flushPending()) return fail();
    return true;
}

bool PrinterChannel::writeLine(std::string_view text) {
    if (failed_ || pipeFd_ < 0) return fail();
    appendForSpooler(pending_, text);
    pending_ += "\r\n";
    if (pending_.size() >= flushThreshold && !flushPending()) return fail();
    return true;
}

bool PrinterChannel::close() {
    if (childPid_ < 0) return fail();
    if (!failed_ && !pending_.empty() && !flushPending()) failed_ = true;
    pending_.clear();
    ::close(pipeFd_);
    pipeFd_ = -1;
    const pid_t pid = childPid_;
    childPid_ = -1;

    // A spooler that already failed us is not waited for.
    if (failed_) {
        killAndReap(pid);
        return false;
    }
    int status = 0;
    const Reaped reaped = reapBy(pid, deadline_, status);
    if (reaped == Reaped::stillRunning) killAndReap(pid);
    if (reaped != Reaped::exited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return fail();
    return true;
}

}  // namespace platform
