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

namespace disk {

bool readWholeText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0) return false;
    text.resize(static_cast<std::size_t>(size));
    return size == 0 || static_cast<bool>(in.read(text.data(), size));
}

bool readWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (!bytes.empty() && !in.read(bytes.data(), size)) {
        error = "cannot be read";
        return false;
    }
    return true;
}

MappedFile::MappedFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    struct stat facts {};
    if (::fstat(fd, &facts) == 0) {
        size_ = static_cast<std::size_t>(facts.st_size);
        if (size_ > 0) {
            void* bytes = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
            if (bytes != MAP_FAILED) data_ = static_cast<const unsigned char*>(bytes);
        }
    }
    if (size_ > 0 && data_ == nullptr) error_ = errno;
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (data_ != nullptr) ::munmap(const_cast<unsigned char*>(data_), size_);
}

bool writeFileSafely(const std::string& path, std::span<const std::span<const unsigned char>> pieces,
                     std::string& error) {
    std::vector<iovec> vectors;
    vectors.reserve(pieces.size());
    for (std::span<const unsigned char> piece : pieces)
        vectors.push_back({const_cast<unsigned char*>(piece.data()), piece.size()});  // writev reads only
    int errorNumber = 0;
    if (fileio::replaceFile(path, std::move(vectors), errorNumber)) return true;
    error = errorNumber == fileio::notReplaceable
                ? std::string("is not a plain file; nothing was written")
                : std::string("cannot be written: ") + std::strerror(errorNumber);
    return false;
}

bool writeFileSafely(const std::string& path, const void* bytes, std::size_t size, std::string& error) {
    return writeFileSafely(path, std::string_view(static_cast<const char*>(bytes), size), error);
}

bool writeFileSafely(const std::string& path, std::string_view text, std::string& error) {
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(text.data()),
                                               text.size());
    return writeFileSafely(path, std::span(&bytes, 1), error);
}

}  // namespace disk
