// A league built byte by byte at the offsets of the record layouts: players' mark entries and
// the matchday fields the scoring reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "league/model/league.h"

namespace fixture {

// A fresh league with players 1..count, every mark entry zero.
inline void makeSquad(int count, std::int16_t averageMode = -1) {
    resetLeague();
    league.squad.resize(static_cast<std::size_t>(count) + 1);
    league.averageMode = averageMode;
}

// Bytes 0-2 of the entry of matchday k of a player: at 23 + 3 (k - 1) of the player record.
inline void setEntry(int player, int matchday, int byte0, int bonus = 0, int penalty = 0) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(&league.squad[static_cast<std::size_t>(player)]);
    std::uint8_t* entry = bytes + 23 + std::ptrdiff_t{3} * (matchday - 1);
    entry[0] = static_cast<std::uint8_t>(byte0);
    entry[1] = static_cast<std::uint8_t>(bonus);
    entry[2] = static_cast<std::uint8_t>(penalty);
}

// The matchday fields: venue at 19, pointsFor at 22 (3 characters), the goal digits at 28 and 29.
inline void setMatchday(int matchday, std::string_view pointsFor, char venue = 'T', char goalsFor = '0',
                        char goalsAgainst = '0') {
    auto* bytes = reinterpret_cast<char*>(&league.matchdays[static_cast<std::size_t>(matchday)]);
    bytes[19] = venue;
    std::memset(bytes + 22, ' ', 3);
    std::memcpy(bytes + 22, pointsFor.data(), pointsFor.size() < 3 ? pointsFor.size() : 3);
    bytes[28] = goalsFor;
    bytes[29] = goalsAgainst;
}

}  // namespace fixture
