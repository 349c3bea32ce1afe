// The goal-scorer ranking window over squads written here byte by byte: its windows, legend and
// headings, the ranked list and its columns and colours, one-row scrolling and pages with their
// clamps, the scroll bar, the mouse, printing through a stand-in lp and the help topic.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "league/model/league.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/script_console.h"
#include "support/stand_in_spooler.h"
#include "vividav/stats/stats.h"

using namespace vividav::stats;

namespace {

using platform::attributeAt;
using platform::characterAt;
using platform::screenText;
using platform::ScriptConsole;

constexpr int firstListRow = 6;
constexpr int lastListRow = 18;
constexpr int barColumn = 68;
constexpr std::uint8_t listAttribute = 0x3e;        // yellow on cyan
constexpr std::uint8_t goalkeeperAttribute = 0x30;  // black on cyan
constexpr std::uint8_t windowAttribute = 0x3f;      // white on cyan
constexpr unsigned char thumb = 219;

// A player record at the offsets of its layout: name at 0 (19 characters), capped flag at 19,
// number at 20 (2), role at 22, and the entry of matchday k at 23 + 3 (k - 1): mark, bonus,
// penalty. A goal is 3.0 bonus points (30), a goal conceded 1.0 penalty point (10); the goals are
// spread over as many matchdays as the 7-bit bytes need.
void addPlayer(std::string_view number, std::string_view name, char role, int goals = 0, int conceded = 0) {
    std::array<std::uint8_t, 203> bytes{};
    std::memset(bytes.data(), ' ', 19);
    std::memcpy(bytes.data(), name.data(), std::min<std::size_t>(name.size(), 19));
    bytes[19] = 'N';
    std::memcpy(bytes.data() + 20, number.data(), 2);
    bytes[22] = static_cast<std::uint8_t>(role);
    for (int k = 1; goals > 0 || conceded > 0; ++k) {
        std::uint8_t* entry = bytes.data() + 23 + std::ptrdiff_t{3} * (k - 1);
        const int scored = std::min(goals, 4);
        const int against = std::min(conceded, 12);
        entry[0] = 60;
        entry[1] = static_cast<std::uint8_t>(30 * scored);
        entry[2] = static_cast<std::uint8_t>(10 * against);
        goals -= scored;
        conceded -= against;
    }
    PlayerRecord record;
    std::memcpy(&record, bytes.data(), sizeof record);
    league.squad.push_back(record);
}

std::string playerName(int position) {
    return (position < 10 ? "Giocatore 0" : "Giocatore ") + std::to_string(position);
}

// Players 1..count with count + 1 - i goals each, so that position p of the ranking is player p.
void addRankedPlayers(int count) {
    for (int i = 1; i <= count; ++i) addPlayer("10", playerName(i), 'A', count + 1 - i);
}

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The names on the list's 13 rows, top first; "" for a blank row.
std::vector<std::string> listedNames() {
    std::vector<std::string> names;
    for (int row = firstListRow; row <= lastListRow; ++row) names.push_back(trimmed(screenText(row, 19, 19)));
    return names;
}

// The names of ranking positions first..last, then blank rows up to 13.
std::vector<std::string> positions(int first, int last) {
    std::vector<std::string> names;
    for (int position = first; position <= last; ++position) names.push_back(playerName(position));
    names.resize(13);
    return names;
}

int thumbRow() {
    for (int row = firstListRow + 1; row < lastListRow; ++row)
        if (characterAt(row, barColumn) == thumb) return row;
    return 0;
}

void scribble(int row, int column) {
    platform::videoMemory[platform::cellIndex(row, column)] = platform::makeCell('#', 0x3e);
}

bool windowOpen() {
    return screenText(3, 30, 22) == " Classifaica GOLEADOR ";
}

class GoalRankingWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        resetLeague();
        league.printerDevice = "lpt1:";
        platform::setColours(15, 1);  // the main screen's white on blue under the window
        platform::clearScreen();
    }

    ScriptConsole script;
};

