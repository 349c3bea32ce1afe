// The lines of the two main-screen lists: what each column holds, in which colour, and when the
// figures are left out.
#include "vividav/list_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "league/model/league.h"
#include "platform/platform.h"
#include "support/screen_picture.h"
#include "support/script_console.h"

using namespace vividav;

namespace {

using platform::attributeText;
using platform::screenText;

constexpr std::uint8_t white = 0x1f, yellow = 0x1e, lightRed = 0x1c;
const ColourLegend colours{{white, 'w'}, {yellow, 'y'}, {lightRed, 'r'}};

// An 80-column row of blanks with each text placed from its column.
std::string rowWith(std::initializer_list<std::pair<int, std::string_view>> pieces) {
    std::string row(80, ' ');
    for (const auto& [column, text] : pieces)
        row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return row;
}

template <std::size_t N>
void put(char (&field)[N], std::string_view text) {
    std::memset(field, ' ', N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

void putMatchday(int m, std::string_view opponent, char venue, std::string_view pointsFor,
                 std::string_view pointsAgainst, char goalsFor, char goalsAgainst, std::string_view date) {
    MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(m)];
    put(record.opponent, opponent);
    record.venue = venue;
    put(record.pointsFor, pointsFor);
    put(record.pointsAgainst, pointsAgainst);
    record.goalsFor = goalsFor;
    record.goalsAgainst = goalsAgainst;
    put(record.matchDate, date);
}

PlayerRecord& addPlayer(std::string_view number, std::string_view name, char quotaFlag, char role) {
    PlayerRecord player{};
    put(player.number, number);
    put(player.name, name);
    player.quotaFlag = quotaFlag;
    player.role = role;
    league.squad.push_back(player);
    return league.squad.back();
}

class MainListsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetLeague();
        platform::setColours(15, 1);
        platform::clearScreen();
    }
    void drawMatchdayAt(int row, int m) {
        platform::locate(row, 1);
        drawMatchdayLine(m);
    }
    void drawSquadAt(int row, int i) {
        platform::locate(row, 1);
        drawSquadLine(i);
    }
    platform::ScriptConsole console;
};

