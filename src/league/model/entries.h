// Access to one player's mark entries for the scoring operations, with the masks they apply.
#pragma once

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
