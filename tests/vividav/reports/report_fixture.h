// A small league for the report tests, written field by field from the record layouts, and the
// helpers that spell out expected report text.
#pragma once

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "league/model/league.h"
#include "text/cp437.h"

namespace report_fixture {

// Text into a fixed-width field, the rest filled with pad (blank as the program writes, NUL as an
// empty record holds).
template <std::size_t N>
void put(char (&field)[N], std::string_view text, char pad = ' ') {
    std::memset(field, pad, N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

inline void putMatchday(int number, std::string_view opponent, std::string_view pointsFor,
                        std::string_view pointsAgainst, char goalsFor, char goalsAgainst) {
    MatchdayRecord& matchday = league.matchdays[number];
    put(matchday.opponent, opponent);
    matchday.venue = 'C';
    put(matchday.pointsFor, pointsFor);
    put(matchday.pointsAgainst, pointsAgainst);
    matchday.goalsFor = goalsFor;
    matchday.goalsAgainst = goalsAgainst;
}

inline PlayerRecord& addPlayer(std::string_view number, std::string_view name, char role, char pad = ' ') {
    PlayerRecord player{};
    put(player.name, name, pad);
    player.quotaFlag = 'N';
    put(player.number, number);
    player.role = role;
    league.squad.push_back(player);
    return league.squad.back();
}

inline void setMark(PlayerRecord& player, int matchday, int markByte, int bonus = 0, int penalty = 0) {
    player.marks[matchday - 1] =
        MarkEntry{static_cast<std::uint8_t>(markByte), static_cast<std::uint8_t>(bonus),
                  static_cast<std::uint8_t>(penalty)};
}

// Five matchdays: a win, a defeat (its opponent NUL-padded), a draw, one whose opponent is only
// blanks, and one with an opponent but nothing else entered; matchdays 6 to 40 never written.
// Five players: marks fielded and not, fielded without a mark, a mark of 12.7 with a bonus byte of
// 200, a mark on matchday 31, and one player without any mark.
inline void buildSmallLeague() {
    resetLeague();
    league.printerDevice = "lpt1:";
    league.averageMode = -1;

    putMatchday(1, "Città di Borgo"_cp, "715", "640", '1', '0');
    putMatchday(2, "", "655", "720", '0', '2');
    put(league.matchdays[2].opponent, "Real Pozzo", '\0');
    putMatchday(3, "Sporting Lago", "700", "700", '1', '1');
    putMatchday(4, "", "680", "600", '1', '0');
    std::memset(league.matchdays[5].opponent, 0, sizeof league.matchdays[5].opponent);
    std::memcpy(league.matchdays[5].opponent, "   Dinamo", 9);

    MatchdayRecord& third = league.matchdays[3];
    put(third.formation, "4 4 2");
    const char* names[] = {"Rossi Mario", "Neri",      "Verdi Paolo", "Gialli Ugo",
                           "Blu Enzo",    "Bruni Ivo", "Viola Dino",  "Grigi Aldo",
                           "Rosa Nino",   "Mori Ezio", "Conti Raoul"};
    for (int slot = 1; slot <= 11; ++slot) put(third.lineup[slot], names[slot - 1]);
    put(third.lineup[12], "Sala Tito");
    put(third.lineup[13], "Fabbri Omar");
    std::memset(third.lineup[14], 0, lineupSlotWidth);  // an empty slot
    put(third.lineup[15], "Galli Leo");
    put(third.lineup[16], "Ferri Ugo");
    put(third.lineup[17], "Nobili Elio");  // slots 17 and 18 are never printed
    put(third.lineup[18], "Costa Remo");

    PlayerRecord& rossi = addPlayer(" 1", "Rossi Mario", 'P');
    setMark(rossi, 1, 128 + 65, 0, 20);
    setMark(rossi, 2, 60);
    setMark(rossi, 3, 128);
    PlayerRecord& neri = addPlayer(" 7", "Neri", 'C', '\0');
    setMark(neri, 1, 128);
    setMark(neri, 2, 128 + 70, 30);
    setMark(neri, 30, 120);
    PlayerRecord& verdi = addPlayer("10", "Verdi Paolo", 'A');
    setMark(verdi, 1, 128 + 127, 200);
    setMark(verdi, 31, 50);
    addPlayer("12", "Gialli Ugo", 'D');
    PlayerRecord& blu = addPlayer(" 9", "Blu Enzo", 'D');
    setMark(blu, 1, 60);
}

inline std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// The lines, each ended by CR LF.
inline std::string lines(std::initializer_list<std::string> texts) {
    std::string joined;
    for (const std::string& text : texts) joined += text + "\r\n";
    return joined;
}

inline const std::string heading = lines({
    "                    Gestione Quadrivello campionato 1997-98",
    "              Copyright (C) 2026 gli sviluppatori di vividav",
    "",
});

inline const std::string separator =
    "---------------------------------------------------------------------------";

}  // namespace report_fixture
