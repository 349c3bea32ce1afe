// The lock of a league file: flock(2) on the league file itself, taken again on the new file when the
// one locked was renamed over while it waited.
//
// Why flock on the file, and neither fcntl nor a lock file beside it:
// - fcntl's record locks belong to the process, and the first close of any descriptor of the file
//   drops them; the load maps the file through a descriptor of its own and the save's version check
//   opens and closes it too, so a fcntl lock would vanish half-way. A flock lock belongs to the one
//   open file and lasts until that is closed.
// - A lock file beside the season would stay in the user's folder for good (removing it safely races
//   with the next taker), and a copy of the season moved elsewhere would leave its lock behind.
// - The safe write renames a new file over the old one, so a lock on the file is a lock on what is
//   about to be replaced: a waiter that gets the lock after a writer's rename holds the old, unlinked
//   file. It sees so (the path now names another inode), lets go and locks the new file. A writer that
//   renames while it holds the lock therefore hands the next one the file it wrote, complete.
#include "disk/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace disk {

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor of the open file drops its lock
    fd_ = -1;
}

struct LockTaker {
    static void hold(FileLock& lock, int fd) {
        lock.release();
        lock.fd_ = fd;
    }
};

namespace {

constexpr auto retryEvery = std::chrono::milliseconds(20);

// Whether the open file fd is still the one path names (a rename over path replaces it).
bool stillNamedBy(int fd, const std::string& path) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Opens path for reading without waiting on a pipe or a device; the descriptor, or -1 with result set.
int openRegular(const std::string& path, LockResult& result) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result = {errno == ENOENT ? LockStatus::noFile : LockStatus::failed, errno};
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = {LockStatus::notRegular, 0};
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

LockResult lockFile(const std::string& path, LockMode mode, std::chrono::milliseconds wait, FileLock& lock) {
    lock.release();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const int operation = (mode == LockMode::shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    LockResult result;
    int fd = openRegular(path, result);
    while (fd >= 0) {
        if (::flock(fd, operation) == 0) {
            if (stillNamedBy(fd, path)) {
                LockTaker::hold(lock, fd);
                return {LockStatus::locked, 0};
            }
            ::close(fd);  // renamed over while it waited: the new file is the one to lock
            fd = openRegular(path, result);
            continue;
        }
        const int cause = errno;
        if (cause != EWOULDBLOCK && cause != EINTR) {
            ::close(fd);
            return {LockStatus::failed, cause};
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return {LockStatus::busy, 0};
        }
        std::this_thread::sleep_for(retryEvery);
    }
    return result;
}

}  // namespace disk
