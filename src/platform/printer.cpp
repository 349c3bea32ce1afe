// The printer channel: `lp` started without a shell, the report written to its standard input as
// UTF-8, its exit status the verdict. Nothing here may hang or let SIGPIPE end the program.
#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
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
// The report goes to the spooler in writes of a quarter of a megabyte into a pipe of a megabyte
// (spoolerPipeBytes), so that the spooler seldom waits for us nor we for it: each wake-up of either
// moves much.
constexpr std::size_t flushThreshold = std::size_t{256} * 1024;
// Room past the threshold, so that a line is nearly never split between two writes.
constexpr std::size_t bufferCapacity = flushThreshold + std::size_t{64} * 1024;
// The most a byte becomes on its way, and the room kept for a line end.
constexpr std::size_t widestGlyph = 3;
constexpr std::size_t lineEndBytes = 2;

// The buffer of the last channel closed, kept for the next report: fresh memory costs far more here
// than the conversion that fills it.
std::unique_ptr<char[]>& keptBuffer() {
    static std::unique_ptr<char[]> kept;
    return kept;
}

std::unique_ptr<char[]> takeBuffer() {
    std::unique_ptr<char[]>& kept = keptBuffer();
    if (kept) return std::move(kept);
    return std::make_unique_for_overwrite<char[]>(bufferCapacity);
}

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
    char bytes[widestGlyph];
};

// Code page 437 as UTF-8, except that carriage return and line feed stay line ends rather than
// becoming the glyphs their codes carry on screen; laid out once.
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

// The high bit of each byte of word that is not plain ASCII (0x20 to 0x7E), which stays as it is:
// a byte with its high bit set; 0x7F, which adding 1 carries into the high bit; and below 0x20, which
// adding 0x60 leaves without it. While no byte has its high bit set neither sum carries from one
// byte into the next, and when one has, the word is not plain whatever the rest says.
std::uint64_t notPlainAscii(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highBits = ones * 0x80;
    return (word | (word + ones) | ~(word + ones * 0x60)) & highBits;
}

std::uint64_t wordAt(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Copies text of 16 bytes or more to out as it stands, two words at a time (the compiler's vectors),
// the last two overlapping those before; true when all of it was plain ASCII, else out holds
// nothing of use. The sums are notPlainAscii's, made for both words of a pair at once.
bool copiedAsPlain(char* out, std::string_view text) {
    using Pair = std::uint64_t __attribute__((vector_size(16)));
    constexpr std::uint64_t ones = 0x0101010101010101u;
    const Pair one = {ones, ones};
    const Pair below = {ones * 0x60, ones * 0x60};
    const char* in = text.data();
    const std::size_t size = text.size();
    Pair notPlain = {0, 0};
    auto copy = [&](std::size_t at) {
        Pair words;
        std::memcpy(&words, in + at, sizeof words);
        notPlain |= words | (words + one) | ~(words + below);
        std::memcpy(out + at, &words, sizeof words);
    };
    for (std::size_t at = 0; at + sizeof(Pair) <= size; at += sizeof(Pair)) copy(at);
    copy(size - sizeof(Pair));
    return ((notPlain[0] | notPlain[1]) & ones * 0x80) == 0;
}

// Converts text into out, which has room for widestGlyph bytes of each, and returns the end. A
// report's line is nearly always plain ASCII, copied as it stands; any other, and a short one, is
// looked at eight bytes at a time, a plain word copied, the others byte by byte.
char* convertForSpooler(char* out, std::string_view text) {
    if (text.size() >= 16 && copiedAsPlain(out, text)) return out + text.size();
    const std::array<Glyph, 256>& glyphs = spoolerGlyphs();
    const char* in = text.data();
    const char* const end = in + text.size();
    auto convertByte = [&glyphs, &out](char byte) {
        const Glyph& glyph = glyphs[static_cast<unsigned char>(byte)];
        std::memcpy(out, glyph.bytes, widestGlyph);
        out += glyph.length;
    };
    for (; end - in >= 8; in += 8) {
        const std::uint64_t word = wordAt(in);
        if (notPlainAscii(word) == 0) {
            std::memcpy(out, &word, sizeof word);
            out += sizeof word;
        } else {
            for (int k = 0; k < 8; ++k) convertByte(in[k]);
        }
    }
    for (; in < end; ++in) convertByte(*in);
    return out;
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

// Waits for the child to end by the deadline, asleep on its pidfd where the system has them (so
// that the wait ends as the spooler does), else looking now and then.
Reaped reapBy(pid_t pid, Clock::time_point deadline, int& status) {
#ifdef SYS_pidfd_open
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    const int pidfd = -1;
#endif
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const pid_t result = waitpid(pid, &status, WNOHANG);
        Reaped verdict = Reaped::stillRunning;
        if (result == pid) verdict = Reaped::exited;
        if (result < 0 && errno != EINTR) verdict = Reaped::lost;  // someone else reaped it
        const Clock::time_point now = Clock::now();
        if (verdict != Reaped::stillRunning || now >= deadline) {
            if (pidfd >= 0) ::close(pidfd);
            return verdict;
        }
        if (pidfd >= 0) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
            pollfd ended{pidfd, POLLIN, 0};
            ::poll(&ended, 1, static_cast<int>(std::min<long long>(left.count(), 60'000)));
        } else {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(20));
        }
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
    giveBackBuffer();
}

bool PrinterChannel::fail() {
    failed_ = true;
    return false;
}

void PrinterChannel::giveBackBuffer() {
    pendingSize_ = 0;
    if (pending_ && !keptBuffer()) keptBuffer() = std::move(pending_);
}

bool PrinterChannel::open(std::string_view device, std::string_view title) {
    if (childPid_ >= 0) close();
    failed_ = false;
    pendingSize_ = 0;
    const std::vector<std::string> command = spoolerCommand(device, title);
    if (command.empty()) return fail();

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return fail();
    fcntl(fds[1], F_SETPIPE_SZ, spoolerPipeBytes);  // where the system allows it; the default pipe works too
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
    if (!pending_) pending_ = takeBuffer();
    return true;
}

bool PrinterChannel::flushPending() {
    const bool written = writeToSpooler(pipeFd_, std::string_view(pending_.get(), pendingSize_), deadline_);
    pendingSize_ = 0;
    return written;
}

// Converts text into the buffer, in pieces when it is longer than the room left, with a line end
// when asked; the buffer goes to the spooler once it holds the threshold.
bool PrinterChannel::put(std::string_view text, bool lineEnd) {
    if (failed_ || pipeFd_ < 0) return fail();
    for (;;) {
        const std::size_t room = (bufferCapacity - lineEndBytes - pendingSize_) / widestGlyph;
        const std::string_view piece = text.substr(0, room);
        char* const start = pending_.get();
        pendingSize_ = static_cast<std::size_t>(convertForSpooler(start + pendingSize_, piece) - start);
        text.remove_prefix(piece.size());
        if (text.empty()) break;
        if (!flushPending()) return fail();
    }
    if (lineEnd) {
        std::memcpy(pending_.get() + pendingSize_, "\r\n", lineEndBytes);
        pendingSize_ += lineEndBytes;
    }
    if (pendingSize_ >= flushThreshold && !flushPending()) return fail();
    return true;
}

bool PrinterChannel::write(std::string_view text) {
    return put(text, false);
}

bool PrinterChannel::writeLine(std::string_view text) {
    return put(text, true);
}

bool PrinterChannel::close() {
    if (childPid_ < 0) return fail();
    if (!failed_ && pendingSize_ > 0 && !flushPending()) failed_ = true;
    giveBackBuffer();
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
