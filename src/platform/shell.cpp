// The command interpreter, started with fork and exec. A close-on-exec pipe tells a failed exec from
// an interpreter that ran and exited with an error.
#include "platform/shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace platform {

namespace {

// Only an absolute SHELL counts: a relative one would be looked up from the season's folder, where
// any file of that name would run.
const char* interpreterPath() {
    const char* shell = std::getenv("SHELL");
    return shell && shell[0] == '/' ? shell : "/bin/sh";
}

[[noreturn]] void execInterpreter(const char* path, int failurePipe) {
    // The child starts with the signals as a shell expects them, not as this program set them.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) ::signal(signalNumber, SIG_DFL);
    ::execl(path, path, static_cast<char*>(nullptr));
    const int error = errno;
    ssize_t ignored = ::write(failurePipe, &error, sizeof error);
    (void)ignored;
    ::_exit(127);
}

int waitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// An interactive shell moves the terminal to a process group of its own; take it back so that
// this program is not stopped when it touches the terminal again.
void reclaimTerminal() {
    if (::tcgetpgrp(STDIN_FILENO) == ::getpgrp()) return;
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGTTOU, &ignore, &previous);
    ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
    ::sigaction(SIGTTOU, &previous, nullptr);
}

}  // namespace

int runCommandInterpreter() {
    int failurePipe[2];
    if (::pipe2(failurePipe, O_CLOEXEC) != 0) return -1;
    const char* path = interpreterPath();
    // Ignored from before the fork, so that a Ctrl+C aimed at the interpreter can never reach this
    // program in between; the child sets every signal back to its default.
    struct sigaction ignore {
    }, previousInterrupt{}, previousQuit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGINT, &ignore, &previousInterrupt);
    ::sigaction(SIGQUIT, &ignore, &previousQuit);
    const pid_t child = ::fork();
    if (child < 0) {
        ::sigaction(SIGINT, &previousInterrupt, nullptr);
        ::sigaction(SIGQUIT, &previousQuit, nullptr);
        ::close(failurePipe[0]);
        ::close(failurePipe[1]);
        return -1;
    }
    if (child == 0) {
        ::close(failurePipe[0]);
        execInterpreter(path, failurePipe[1]);
    }
    ::close(failurePipe[1]);

    int execError = 0;
    ssize_t got;
    do got = ::read(failurePipe[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);
    ::close(failurePipe[0]);
    const int status = waitFor(child);

    ::sigaction(SIGINT, &previousInterrupt, nullptr);
    ::sigaction(SIGQUIT, &previousQuit, nullptr);
    reclaimTerminal();
    return got > 0 ? -1 : status;
}

}  // namespace platform
