// A player's entries read sixteen bytes at a time. Three loads of the entries, one, two and three
// bytes on, put each entry's mark byte, bonus and penalty in the same lane, the lane of its mark
// byte; masks keep the lanes of the entries wanted and clear every other. Of two neighbouring bytes
// at most one is a mark byte, so a block's entries also fit the eight 16-bit lanes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "league/model/league.h"

namespace analysis::lanes {

using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Words = std::uint16_t __attribute__((vector_size(16)));
using Shorts = std::int16_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

constexpr std::size_t width = 16;
constexpr std::size_t entryBytes = sizeof(MarkEntry);
constexpr std::size_t blocks = (matchdayCount * entryBytes + width - 1) / width;
// The last block's loads, two bytes on, stay inside the record's entries.
static_assert(blocks * width + entryBytes - 1 <= sizeof(PlayerRecord::marks));

// The blocks that hold the entries of matchdays 1..last.
constexpr std::size_t blocksFor(int last) {
    return (static_cast<std::size_t>(last) * entryBytes + width - 1) / width;
}
// Where the entry of a matchday (1..40) is: its block, its byte lane and its 16-bit lane.
struct Lane {
    std::size_t block, byte, word;
};
constexpr Lane laneOf(int matchday) {
    const std::size_t at = static_cast<std::size_t>(matchday - 1) * entryBytes;
    return {at / width, at % width, at % width / 2};
}

using BlockMasks = std::array<Bytes, blocks>;

// One entry's three bytes in the lanes of its mark byte, masked.
struct Block {
    Bytes markByte, mark, bonus, penalty;
};
inline Bytes load(const unsigned char* bytes) {
    Bytes block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}
inline Block blockOf(const PlayerRecord& record, std::size_t block, Bytes mask) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(record.marks) + block * width;
    const Bytes markByte = load(bytes) & mask;
    return {markByte, markByte & 0x7F, load(bytes + 1) & mask & 0x7F, load(bytes + 2) & mask & 0x7F};
}

// A comparison gives 0xFF, that is -1, in the lanes where it holds.
template <typename Vector, typename Mask>
Vector where(Mask comparison) {
    return reinterpret_cast<Vector>(comparison);
}

// The mark-byte lanes of a block as 16-bit lanes.
inline Words widened(Bytes bytes) {
    const Words pairs = reinterpret_cast<Words>(bytes);
    return (pairs & 0xFF) + (pairs >> 8);
}

// Sums of every lane, adding the lanes of a 64-bit half at once: right while no lane and no total
// reaches the lane's limit, so that no sum carries into its neighbour.
inline int sumOf(Bytes counts) {
    const Halves halves = reinterpret_cast<Halves>(counts);
    return static_cast<int>(((halves[0] + halves[1]) * 0x0101010101010101u) >> 56);
}
inline int sumOf(Words sums) {
    const Halves halves = reinterpret_cast<Halves>(sums);
    return static_cast<int>(((halves[0] + halves[1]) * 0x0001000100010001u) >> 48);
}

}  // namespace analysis::lanes
