// The help file's line reader: reads of at most 64 KB into one buffer, lines cut out of it, the
// total held under the limit.
#include "win10/help_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace win10 {

namespace help {

namespace {
std::size_t limitInForce = maxHelpFileBytes;
}  // namespace

std::size_t helpFileLimit() {
    return limitInForce;
}

void setHelpFileLimit(std::size_t bytes) {
    limitInForce = bytes;
}

bool HelpFile::open(const std::string& path) {
    close();
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return fd_ >= 0;
}

void HelpFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buffer_.clear();
    start_ = 0;
    bytesRead_ = 0;
}

// Appends what the next read gives; false when it gave nothing.
bool HelpFile::readMore() {
    constexpr std::size_t chunk = std::size_t{64} * 1024;
    if (fd_ < 0 || bytesRead_ >= limitInForce) return false;
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t wanted = std::min(chunk, limitInForce - bytesRead_);
    const std::size_t held = buffer_.size();
    buffer_.resize(held + wanted);
    ssize_t got;
    do got = ::read(fd_, buffer_.data() + held, wanted);
    while (got < 0 && errno == EINTR);
    buffer_.resize(held + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got <= 0) return false;
    bytesRead_ += static_cast<std::size_t>(got);
    return true;
}

bool HelpFile::readLine(std::string& line) {
    std::size_t searched = start_;
    for (;;) {
        const std::size_t end = buffer_.find('\n', searched);
        if (end != std::string::npos) {
            line.assign(buffer_, start_, end - start_);
            start_ = end + 1;
            break;
        }
        searched = buffer_.size() - start_;  // where the search goes on once the buffer is compacted
        if (!readMore()) {
            if (start_ >= buffer_.size()) return false;
            line.assign(buffer_, start_);
            start_ = buffer_.size();
            break;
        }
        searched += start_;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace help

}  // namespace win10
