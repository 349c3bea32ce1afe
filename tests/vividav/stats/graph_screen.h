// What the graph tests share: a league written field by field, a main screen to draw over, and
// the cells of one screen column read from top to bottom.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "league/model/league.h"
#include "platform/platform.h"
#include "support/script_console.h"

namespace graphScreen {

constexpr int firstMatchdayColumn = 12;  // matchday q stands in column 2 q + 10
constexpr int columnOf(int matchday) {
    return 2 * matchday + 10;
}

template <std::size_t N>
void put(char (&field)[N], std::string_view text) {
    std::memset(field, ' ', N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

// A matchday with an opponent, its points and its two goal digits.
inline void putMatchday(int number, std::string_view pointsFor, char goalsFor, char goalsAgainst) {
    MatchdayRecord& matchday = league.matchdays[static_cast<std::size_t>(number)];
    put(matchday.opponent, "Avversario");
    matchday.venue = 'C';
    put(matchday.pointsFor, pointsFor);
    put(matchday.pointsAgainst, "680");
    matchday.goalsFor = goalsFor;
    matchday.goalsAgainst = goalsAgainst;
}

// The squad's player 1, current, without marks.
inline PlayerRecord& startWithOnePlayer(std::string_view name) {
    resetLeague();
    league.printerDevice = "lpt1:";
    PlayerRecord player{};
    put(player.name, name);
    player.quotaFlag = 'N';
    put(player.number, " 9");
    player.role = 'A';
    league.squad.push_back(player);
    league.currentPlayer = 1;
    return league.squad.back();
}

inline void setMark(PlayerRecord& player, int matchday, int mark, int bonus = 0, int penalty = 0) {
    player.marks[matchday - 1] = MarkEntry{static_cast<std::uint8_t>(mark), static_cast<std::uint8_t>(bonus),
                                           static_cast<std::uint8_t>(penalty)};
}

// A main screen of white on blue with some text, so that what a window leaves behind shows.
inline void paintMainScreen() {
    platform::setColours(15, 1);
    platform::clearScreen();
    for (int row = 1; row <= 25; row += 3) {
        platform::locate(row, 1);
        platform::print("Schermata principale sotto la finestra del grafico");
    }
}

// The characters of one column from row top to row bottom, as UTF-8.
inline std::string columnText(int column, int top, int bottom) {
    std::string text;
    for (int row = top; row <= bottom; ++row) text += platform::screenText(row, column, 1);
    return text;
}

}  // namespace graphScreen
