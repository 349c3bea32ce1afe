// A child process on the slave side of a fresh pseudo-terminal of 80 x 25, its controlling terminal,
// for tests of the terminal console: the parent reads what it sends, types to it, resizes it, and
// reads the terminal's settings after the child has gone.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

class PtyChild {
  public:
    // Starts body in the child; its return value is the child's exit code.
    explicit PtyChild(const std::function<int()>& body, int rows = 25, int columns = 80) {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(master_);
        ::unlockpt(master_);
        slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
        resize(rows, columns);
        ::tcgetattr(slave_, &original_);
        // Output the test runner still holds in its buffers would otherwise be flushed a second
        // time by a child that calls exit(), onto the child's terminal.
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setsid();
            ::ioctl(slave_, TIOCSCTTY, 0);
            ::dup2(slave_, STDIN_FILENO);
            ::dup2(slave_, STDOUT_FILENO);
            ::close(master_);
            ::close(slave_);
            ::_exit(body());
        }
    }
    ~PtyChild() {
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(master_);
        ::close(slave_);
    }

    bool started() const { return pid_ > 0 && slave_ >= 0; }
    const termios& originalSettings() const { return original_; }
    termios settingsNow() const {
        termios now{};
        ::tcgetattr(slave_, &now);
        return now;
    }
    const std::string& output() const { return output_; }

    void type(std::string_view bytes) { (void)!::write(master_, bytes.data(), bytes.size()); }
    void resize(int rows, int columns) {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = static_cast<unsigned short>(columns);
        ::ioctl(master_, TIOCSWINSZ, &size);
    }
    void signal(int signalNumber) { ::kill(pid_, signalNumber); }

    // Reads what the child sends until text has come after position from (true) or time is up.
    bool waitFor(std::string_view text, std::size_t from = 0, int seconds = 10) {
        return waitUntil([&] { return output_.find(text, from) != std::string::npos; }, seconds);
    }
    // Reads what the child sends until done() holds (true) or time is up.
    bool waitUntil(const std::function<bool()>& done, int seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline || !readSome(50)) return false;
        }
        return true;
    }
    // Waits for the child to end, reading all it sends; the wait status, or -1 when time ran out.
    int finish(int seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (status_ < 0 && std::chrono::steady_clock::now() < deadline) {
            readSome(20);
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        }
        while (status_ >= 0 && readSome(0)) {  // a child still running would keep this loop going
        }
        return status_;
    }

  private:
    bool readSome(int milliseconds) {
        pollfd ready{master_, POLLIN, 0};
        if (::poll(&ready, 1, milliseconds) <= 0 || !(ready.revents & POLLIN)) return status_ < 0;
        char buffer[4096];
        const ssize_t got = ::read(master_, buffer, sizeof buffer);
        if (got > 0) output_.append(buffer, static_cast<std::size_t>(got));
        return got > 0 || status_ < 0;
    }

    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    int status_ = -1;
    termios original_{};
    std::string output_;
};
