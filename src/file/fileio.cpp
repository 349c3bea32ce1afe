// The system calls in use, the read that fills several buffers, and the write through a temporary
// file that is renamed over the old one only once it is complete on disk.
#include "file/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace fileio {

Operations systemOperations() {
    return Operations{::readv, ::writev, ::fsync, ::rename};
}

Operations operations = systemOperations();

namespace {

// Drops the first done bytes from pieces, which then describe what is still to be moved.
void advance(std::vector<iovec>& pieces, std::size_t& first, std::size_t done) {
    while (first < pieces.size() && done >= pieces[first].iov_len) {
        done -= pieces[first].iov_len;
        ++first;
    }
    if (first < pieces.size()) {
        pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + done;
        pieces[first].iov_len -= done;
    }
}

// Writes every piece; false with errno set when a write fails.
bool writeAll(int fd, std::vector<iovec> pieces) {
    std::size_t first = 0;
    advance(pieces, first, 0);
    while (first < pieces.size()) {
        ssize_t written =
            operations.writev(fd, pieces.data() + first, static_cast<int>(pieces.size() - first));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        advance(pieces, first, static_cast<std::size_t>(written));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A new, empty file beside path that no one else uses; -1 with errno set when none can be made.
int createTemporary(const std::string& path, std::string& temporary) {
    std::size_t slash = path.rfind('/');
    std::string prefix = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary =
            prefix + "." + base + "." + std::to_string(getpid()) + "." + std::to_string(attempt) + ".tmp";
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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
    advance(pieces, first, 0);
    while (first < pieces.size()) {
        ssize_t got = operations.readv(fd, pieces.data() + first, static_cast<int>(pieces.size() - first));
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = errno;
            break;
        }
        if (got == 0) break;
        result.bytes += static_cast<std::size_t>(got);
        advance(pieces, first, static_cast<std::size_t>(got));
    }
    return result;
}

bool replaceFile(const std::string& path, std::vector<iovec> pieces, int& errorNumber) {
    std::string temporary;
    int fd = createTemporary(path, temporary);
    if (fd < 0) {
        errorNumber = errno;
        return false;
    }
    bool written = writeAll(fd, std::move(pieces)) && operations.fsync(fd) == 0;
    int cause = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        cause = errno;
    }
    if (written && operations.rename(temporary.c_str(), path.c_str()) == 0) {
        flushFolder(folderOf(path));
        return true;
    }
    if (written) cause = errno;
    ::unlink(temporary.c_str());
    errorNumber = cause;
    return false;
}

FileSource::FileSource(int fd) : fd_(fd) {
    struct stat status {};
    if (::fstat(fd, &status) == 0 && status.st_size > 0) size_ = static_cast<std::uint64_t>(status.st_size);
}

ByteSource::Result FileSource::readInto(const std::vector<std::span<unsigned char>>& pieces) {
    std::vector<iovec> vectors;
    vectors.reserve(pieces.size());
    for (std::span<unsigned char> piece : pieces) vectors.push_back({piece.data(), piece.size()});
    ReadResult got = fileio::readInto(fd_, std::move(vectors));
    return {got.bytes, got.error};
}

std::vector<iovec> asIovecs(const std::vector<std::span<const unsigned char>>& pieces) {
    std::vector<iovec> vectors;
    vectors.reserve(pieces.size());
    for (std::span<const unsigned char> piece : pieces)
        vectors.push_back({const_cast<unsigned char*>(piece.data()), piece.size()});  // writev reads only
    return vectors;
}

}  // namespace fileio
