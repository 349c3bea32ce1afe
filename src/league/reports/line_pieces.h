// The pieces a report line is laid out from in a fixed buffer: runs of blanks and record fields put
// as they are stored, each returning where the next piece goes.
#pragma once

#include <cstddef>
#include <cstring>

namespace line_pieces {

template <std::size_t N>
char* putBlanks(char* out) {
    std::memset(out, ' ', N);
    return out + N;
}

template <std::size_t N>
char* putField(char* out, const char (&field)[N]) {
    std::memcpy(out, field, N);
    return out + N;
}

}  // namespace line_pieces
