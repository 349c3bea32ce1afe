// Reading the opened league file with the replaceable reads, for the season library's reader.
#include "file/file_source.h"

#include <sys/stat.h>

#include "disk/fileio.h"

namespace file {

FileSource::FileSource(int fd) : fd_(fd) {
    struct stat status {};
    if (::fstat(fd, &status) == 0 && status.st_size > 0) size_ = static_cast<std::uint64_t>(status.st_size);
}

ByteSource::Result FileSource::readInto(const std::vector<std::span<unsigned char>>& pieces) {
    std::vector<iovec> vectors;
    vectors.reserve(pieces.size());
    for (std::span<unsigned char> piece : pieces) vectors.push_back({piece.data(), piece.size()});
    fileio::ReadResult got = fileio::readInto(fd_, std::move(vectors));
    return {got.bytes, got.error};
}

std::vector<iovec> asIovecs(const std::vector<std::span<const unsigned char>>& pieces) {
    std::vector<iovec> vectors;
    vectors.reserve(pieces.size());
    for (std::span<const unsigned char> piece : pieces)
        vectors.push_back({const_cast<unsigned char*>(piece.data()), piece.size()});  // writev reads only
    return vectors;
}

}  // namespace file
