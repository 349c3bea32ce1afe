// Writing a whole run of bytes to a descriptor: the terminal's frames and modes, and the league file
// and the last-file memory through their replaceable system calls.
#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <chrono>
#include <cstddef>
#include <string_view>
#include <vector>

namespace disk {

// Drops the first done bytes from pieces[first..], advancing first past the pieces used up, so that
// the pieces then describe what is still to be moved (by a read as well as a write).
void advancePieces(std::vector<iovec>& pieces, std::size_t& first, std::size_t done);

using WritevCall = ssize_t (*)(int fd, const iovec* pieces, int count);

using Deadline = std::chrono::steady_clock::time_point;
constexpr Deadline noDeadline = Deadline::max();

// Writes every byte of the pieces to fd, in order. An interrupted write is resumed; a descriptor that
// does not block is waited for until it takes output again, for at most patienceMilliseconds each
// time and never past the deadline. False, with errno set, when a write fails or writes nothing, or
// the wait runs out. writev is the system's unless a caller (a test) hands another.
bool writeAll(int fd, std::vector<iovec> pieces, WritevCall writev = ::writev,
              int patienceMilliseconds = 2000, Deadline deadline = noDeadline);
// The terminal's writes: 2 s of patience each time.
bool writeAll(int fd, std::string_view bytes);
// The spooler's pipe: however long it takes, up to the deadline.
bool writeAll(int fd, std::string_view bytes, Deadline deadline);

}  // namespace disk
