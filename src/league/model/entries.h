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

// Byte 0 of eight entries in a row, from first, in one word: entry i's byte at byte 3i mod 8 (the
// lowest byte first). The eight entries are 24 bytes, three words, and byte 0 of each stands at a
// place of its own among them, so that a squad of a million players is read eight matchdays at once.
inline std::uint64_t markBytesOfEight(const MarkEntry* first) {
    std::uint64_t words[3];
    std::memcpy(words, first, sizeof words);
    if constexpr (std::endian::native == std::endian::big)
        for (std::uint64_t& word : words) word = __builtin_bswap64(word);
    return (words[0] & 0x00FF0000FF0000FFu) | (words[1] & 0xFF0000FF0000FF00u) |
           (words[2] & 0x0000FF0000FF0000u);
}

// Where markBytesOfEight puts byte 0 of the i-th entry, as a shift.
constexpr int markByteShift(int i) {
    return 8 * (3 * i % 8);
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
