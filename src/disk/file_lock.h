// Advisory locks on a league file, so that the season command's read, change and rename of a season
// and the program's load or save of it never interleave: the command takes an exclusive lock from its
// read to its rename, the program a shared one while it loads or saves.
#pragma once

#include <chrono>
#include <string>

namespace disk {

enum class LockMode { shared, exclusive };

enum class LockStatus {
    locked,      // held until the lock is released or destroyed
    noFile,      // nothing of that name: a file to be created, with nothing in it to lose
    busy,        // another holder kept it for the whole wait
    notRegular,  // a folder, a pipe, a device or a socket: nothing a season is kept in
    failed,      // the file could not be opened or locked; error says why
};

// A lock held on one open file; released when released or destroyed. Moves, never copies.
class FileLock {
  public:
    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // The file locked, opened for reading, for a caller that reads through it.
    int fd() const { return fd_; }
    void release();

  private:
    friend struct LockTaker;
    int fd_ = -1;
};

struct LockResult {
    LockStatus status = LockStatus::failed;
    int error = 0;  // the errno of a failed open or lock
};

// Locks the file at path (a symbolic link is followed to it), trying again until wait has passed when
// another holder has it: shared locks exclude only an exclusive one, an exclusive lock excludes both.
// The lock is on the file that path names at the moment it is granted, even when a writer renamed a
// new file over path while this one waited.
LockResult lockFile(const std::string& path, LockMode mode, std::chrono::milliseconds wait, FileLock& lock);

}  // namespace disk
