// Access to one player's mark entries for the scoring operations, with the masks they apply.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "league/model/league.h"

namespace scoring {

// Per-player figures read matchdays 1 to league.playerMatchdays (30 in the program) only; the other
// entries up to 60 are carried unread.
inline int countedMatchdays() {
    const int count = league.playerMatchdays;
    return count < 0 ? 0 : count > matchdayCount ? matchdayCount : count;
}

// The entries of matchdays 1.. of player, or nullptr when the player is outside the squad.
inline const MarkEntry* playerMarks(int player) {
    bool playerInSquad = player >= 0 && player < static_cast<int>(league.squad.size());
    return playerInSquad ? league.squad[static_cast<std::size_t>(player)].marks : nullptr;
}

// The entry of player on matchday k (from 1), or nullptr when either index is outside the tables.
inline const MarkEntry* markEntry(int player, int matchday) {
    const MarkEntry* marks = playerMarks(player);
    bool matchdayInRecord = matchday >= 1 && matchday <= marksPerPlayer;
    return marks != nullptr && matchdayInRecord ? marks + (matchday - 1) : nullptr;
}

// The bytes of eight entries in a row read as one word at a time: each entry is 3 bytes (mark,
// bonus, penalty), so eight of them are 24 bytes, three words, and one byte of each entry (byte 0,
// 1 or 2) stands at a place of its own among them: entry i's at byte (3i + byte) mod 8 of the word
// (the lowest byte first). A squad of a million players is read eight matchdays at once.
constexpr int entryByteShift(int i, int byte) {
    return 8 * ((3 * i + byte) % 8);
}

// The bytes of word w of the three that hold byte `byte` of an entry.
constexpr std::uint64_t entryByteLanes(int w, int byte) {
    std::uint64_t lanes = 0;
    for (int place = 0; place < 8; ++place)
        if ((8 * w + place) % 3 == byte) lanes |= std::uint64_t{0xFF} << (8 * place);
    return lanes;
}

// Byte `byte` of the eight entries from first, in one word.
template <int byte>
std::uint64_t entryBytesOfEight(const MarkEntry* first) {
    std::uint64_t words[3];
    std::memcpy(words, first, sizeof words);
    if constexpr (std::endian::native == std::endian::big)
        for (std::uint64_t& word : words) word = __builtin_bswap64(word);
    return (words[0] & entryByteLanes(0, byte)) | (words[1] & entryByteLanes(1, byte)) |
           (words[2] & entryByteLanes(2, byte));
}

// The bytes of entryBytesOfEight that belong to the first n < 8 of the eight entries.
constexpr std::uint64_t firstEntryLanes(int n, int byte) {
    std::uint64_t lanes = 0;
    for (int i = 0; i < n; ++i) lanes |= std::uint64_t{0xFF} << entryByteShift(i, byte);
    return lanes;
}

inline int bonusOf(const MarkEntry& entry) {
    return entry.bonus & 127;
}
inline int penaltyOf(const MarkEntry& entry) {
    return entry.penalty & 127;
}

// Any non-zero averageMode means complete averages.
inline bool completeAverages() {
    return league.averageMode != 0;
}

}  // namespace scoring
