// Small seasons built byte by byte at the offsets of the record layouts: the squad's names, flags,
// numbers and roles, the mark entries, and the matchday fields the analyses and the page read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "league/model/league.h"

namespace seasonFixture {

struct Player {
    std::string_view name;
    char role;
    char quotaFlag = '-';  // "S": capped category
    std::string_view number = "";
};

inline void writeText(char* field, std::size_t width, std::string_view text) {
    std::memset(field, ' ', width);
    std::memcpy(field, text.data(), text.size() < width ? text.size() : width);
}

// A fresh league (complete averages unless told) with the players as squad records 1..n:
// name at 0 (19 bytes), quotaFlag at 19, number at 20 (2 bytes), role at 22.
inline void makeSquad(std::initializer_list<Player> players, std::int16_t averageMode = -1) {
    resetLeague();
    league.averageMode = averageMode;
    for (const Player& player : players) {
        league.squad.emplace_back();
        auto* bytes = reinterpret_cast<char*>(&league.squad.back());
        writeText(bytes, 19, player.name);
        bytes[19] = player.quotaFlag;
        writeText(bytes + 20, 2, player.number);
        bytes[22] = player.role;
    }
}

// The entry of matchday k at 23 + 3 (k - 1): mark + 128 when fielded, bonus, penalty (tenths).
inline void setMarks(int player, int matchday, int mark, int bonus = 0, int penalty = 0,
                     bool fielded = false) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(&league.squad[static_cast<std::size_t>(player)]);
    std::uint8_t* entry = bytes + 23 + std::ptrdiff_t{3} * (matchday - 1);
    entry[0] = static_cast<std::uint8_t>(mark | (fielded ? 128 : 0));
    entry[1] = static_cast<std::uint8_t>(bonus);
    entry[2] = static_cast<std::uint8_t>(penalty);
}
inline void setFielded(int player, int matchday, int mark, int bonus = 0, int penalty = 0) {
    setMarks(player, matchday, mark, bonus, penalty, true);
}

struct Matchday {
    std::string_view opponent;
    char venue = 'T';            // "C" home
    std::string_view pointsFor;  // tenths as text: "715"
    std::string_view pointsAgainst = "";
    char goalsFor = '0', goalsAgainst = '0';
    std::string_view formation = "4 4 2";
};

// opponent at 0 (19), venue at 19, pointsFor at 22 (3), pointsAgainst at 25 (3), the goal digits at
// 28 and 29, formation at 410 (5).
inline void setMatchday(int matchday, const Matchday& fields) {
    auto* bytes = reinterpret_cast<char*>(&league.matchdays[static_cast<std::size_t>(matchday)]);
    writeText(bytes, 19, fields.opponent);
    bytes[19] = fields.venue;
    writeText(bytes + 22, 3, fields.pointsFor);
    writeText(bytes + 25, 3, fields.pointsAgainst);
    bytes[28] = fields.goalsFor;
    bytes[29] = fields.goalsAgainst;
    writeText(bytes + 410, 5, fields.formation);
}

}  // namespace seasonFixture
