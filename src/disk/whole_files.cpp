// Reading a whole file at once, mapping one, and the safe write with its error as a text.
#include "disk/whole_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "disk/fileio.h"
#include "disk/input_file.h"
#include "text/translate.h"

namespace disk {

bool readWholeText(const std::string& path, std::string& text) {
    return readInput(path, false, text).ok();
}

bool readWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    const InputResult result = readInput(path, true, bytes);
    if (!result.ok()) error = inputProblem(result);
    return result.ok();
}

// Private writable pages over the file's, reserved first as zero pages for the whole length with its
// tail, so that the bytes past the file's last page read 0 and never fault.
void MappedFile::mapCopyOnWrite(int fd, std::size_t zeroTail) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t length = (size_ + zeroTail + page - 1) / page * page;
    void* area = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) return;
    if (::mmap(area, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd, 0) == MAP_FAILED) {
        const int cause = errno;
        ::munmap(area, length);
        errno = cause;
        return;
    }
    data_ = static_cast<unsigned char*>(area);
    mapped_ = length;
}

MappedFile::MappedFile(const std::string& path, Access access, std::size_t zeroTail) {
    int fd = -1;
    const InputResult opened = openInput(path, false, fd);
    if (!opened.ok()) {
        problem_ = inputProblem(opened);
        error_ = opened.error != 0 ? opened.error : EINVAL;
        return;
    }
    struct stat facts {};
    if (::fstat(fd, &facts) == 0) {
        size_ = static_cast<std::size_t>(facts.st_size);
        if (size_ > machineMemory()) {
            InputResult tooLarge;
            tooLarge.status = InputStatus::tooLarge;
            tooLarge.size = size_;
            problem_ = inputProblem(tooLarge);
            error_ = EFBIG;
            size_ = 0;
        } else if (size_ > 0 && access == Access::copyOnWrite) {
            mapCopyOnWrite(fd, zeroTail);
        } else if (size_ > 0) {
            void* bytes = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
            if (bytes != MAP_FAILED) {
                data_ = static_cast<unsigned char*>(bytes);
                mapped_ = size_;
            }
        }
    }
    if (size_ > 0 && data_ == nullptr) {
        error_ = errno;
        problem_ = tr("cannot be read: {1}", std::strerror(error_));
    }
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (data_ != nullptr && owned_) ::munmap(data_, mapped_);
}

bool writeFileSafely(const std::string& path, std::span<const std::span<const unsigned char>> pieces,
                     std::string& error, fileio::Links links) {
    std::vector<iovec> vectors;
    vectors.reserve(pieces.size());
    for (std::span<const unsigned char> piece : pieces)
        vectors.push_back({const_cast<unsigned char*>(piece.data()), piece.size()});  // writev reads only
    int errorNumber = 0;
    if (fileio::replaceFile(path, std::move(vectors), errorNumber, links)) return true;
    error = writeProblem(errorNumber, links);
    return false;
}

std::string writeProblem(int errorNumber, fileio::Links links) {
    if (errorNumber == fileio::notReplaceable) return tr("is not a plain file; nothing was written");
    if (errorNumber == ELOOP && links == fileio::Links::followOwnOnly)
        return tr(
            "is a symbolic link of another user or in a folder others may write to; nothing was written "
            "through it");
    return tr("cannot be written: {1}", std::strerror(errorNumber));
}

bool writeFileSafely(const std::string& path, const void* bytes, std::size_t size, std::string& error,
                     fileio::Links links) {
    return writeFileSafely(path, std::string_view(static_cast<const char*>(bytes), size), error, links);
}

bool writeFileSafely(const std::string& path, std::string_view text, std::string& error,
                     fileio::Links links) {
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(text.data()),
                                               text.size());
    return writeFileSafely(path, std::span(&bytes, 1), error, links);
}

}  // namespace disk
