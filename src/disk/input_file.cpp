// Opening and reading a command's input: a look at what the name is before anything is opened (so
// that a device is never opened at all), an open that does not wait, and a look again at what was
// opened.
#include "disk/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "text/translate.h"

namespace disk {

namespace {

std::string_view kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return trLater("a folder");
    if (S_ISFIFO(mode)) return trLater("a named pipe");
    if (S_ISSOCK(mode)) return trLater("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return trLater("a device");
    return trLater("no regular file");
}

InputResult notRegular(mode_t mode) {
    InputResult result;
    result.status = InputStatus::notRegular;
    result.kind = kindOf(mode);
    return result;
}

InputResult failure(InputStatus status, int error) {
    InputResult result;
    result.status = status;
    result.error = error;
    return result;
}

InputResult tooLarge(std::size_t size) {
    InputResult result;
    result.status = InputStatus::tooLarge;
    result.size = size;
    return result;
}

// Appends what fd still holds to text, at most limit bytes in all; tooLarge past it or past memory.
// Room made beforehand is used first, so that a file whose size was known is held once.
InputResult readRest(int fd, std::string& text, std::size_t limit) {
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failure(InputStatus::readFailed, errno);
        if (got == 0) return {};
        const auto size = static_cast<std::size_t>(got);
        if (size > limit - std::min(limit, text.size())) return tooLarge(text.size() + size);
        try {
            text.append(chunk, size);
        } catch (const std::bad_alloc&) {
            return tooLarge(text.size() + size);
        } catch (const std::length_error&) {
            return tooLarge(text.size() + size);
        }
    }
}

}  // namespace

std::size_t machineMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return noInputLimit;
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize);
}

InputResult openInput(const std::string& path, bool standardInput, int& fd) {
    fd = -1;
    if (standardInput && path == standardInputName) {
        fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
        return fd < 0 ? failure(InputStatus::cannotOpen, errno) : InputResult{};
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return failure(InputStatus::cannotOpen, errno);
    if (!S_ISREG(info.st_mode)) return notRegular(info.st_mode);
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failure(InputStatus::cannotOpen, errno);
    // What was opened may not be what was looked at: a name can be replaced in between.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fd = -1;
        return notRegular(info.st_mode);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {};
}

InputResult readInput(const std::string& path, bool standardInput, std::string& text, std::size_t limit) {
    text.clear();
    int fd = -1;
    InputResult result = openInput(path, standardInput, fd);
    if (!result.ok()) return result;
    limit = std::min(limit, machineMemory());
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        const auto size = static_cast<std::size_t>(info.st_size);
        if (size > limit) {
            ::close(fd);
            return tooLarge(size);
        }
        try {
            text.reserve(size + 1);  // the one read that finds the end needs no second block
        } catch (const std::bad_alloc&) {
            ::close(fd);
            return tooLarge(size);
        }
    }
    result = readRest(fd, text, limit);
    ::close(fd);
    if (!result.ok()) text.clear();
    return result;
}

bool sameFile(const std::string& first, const std::string& second) {
    struct stat one {
    }, other{};
    return ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0 &&
           one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

std::string inputProblem(const InputResult& result) {
    switch (result.status) {
        case InputStatus::ok:
            return {};
        case InputStatus::cannotOpen:
            return tr("cannot be opened: {1}", std::strerror(result.error));
        case InputStatus::notRegular:
            return tr("is {1}, not a regular file", tr(std::string(result.kind).c_str()));
        case InputStatus::tooLarge:
            return tr("is too large to read ({1} bytes or more; this machine has {2} MB of memory)",
                      result.size, machineMemory() >> 20);
        case InputStatus::readFailed:
            return tr("cannot be read: {1}", std::strerror(result.error));
    }
    return {};
}

}  // namespace disk
