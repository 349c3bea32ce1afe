// Writing until every byte is out: resuming after an interruption or a partial write, and waiting for
// a descriptor that does not block to take output again.
#include "disk/write_all.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <limits>

namespace disk {

namespace {

// Waits until fd takes output; a signal that interrupts the wait is no failure.
bool waitWritable(int fd, int patienceMilliseconds, Deadline last) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = std::min(Clock::now() + std::chrono::milliseconds(patienceMilliseconds), last);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{fd, POLLOUT, 0};
        const int result = ::poll(&ready, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (result > 0) return true;
        if (result == 0) errno = EAGAIN;
        if (result == 0 || errno != EINTR) return false;
    }
}

}  // namespace

void advancePieces(std::vector<iovec>& pieces, std::size_t& first, std::size_t done) {
    while (first < pieces.size() && done >= pieces[first].iov_len) {
        done -= pieces[first].iov_len;
        ++first;
    }
    if (first < pieces.size()) {
        pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + done;
        pieces[first].iov_len -= done;
    }
}

bool writeAll(int fd, std::vector<iovec> pieces, WritevCall writev, int patienceMilliseconds,
              Deadline deadline) {
    std::size_t first = 0;
    advancePieces(pieces, first, 0);
    while (first < pieces.size()) {
        const ssize_t written = writev(fd, pieces.data() + first, static_cast<int>(pieces.size() - first));
        if (written > 0) {
            advancePieces(pieces, first, static_cast<std::size_t>(written));
            continue;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        if (errno == EINTR) continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && waitWritable(fd, patienceMilliseconds, deadline))
            continue;
        return false;
    }
    return true;
}

bool writeAll(int fd, std::string_view bytes) {
    return writeAll(fd, {iovec{const_cast<char*>(bytes.data()), bytes.size()}});  // writev only reads
}

bool writeAll(int fd, std::string_view bytes, Deadline deadline) {
    const iovec piece{const_cast<char*>(bytes.data()), bytes.size()};
    return writeAll(fd, {piece}, ::writev, std::numeric_limits<int>::max(), deadline);
}

}  // namespace disk
