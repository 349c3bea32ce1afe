// The system calls in use, the read that fills several buffers, and the write through a temporary
// file that is renamed over the old one only once it is complete on disk, keeping the old one's mode
// and owner, writing through symbolic links and clearing what dead saves left.
#include "disk/fileio.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "disk/write_all.h"

namespace fileio {

Operations systemOperations() {
    return Operations{::readv, ::writev, ::fsync, ::rename};
}

Operations operations = systemOperations();

namespace {

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The temporaries of path are named ".BASE.PID.N.tmp", PID the saving process and N a count: a save
// that dies leaves its own, which a later save can tell by the PID.
std::string temporaryName(const std::string& path, long pid, int attempt) {
    std::size_t slash = path.rfind('/');
    std::string prefix = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return prefix + "." + baseOf(path) + "." + std::to_string(pid) + "." + std::to_string(attempt) + ".tmp";
}

// A new, empty file beside path that no one else uses, created with mode (before the umask); -1 with
// errno set when none can be made.
int createTemporary(const std::string& path, std::string& temporary, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryName(path, getpid(), attempt);
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The PID in entry when it is a temporary of the file whose temporaries start with start ("." base
// "."), followed by PID "." N ".tmp"; 0 for any other name.
long temporaryOwner(std::string_view entry, const std::string& start) {
    constexpr std::string_view end = ".tmp";
    if (entry.size() <= start.size() + end.size() || !entry.starts_with(start) || !entry.ends_with(end))
        return 0;
    std::string_view middle = entry.substr(start.size(), entry.size() - start.size() - end.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos || !allDigits(middle.substr(0, dot)) ||
        !allDigits(middle.substr(dot + 1)) || dot > 9)
        return 0;
    return std::stol(std::string(middle.substr(0, dot)));
}

// Whether the process that made a temporary is gone; this process runs no other save meanwhile.
bool ownerGone(long pid) {
    if (pid == getpid()) return true;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes what earlier saves of path left when they died: our own regular files of the temporary
// pattern whose process is gone. Nothing else is touched; a failure here costs only the space.
void removeDebris(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string start = "." + baseOf(path) + ".";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> debris;
    while (const dirent* entry = ::readdir(dir)) {
        const long pid = temporaryOwner(entry->d_name, start);
        if (pid <= 0 || !ownerGone(pid)) continue;
        const std::string name = folder + "/" + entry->d_name;
        struct stat info {};
        if (::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            debris.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : debris) ::unlink(name.c_str());
}

// Whether a link may be followed under links: always for a league file; for another output only a
// link of this user in a folder others cannot write to.
bool mayFollow(const std::string& link, const struct stat& info, Links links) {
    if (links == Links::followToFile) return true;
    struct stat folder {};
    return info.st_uid == ::geteuid() && ::stat(folderOf(link).c_str(), &folder) == 0 &&
           (folder.st_mode & S_IWOTH) == 0;
}

// The file a save of path must replace: path itself, or the regular file its chain of symbolic
// links ends at, so that the link stays a link; relative links count from their own folder. A link
// that ends anywhere else (nowhere, a device, a pipe, a folder) is not followed: the save replaces
// the link itself and never what it points at. Empty when links refuses a link of the chain.
std::string followLinks(const std::string& path, Links links) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) return path;
        if (S_ISREG(info.st_mode)) return current;
        if (!S_ISLNK(info.st_mode)) return path;
        if (!mayFollow(current, info, links)) return {};
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return path;
        target.resize(static_cast<std::size_t>(length));
        const std::size_t slash = current.rfind('/');
        if (target.front() != '/' && slash != std::string::npos) target.insert(0, current, 0, slash + 1);
        current = target;
    }
    return links == Links::followToFile ? path : std::string();
}

// The new file gets the old one's owner (where this process may give it) and mode, so that a
// private season stays private; the owner first, as a change of owner clears the set-ID bits.
void keepOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);  // the group alone, if we are in it
        (void)ignored;
    }
    ::fchmod(fd, old.st_mode & 07777);
}

// A rename is only durable once the folder itself is on disk; a failure here loses nothing.
void flushFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReadResult readInto(int fd, std::vector<iovec> pieces) {
    ReadResult result;
    std::size_t first = 0;
    disk::advancePieces(pieces, first, 0);
    while (first < pieces.size()) {
        ssize_t got = operations.readv(fd, pieces.data() + first, static_cast<int>(pieces.size() - first));
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = errno;
            break;
        }
        if (got == 0) break;
        result.bytes += static_cast<std::size_t>(got);
        disk::advancePieces(pieces, first, static_cast<std::size_t>(got));
    }
    return result;
}

namespace {

// Whether a write may replace what stands at path (once followLinks has gone through its links):
// nothing, a regular file or a link. A folder is no file to write; a pipe's readers would wait on a
// file that is gone; a device or a socket would be taken from the system (as root, a league saved as
// /dev/null would end /dev/null).
bool mayReplace(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISLNK(info.st_mode);
}

}  // namespace

Replacement::Replacement(const std::string& name, Links links) : path_(followLinks(name, links)) {
    if (path_.empty()) {
        error_ = ELOOP;
        return;
    }
    if (!mayReplace(path_)) {
        error_ = notReplaceable;
        return;
    }
    removeDebris(path_);
    struct stat old {};
    const bool replacing = ::stat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // Private until it has the old file's mode: nothing of the season is readable on the way.
    fd_ = createTemporary(path_, temporary_, replacing ? 0600 : 0666);
    if (fd_ < 0) {
        error_ = errno;
        temporary_.clear();
        return;
    }
    if (replacing) keepOwnerAndMode(fd_, old);
}

bool Replacement::write(std::vector<iovec> pieces) {
    if (error_ != 0 || fd_ < 0) return false;
    if (disk::writeAll(fd_, std::move(pieces), operations.writev)) return true;
    error_ = errno;
    abandon();
    return false;
}

bool Replacement::write(const void* bytes, std::size_t size) {
    return write({iovec{const_cast<void*>(bytes), size}});  // writev reads only
}

bool Replacement::commit() {
    if (error_ != 0 || fd_ < 0) return false;
    if (operations.fsync(fd_) != 0) {
        error_ = errno;
        abandon();
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || operations.rename(temporary_.c_str(), path_.c_str()) != 0) {
        error_ = errno;
        abandon();
        return false;
    }
    temporary_.clear();
    flushFolder(folderOf(path_));
    return true;
}

void Replacement::abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool replaceFile(const std::string& name, std::vector<iovec> pieces, int& errorNumber, Links links) {
    Replacement file(name, links);
    if (file.write(std::move(pieces)) && file.commit()) return true;
    errorNumber = file.error();
    return false;
}

}  // namespace fileio
