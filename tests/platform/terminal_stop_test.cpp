// The terminal console under job control and on a descriptor left non-blocking: a stop gives the
// terminal back and a continue takes it again with the whole screen repainted; O_NONBLOCK is cleared
// while the console is open and given back afterwards; a write waiting on a full terminal outlasts
// an interrupting signal.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "disk/write_all.h"
#include "platform/terminal.h"
#include "platform/terminal_modes.h"
#include "pty_child.h"

namespace {

using platform::openTerminalConsole;

const std::string enterSequence = "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[?1003h\x1b[?1006h";
const std::string leaveSequence = "\x1b[0m\x1b[?1006l\x1b[?1003l\x1b[?7h\x1b[?25h\x1b[?1049l";

// Exit codes of the children when something went wrong inside them.
enum ChildFailure : int {
    noConsole = 10,
    notStopped = 11,
    notGivenBack = 12,
    notContinued = 13,
    wrongKeys = 14,
    stillNonBlocking = 15,
    notRestored = 16,
};

bool sameSettings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
           a.c_cc[VMIN] == b.c_cc[VMIN];
}

// Waits for the child to stop (true) or end; gives up after ten seconds.
bool waitUntilStopped(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t got = ::waitpid(pid, &status, WUNTRACED | WNOHANG);
        if (got == pid) return WIFSTOPPED(status);
        if (got < 0) return false;
        ::usleep(10000);
    }
    return false;
}

// The console runs in a job of its own, as under a shell with job control (a process group that is
// not orphaned, for the kernel discards a stop signal sent to an orphaned one). The session leader,
// standing for the shell, sends SIGTSTP, checks that the job stopped with the terminal in the
// settings it had before, and continues it: at once in the foreground, or first in the background
// (bg), where the job must stop again at its first touch of the terminal, draw nothing, and take the
// terminal once it is given back. The job must then read a key typed without Enter, so raw mode is
// back, and the test sees the modes entered again and the screen painted afresh.
void stopAndContinue(bool firstInTheBackground) {
    PtyChild child([firstInTheBackground]() -> int {
        termios original{};
        ::tcgetattr(STDIN_FILENO, &original);
        int ready[2];
        if (::pipe(ready) != 0) return noConsole;
        const pid_t job = ::fork();
        if (job == 0) {
            ::setpgid(0, 0);
            char go;
            if (::read(ready[0], &go, 1) != 1) ::_exit(noConsole);  // the terminal is ours now
            auto console = openTerminalConsole();
            if (!console) ::_exit(noConsole);
            platform::videoMemory.fill(platform::makeCell('#', 0x1F));
            console->present();
            if (::write(ready[1], "r", 1) != 1) ::_exit(noConsole);
            for (int poll = 0; poll < 2000; ++poll)
                if (console->readKey() == "q") ::_exit(0);
            ::_exit(wrongKeys);
        }
        ::setpgid(job, job);
        ::signal(SIGTTOU, SIG_IGN);
        ::tcsetpgrp(STDIN_FILENO, job);
        char answer;
        if (::write(ready[1], "g", 1) != 1) return noConsole;
        ::usleep(10000);
        if (::read(ready[0], &answer, 1) != 1) return noConsole;
        ::kill(job, SIGTSTP);
        if (!waitUntilStopped(job)) return notStopped;
        termios whileStopped{};
        ::tcgetattr(STDIN_FILENO, &whileStopped);
        if (!sameSettings(whileStopped, original)) return notGivenBack;
        (void)!::write(STDOUT_FILENO, "[stopped]", 9);
        if (firstInTheBackground) {
            ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
            ::kill(job, SIGCONT);
            if (!waitUntilStopped(job)) return notStopped;
            (void)!::write(STDOUT_FILENO, "[background]", 12);
            ::tcsetpgrp(STDIN_FILENO, job);
        }
        ::kill(job, SIGCONT);
        int status = 0;
        if (::waitpid(job, &status, 0) != job) return notContinued;
        return WIFEXITED(status) ? WEXITSTATUS(status) : notContinued;
    });
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitFor("[stopped]"));
    const std::string& output = child.output();
    std::size_t stoppedAt = output.find("[stopped]");
    EXPECT_EQ(output.rfind(leaveSequence, stoppedAt), stoppedAt - leaveSequence.size())
        << "the modes are left before the stop";
    if (firstInTheBackground) {
        ASSERT_TRUE(child.waitFor("[background]", stoppedAt));
        EXPECT_EQ(output.find("[background]", stoppedAt), stoppedAt + 9) << "nothing drawn in the background";
        stoppedAt = output.find("[background]", stoppedAt);
    }
    ASSERT_TRUE(child.waitFor(enterSequence, stoppedAt)) << "the modes are entered again";
    const std::size_t enteredAt = output.find(enterSequence, stoppedAt);
    EXPECT_TRUE(child.waitFor("#####", enteredAt)) << "the screen is painted afresh";
    child.type("q");
    const int status = child.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(TerminalConsole, AStopGivesTheTerminalBackAndAContinueTakesItAgain) {
    stopAndContinue(false);
}

TEST(TerminalConsole, AJobContinuedInTheBackgroundWaitsForTheTerminal) {
    stopAndContinue(true);
}

// Another program may leave O_NONBLOCK on the terminal; output to a terminal slow to read would then
// fail after a while and end the program. The console clears it and gives it back when it goes.
TEST(TerminalConsole, ClearsANonBlockingTerminalAndGivesTheFlagBack) {
    PtyChild child([]() -> int {
        ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
        {
            auto console = openTerminalConsole();
            if (!console) return noConsole;
            if (::fcntl(STDOUT_FILENO, F_GETFL) & O_NONBLOCK) return stillNonBlocking;
        }
        return ::fcntl(STDIN_FILENO, F_GETFL) & O_NONBLOCK ? 0 : int(notRestored);
    });
    const int status = child.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

void onSignal(int) {}

// A signal that interrupts the wait for a full terminal to drain is no failure of the write.
TEST(TerminalWrite, ASignalDuringTheWaitForAFullTerminalIsNoFailure) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
    std::string fill(1 << 20, 'x');
    const ssize_t filled = ::write(ends[1], fill.data(), fill.size());
    ASSERT_GT(filled, 0);
    struct sigaction action {
    }, previous{};
    action.sa_handler = onSignal;  // no SA_RESTART: poll() returns EINTR
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGUSR1, &action, &previous);
    const pthread_t writer = ::pthread_self();
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::pthread_kill(writer, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::string drained(static_cast<std::size_t>(filled), '\0');
        for (std::size_t got = 0; got < drained.size();) {
            const ssize_t n = ::read(ends[0], drained.data(), drained.size() - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
    });
    const bool written = disk::writeAll(ends[1], "more");
    reader.join();
    ::sigaction(SIGUSR1, &previous, nullptr);
    ::close(ends[0]);
    ::close(ends[1]);
    EXPECT_TRUE(written);
}

}  // namespace