TEST_F(GoalRankingWindow, DrawsBothWindowsTheTitleTheLegendAndTheHeadings) {
    addRankedPlayers(3);
    script.withoutPointer();
    const auto before = platform::videoMemory;
    script.check([] {
        // Outer frame rows 3 and 21, columns 9 and 70; inner frame rows 5 and 19, columns 11 and 68.
        EXPECT_EQ(201, characterAt(3, 9));
        EXPECT_EQ(188, characterAt(21, 70));
        EXPECT_EQ(201, characterAt(5, 11));
        EXPECT_EQ(186, characterAt(12, 11));
        EXPECT_EQ(188, characterAt(19, 68));
        EXPECT_EQ(windowAttribute, attributeAt(4, 10));
        // The shadow darkens white on blue to light grey on black; the outer window casts it.
        EXPECT_EQ(0x07, attributeAt(22, 10));
        EXPECT_EQ(0x07, attributeAt(4, 71));
        EXPECT_EQ(0x1f, attributeAt(22, 9));
        EXPECT_EQ(0x1f, attributeAt(3, 71));

        EXPECT_TRUE(windowOpen());
        EXPECT_EQ(windowAttribute, attributeAt(3, 30));
        EXPECT_EQ("[CR] o [ESC] esci              [F12] stampa", screenText(20, 17, 43));
        EXPECT_EQ("3e 3e 3e 3e 3f 3f 3f 3e 3e 3e 3e 3e 3f", platform::attributeText(20, 17, 13));
        EXPECT_EQ("3f 3e 3e 3e 3e 3e 3f", platform::attributeText(20, 47, 7));
        EXPECT_EQ(windowAttribute, attributeAt(20, 59));

        EXPECT_EQ("N°═══Nome", screenText(5, 14, 9));
        EXPECT_EQ("Ru", screenText(5, 48, 2));
        EXPECT_EQ("Goal", screenText(5, 59, 4));
        EXPECT_EQ(windowAttribute, attributeAt(5, 14));
        EXPECT_EQ(windowAttribute, attributeAt(5, 62));
        // The waiting message is gone from row 12, which no player of three reaches.
        EXPECT_EQ(std::string(56, ' '), screenText(12, 12, 56));

        // The bar replaces the inner frame's right border on rows 6 to 18.
        EXPECT_EQ(24, characterAt(6, barColumn));
        EXPECT_EQ(25, characterAt(18, barColumn));
        EXPECT_EQ(7, thumbRow());
        EXPECT_EQ(177, characterAt(8, barColumn));
        EXPECT_EQ(windowAttribute, attributeAt(7, barColumn));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
    EXPECT_TRUE(before == platform::videoMemory);
}

TEST_F(GoalRankingWindow, EnterAndEscCloseItAndRestoreTheScreen) {
    addRankedPlayers(20);
    for (std::string_view key : {platform::keys::enter, platform::keys::escape}) {
        ScriptConsole local;
        local.withoutPointer();
        platform::setColours(15, 1);
        platform::clearScreen();
        const auto before = platform::videoMemory;
        local.key(platform::keys::down).key(platform::keys::pageDown).key(key);
        EXPECT_SCRIPT_RUNS(showGoalRanking());
        EXPECT_TRUE(before == platform::videoMemory) << static_cast<int>(key[0]);
    }
}

TEST_F(GoalRankingWindow, ListsEachPlayerInItsColumnsAGoalkeepersFiguresInBlack) {
    addPlayer(" 1", "Rossi Mario", 'P', 0, 12);
    addPlayer("10", "Verdi Paolo", 'A', 5);
    addPlayer(" 7", "Neri", 'C', 12);
    addPlayer("22", "Bianchi Ugo", 'p', 1, 3);  // a lower-case role counts too
    script.withoutPointer();
    script.check([] {
        struct Row {
            std::string number, name;
            char role;
            std::string figures;  // columns 55 to 63
            std::uint8_t figureAttribute;
            int lastFigureColumn;  // the trailing blank of the goals
        };
        // Goals 0, 5, 12, 1: Neri first, then Verdi; position 3 takes Bianchi from the end.
        const Row rows[] = {
            {" 7", "Neri", 'C', "      12 ", listAttribute, 63},
            {"10", "Verdi Paolo", 'A', "      5  ", listAttribute, 62},
            {"22", "Bianchi Ugo", 'p', " 3    1  ", goalkeeperAttribute, 62},
            {" 1", "Rossi Mario", 'P', " 12    0 ", goalkeeperAttribute, 63},
        };
        int row = firstListRow;
        for (const Row& expected : rows) {
            SCOPED_TRACE(expected.name);
            std::string name = expected.name;
            name.resize(19, ' ');
            const std::string left = expected.number + "   " + name + std::string(9, ' ') + expected.role;
            EXPECT_EQ(left + std::string(7, ' '), screenText(row, 14, 41));
            EXPECT_EQ(' ', characterAt(row, 13));
            EXPECT_EQ(expected.figures, screenText(row, 55, 9));
            for (int column = 14; column <= 54; ++column) EXPECT_EQ(listAttribute, attributeAt(row, column));
            for (int column = 55; column <= expected.lastFigureColumn; ++column)
                EXPECT_EQ(expected.figureAttribute, attributeAt(row, column)) << column;
            ++row;
        }
        for (; row <= lastListRow; ++row) EXPECT_EQ(std::string(56, ' '), screenText(row, 12, 56)) << row;
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
}

// A page redraws rows in place: a goalkeeper's row reaching column 65 (100 conceded, 20 goals)
// must leave nothing behind under the shorter row that replaces it.
TEST_F(GoalRankingWindow, AShorterRowDrawnOverALongerOneLeavesNoDigitsBehind) {
    addPlayer(" 1", "Portiere", 'P', 20, 100);
    addRankedPlayers(13);  // 13, 12, ... goals: position 2 has 13
    script.withoutPointer();
    script.check([] { EXPECT_EQ(" 100    20  ", screenText(firstListRow, 55, 12)); });
    script.key(platform::keys::pageDown);
    script.check([] {
        EXPECT_EQ(playerName(1), listedNames()[0]);
        EXPECT_EQ("      13    ", screenText(firstListRow, 55, 12));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
}

TEST_F(GoalRankingWindow, EqualGoalsFollowTheSelectionWithExchange) {
    addPlayer(" 1", "Primo", 'D', 2);
    addPlayer(" 2", "Secondo", 'C', 5);
    addPlayer(" 3", "Terzo", 'A', 2);
    addPlayer(" 4", "Quarto", 'A', 5);
    script.withoutPointer();
    script.check([] {
        std::vector<std::string> expected = {"Secondo", "Quarto", "Terzo", "Primo"};
        expected.resize(13);
        EXPECT_EQ(expected, listedNames());
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
}

TEST_F(GoalRankingWindow, ThirteenPlayersNeverMoveThePageKeysStillRedraw) {
    addRankedPlayers(13);
    script.withoutPointer();
    struct Case {
        std::string_view key;
        bool redraws;
    };
    const Case cases[] = {{platform::keys::down, false},
                          {platform::keys::up, false},
                          {platform::keys::pageDown, true},
                          {platform::keys::pageUp, true}};
    for (const Case& c : cases) {
        script.check([] { scribble(10, 20); });
        script.key(c.key);
        script.check([c] {
            SCOPED_TRACE(static_cast<int>(c.key[1]));
            std::vector<std::string> names = positions(1, 13);
            if (!c.redraws) names[4] = "G#ocatore 05";  // the scribble stays where it was
            EXPECT_EQ(names, listedNames());
            EXPECT_EQ(7, thumbRow());
        });
    }
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
}

TEST_F(GoalRankingWindow, TwentyPlayersPageDownShowsPositionsEightToTwenty) {
    addRankedPlayers(20);
    script.withoutPointer();
    auto expectPage = [](int first, int thumbAt) {
        return [=] {
            SCOPED_TRACE("from position " + std::to_string(first));
            EXPECT_EQ(positions(first, first + 12), listedNames());
            EXPECT_EQ(thumbAt, thumbRow());
        };
    };
    script.check(expectPage(1, 7));
    script.key(platform::keys::pageDown).check(expectPage(8, 17));  // clamped from 12 to 7
    script.key(platform::keys::pageDown).check(expectPage(8, 17));
    script.key(platform::keys::pageUp).check(expectPage(1, 7));
    script.key(platform::keys::pageUp).check(expectPage(1, 7));
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
}

// A mark written into a player's name moves with the list when it scrolls by a row, and survives
// it, because only the row that came into view is drawn; a page redraws every row and wipes it.
TEST_F(GoalRankingWindow, UpAndDownScrollOneRowAndDrawOnlyTheNewRow) {
    addRankedPlayers(20);
    script.withoutPointer();
    auto expectState = [](int first, int thumbAt, int markRow) {
        return [=] {
            SCOPED_TRACE("from position " + std::to_string(first));
            std::vector<std::string> names = positions(first, first + 12);
            if (markRow != 0) names[static_cast<std::size_t>(markRow - firstListRow)][1] = '#';
            EXPECT_EQ(names, listedNames());
            EXPECT_EQ(thumbAt, thumbRow());
        };
    };
    auto mark = [] { scribble(10, 20); };
    script.check(mark);
    script.key(platform::keys::down).check(expectState(2, 8, 9));  // 1 of 7 is 14 %: row 7 + 1.4
    script.check([] {
        EXPECT_EQ(windowAttribute, attributeAt(18, 13));  // the freed row blanked white on cyan
        EXPECT_EQ(listAttribute, attributeAt(18, 19));
    });
    script.key(platform::keys::up).check(expectState(1, 7, 10));
    script.key(platform::keys::up).check(expectState(1, 7, 10));  // at the first position nothing moves
    script.key(platform::keys::pageDown).check(expectState(8, 17, 0));
    script.check(mark);
    script.key(platform::keys::down).check(expectState(8, 17, 10));  // at the last position nothing moves
    script.key(platform::keys::up).check(expectState(7, 16, 11));    // 6 of 7 is 86 %: row 7 + 8.6
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
}

TEST_F(GoalRankingWindow, AnEmptySquadShowsAnEmptyListWithTheThumbAtTheTop) {
    script.withoutPointer();
    auto expectEmpty = [] {
        for (int row = firstListRow; row <= lastListRow; ++row)
            EXPECT_EQ(std::string(56, ' '), screenText(row, 12, 56)) << row;
        EXPECT_EQ(7, thumbRow());
    };
    script.check(expectEmpty);
    script.key(platform::keys::down)
        .key(platform::keys::pageDown)
        .key(platform::keys::up)
        .key(platform::keys::pageUp)
        .check(expectEmpty);
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
}

// 26 players: the track's mark is top / 13 x 13 + 6, the row of position top + 1 when counted so.
TEST_F(GoalRankingWindow, ClicksOnTheBarMoveTheList) {
    addRankedPlayers(26);
    struct Case {
        int row, column;
        int firstShown;  // after the click
        const char* what;
    };
    const Case cases[] = {
        {18, barColumn, 2, "the down arrow"},
        {7, barColumn, 2, "the track on its mark (7)"},
        {6, barColumn, 1, "the up arrow"},
        {8, barColumn, 13, "the track below the mark (6)"},
        {17, barColumn, 1, "the track above the mark (18)"},
        {12, 67, 1, "the list beside the bar"},
        {19, barColumn, 1, "the frame under the bar"},
    };
    for (const Case& c : cases) {
        script.click(c.row, c.column);
        script.check([c] {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(playerName(c.firstShown), listedNames()[0]);
            EXPECT_TRUE(windowOpen());
        });
    }
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
}

TEST_F(GoalRankingWindow, TheLegendsLeftZoneClosesTheWindow) {
    addRankedPlayers(3);
    struct Case {
        int row, column;
        bool closes;
    };
    const Case cases[] = {{20, 11, true},  {20, 25, true},  {20, 39, true},
                          {20, 10, false}, {20, 40, false}, {21, 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
        ScriptConsole local;
        platform::setColours(15, 1);
        platform::clearScreen();
        const auto before = platform::videoMemory;
        local.click(c.row, c.column);
        if (!c.closes) local.check([] { EXPECT_TRUE(windowOpen()); }).key(platform::keys::escape);
        EXPECT_SCRIPT_RUNS(showGoalRanking());
        EXPECT_TRUE(before == platform::videoMemory);
    }
}

TEST_F(GoalRankingWindow, F12AndTheLegendsRightZonePrintTheRankingAndTheWindowStaysOpen) {
    StandInSpooler spooler;
    addPlayer(" 2", "Verdi Paolo", 'A', 1);
    addPlayer(" 1", "Rossi Mario", 'P', 0, 4);
    addPlayer(" 9", "Neri Ugo", 'C', 3);
    struct Case {
        int row, column;  // 0: the F12 key
        int runs;         // of lp, counted from the start
    };
    const Case cases[] = {{20, 41, 1}, {20, 69, 2}, {20, 70, 2}, {20, 40, 2}, {0, 0, 3}};
    for (const Case& c : cases) {
        if (c.row == 0)
            script.key(platform::keys::f12).pointer(1, 1);
        else
            script.click(c.row, c.column);
        script.check([&spooler, c] {
            SCOPED_TRACE("column " + std::to_string(c.column));
            EXPECT_EQ(c.runs, spooler.runs());
            EXPECT_TRUE(windowOpen());
            EXPECT_EQ("Neri Ugo", trimmed(screenText(firstListRow, 19, 19)));
        });
    }
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
    // The report lists the ranking in the window's order.
    const std::string report = spooler.input();
    const auto neri = report.find("Neri Ugo"), verdi = report.find("Verdi Paolo"),
               rossi = report.find("Rossi Mario");
    ASSERT_NE(std::string::npos, rossi);
    EXPECT_LT(neri, verdi);
    EXPECT_LT(verdi, rossi);
}

TEST_F(GoalRankingWindow, APrinterFailureIsReportedAndTheWindowStaysOpen) {
    StandInSpooler spooler(StandInSpooler::Behaviour::failAfterReading);
    addRankedPlayers(3);
    script.withoutPointer();
    std::array<platform::Cell, platform::screenCells> shown{};
    script.check([&shown] { shown = platform::videoMemory; });
    script.key(platform::keys::f12);
    script.check([] { EXPECT_EQ("Stampante non pronta", screenText(12, 31, 20)); });
    script.key(platform::keys::enter);
    script.check([&shown] { EXPECT_TRUE(shown == platform::videoMemory); });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
}

TEST_F(GoalRankingWindow, PointerMovementEndsTheWaitAndRedrawsTheBar) {
    addRankedPlayers(20);
    script.pointer(1, 1);
    script.check(
        [] { platform::videoMemory[platform::cellIndex(7, barColumn)] = platform::makeCell('X', 0x3f); });
    script.pointer(10, 30);
    script.check([] { EXPECT_EQ(thumb, characterAt(7, barColumn)); });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
}

// The pointer is read before the keyboard, and the keyboard only in a poll in which the pointer did
// nothing: a key that comes with a move of the pointer (here its first report) is still handled.
TEST_F(GoalRankingWindow, AKeyThatComesWithAPointerMoveIsNotLost) {
    addRankedPlayers(20);
    script.key(platform::keys::down).pointer(10, 30).key(platform::keys::down).pointer(11, 30);
    script.check([] { EXPECT_EQ(positions(3, 15), listedNames()); });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showGoalRanking());
}

}  // namespace