TEST_F(MainListsTest, PlayedMatchdayShowsEveryFieldInItsColumnAndColour) {
    putMatchday(7, "Atletico Borgo", 'C', "715", "640", '2', '1', "12-10-2025");
    drawMatchdayAt(12, 7);
    EXPECT_EQ(screenText(12, 1, 80), rowWith({{3, " 7   "},
                                              {8, "Atletico Borgo"},
                                              {29, "C"},
                                              {34, "715"},
                                              {41, "640"},
                                              {48, "2"},
                                              {52, "1"},
                                              {56, "Vittoria     "},
                                              {69, "12-10-2025"}}));
    // The team's figures yellow, the opponent's light red, the rest white.
    EXPECT_EQ(screenPicture(12, 3, 76, colours).colours,
              std::vector<std::string>{
                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwrrrwwwwywwwrwwwyyyyyyyyyyyyywwwwwwwwww"});
    EXPECT_EQ(platform::output.row, 13);
    EXPECT_EQ(platform::output.column, 1);
}

TEST_F(MainListsTest, ResultWordComparesTheGoalDigitsAsNumbers) {
    struct Case {
        char goalsFor, goalsAgainst;
        std::string_view word;
        std::uint8_t colour;
    };
    const Case cases[] = {{'2', '2', "Pareggio     ", white},
                          {'3', '1', "Vittoria     ", yellow},
                          {'0', '1', "Sconfitta    ", lightRed},
                          {'1', ' ', "Vittoria     ", yellow},  // a blank digit reads as 0
                          {' ', '0', "Pareggio     ", white}};
    for (const Case& c : cases) {
        putMatchday(3, "Rivali", 'T', "680", "655", c.goalsFor, c.goalsAgainst, "01-02-2026");
        drawMatchdayAt(14, 3);
        SCOPED_TRACE(std::string(1, c.goalsFor) + "-" + std::string(1, c.goalsAgainst));
        EXPECT_EQ(screenText(14, 56, 13), c.word);
        EXPECT_EQ(attributeText(14, 56, 13), platform::sameAttributeText(c.colour, 13));
    }
}

TEST_F(MainListsTest, MatchdayNotPlayedShowsOnlyNumberOpponentAndVenue) {
    for (std::string_view points : {"   ", "0  ", " 0 ", "000"}) {
        platform::clearScreen();
        putMatchday(40, "Sporting Lago", 'c', points, "700", '1', '3', "05-05-2026");
        drawMatchdayAt(19, 40);
        SCOPED_TRACE(std::string(points));
        EXPECT_EQ(screenText(19, 1, 80), rowWith({{3, "40   "}, {8, "Sporting Lago"}, {29, "c"}}));
        EXPECT_EQ(attributeText(19, 3, 77), platform::sameAttributeText(white, 77));
    }
}

TEST_F(MainListsTest, EmptyMatchdayRecordShowsItsNumberAndBlanks) {
    drawMatchdayAt(12, 1);
    EXPECT_EQ(screenText(12, 3, 77), " 1" + std::string(75, ' '));
}

TEST_F(MainListsTest, SquadLineShowsNumberNameRoleMarksCountAndAverage) {
    PlayerRecord& player = addPlayer("10", "Bianchi Luca", 'N', 'C');
    player.marks[0] = {128 + 60, 0, 0};   // matchday 1: fielded, 6.0
    player.marks[2] = {128 + 70, 30, 0};  // matchday 3: fielded, 7.0, a goal
    player.marks[4] = {55, 0, 10};        // matchday 5: a mark in the championship only
    drawSquadAt(2, 1);
    // Complete mode: (60 + 70 + 30 + 55 - 10) / 3.
    EXPECT_EQ(
        screenText(2, 1, 80),
        rowWith({{4, "10"}, {8, "Bianchi Luca"}, {29, "C"}, {36, "* * +"}, {66, "  3 "}, {70, "  68.33"}}));
    EXPECT_EQ(attributeText(2, 4, 32), platform::sameAttributeText(white, 32));
    EXPECT_EQ(attributeText(2, 36, 5), "1c 1f 1c 1f 1f");
    EXPECT_EQ(attributeText(2, 41, 36), platform::sameAttributeText(white, 36));
}

TEST_F(MainListsTest, AverageFollowsTheAverageMode) {
    PlayerRecord& player = addPlayer(" 7", "Ferri Ugo", 'N', 'A');
    player.marks[0] = {128 + 60, 0, 0};
    player.marks[2] = {128 + 70, 30, 0};
    player.marks[30] = {128 + 90, 0, 0};  // matchday 31: never listed
    player.marks[39] = {100, 60, 0};      // matchday 40: never listed
    struct Case {
        std::int16_t mode;
        std::string_view average;
    };
    for (const Case& c : {Case{-1, "  80.00"}, Case{0, "  65.00"}, Case{1, "  80.00"}}) {
        league.averageMode = c.mode;
        drawSquadAt(3, 1);
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(screenText(3, 36, 30), "* *" + std::string(27, ' '));
        EXPECT_EQ(screenText(3, 66, 4), "  2 ");  // the count right-aligned in columns 67-68
        EXPECT_EQ(screenText(3, 70, 7), c.average);
        EXPECT_EQ(attributeText(3, 66, 11), platform::sameAttributeText(white, 11));
    }
}

TEST_F(MainListsTest, PlayerWithoutMarksShowsCountZeroAndNoAverage) {
    addPlayer(" 1", "Rossi Mario", 'S', 'P');
    platform::locate(4, 70);
    platform::print("XXXXXXXXXX");
    drawSquadAt(4, 1);
    EXPECT_EQ(screenText(4, 1, 80),
              rowWith({{4, " 1"}, {8, "Rossi Mario"}, {29, "P"}, {66, "  0 "}, {77, "XXX"}}));
    EXPECT_EQ(attributeText(4, 8, 21),
              platform::sameAttributeText(yellow, 21));  // a capped player's name and its 2 blanks
    EXPECT_EQ(attributeText(4, 29, 48), platform::sameAttributeText(white, 48));
}

TEST_F(MainListsTest, FieldedWithoutAMarkIsAPresenceOfMarkZero) {
    PlayerRecord& player = addPlayer(" 4", "Neri Ivo", 'N', 'D');
    player.marks[1] = {128, 0, 0};
    player.marks[3] = {70, 0, 0};
    drawSquadAt(5, 1);
    EXPECT_EQ(screenText(5, 36, 4), " * +");
    EXPECT_EQ(screenText(5, 66, 11), "  2   35.00");
}

TEST_F(MainListsTest, AverageModeLabelCoversFourteenColumns) {
    league.averageMode = -1;
    drawAverageModeLabel();
    EXPECT_EQ(screenText(1, 65, 14), "Medie complete");
    league.averageMode = 0;
    drawAverageModeLabel();
    EXPECT_EQ(screenText(1, 65, 14), "Medie nette   ");
    EXPECT_EQ(attributeText(1, 65, 14), platform::sameAttributeText(lightRed, 14));
}

TEST_F(MainListsTest, ListsDrawFromTheirFirstIndexAndStopAtTheEnd) {
    for (int i = 1; i <= 5; ++i)
        addPlayer(" " + std::to_string(i), "Giocatore " + std::to_string(i), 'N', 'C');
    for (int row = 2; row <= 10; ++row) {
        platform::locate(row, 4);
        platform::print("vecchio");
    }
    drawSquadList(2);
    EXPECT_EQ(screenText(2, 4, 16), " 2  Giocatore 2 ");
    EXPECT_EQ(screenText(5, 4, 16), " 5  Giocatore 5 ");
    for (int row = 6; row <= 10; ++row) EXPECT_EQ(screenText(row, 4, 7), "vecchio") << row;
    EXPECT_EQ(screenText(1, 65, 14), "Medie complete");

    drawMatchdayList(35);
    EXPECT_EQ(screenText(12, 3, 2), "35");
    EXPECT_EQ(screenText(17, 3, 2), "40");
    EXPECT_EQ(screenText(18, 3, 2), "  ");
}

}  // namespace
