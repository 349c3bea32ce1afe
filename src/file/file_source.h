// The opened league file as the season library's byte source, and byte pieces as the system calls
// take them.
#pragma once

#include <sys/uio.h>

#include <cstdint>
#include <span>
#include <vector>

#include "league/format/league_file.h"

namespace file {

// The bytes of an open file for the league file's reader, read with readInto; the file's length is
// taken when the source is made. The descriptor stays the caller's.
class FileSource : public ByteSource {
  public:
    explicit FileSource(int fd);
    std::uint64_t size() const override { return size_; }
    Result readInto(const std::vector<std::span<unsigned char>>& pieces) override;

  private:
    int fd_;
    std::uint64_t size_ = 0;
};

// Pieces of bytes as the system calls take them.
std::vector<iovec> asIovecs(const std::vector<std::span<const unsigned char>>& pieces);

}  // namespace file
