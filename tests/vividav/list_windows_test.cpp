// The two list windows: keys, paging and scrolling at both ends, the marker of the inactive window,
// the scroll bar, and the mouse (clicks, moves between the panes, the menu rows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/model/league.h"
#include "main_test_support.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/script_console.h"
#include "win10/win10.h"

namespace {

using mainTest::MainScreenTest;
using mainTest::squadOf;
using platform::attributeAt;
using platform::characterAt;
using platform::screenText;

constexpr std::uint8_t barColour = 0x70, textColour = 0x1f;
constexpr int markerGlyph = 16;

// The rows of one pane that carry the selection bar (column 3 in bar colours).
std::vector<int> barRows(int firstRow, int lastRow) {
    std::vector<int> rows;
    for (int row = firstRow; row <= lastRow; ++row) {
        if (attributeAt(row, 3) == barColour && attributeAt(row, 78) == barColour) rows.push_back(row);
    }
    return rows;
}

int numberOnRow(int row, int column) {
    return std::stoi(screenText(row, column, 2));
}

// Expects matchdays top..top + 7 on rows 12..19 and the bar on the current one.
void expectMatchdayPane(int top, int current) {
    EXPECT_EQ(league.matchdayTop, top);
    EXPECT_EQ(league.currentMatchday, current);
    for (int row = 12; row <= 19; ++row) EXPECT_EQ(numberOnRow(row, 3), top + row - 12) << row;
    EXPECT_EQ(barRows(12, 19), std::vector<int>{current - top + 12});
    EXPECT_EQ(barRows(2, 10), std::vector<int>{});
}

// Expects players top.. on rows 2.. (as far as the squad goes) and the bar on the current one.
void expectSquadPane(int top, int current) {
    EXPECT_EQ(league.squadTop, top);
    EXPECT_EQ(league.currentPlayer, current);
    for (int row = 2; row <= 10 && top + row - 2 <= squadSize(); ++row) {
        EXPECT_EQ(numberOnRow(row, 4), top + row - 2) << row;
    }
    EXPECT_EQ(barRows(2, 10), std::vector<int>{current - top + 2});
    EXPECT_EQ(barRows(12, 19), std::vector<int>{});
}

struct PagingCase {
    const char* what;
    std::vector<std::string_view> keys;
    int top, current;
};

TEST_F(MainScreenTest, MatchdayWindowPagesAndScrollsWithinOneToForty) {
    const std::vector<PagingCase> cases = {
        {"Up on matchday 1 stays", {platform::keys::up}, 1, 1},
        {"PgDn from the top", {platform::keys::pageDown}, 9, 9},
        {"three more PgDn",
         {platform::keys::pageDown, platform::keys::pageDown, platform::keys::pageDown},
         33,
         33},
        {"a further PgDn changes nothing", {platform::keys::pageDown}, 33, 33},
        {"Down to the last line",
         {platform::keys::down, platform::keys::down, platform::keys::down, platform::keys::down,
          platform::keys::down, platform::keys::down, platform::keys::down},
         33,
         40},
        {"Down on matchday 40 stays", {platform::keys::down}, 33, 40},
        {"PgUp", {platform::keys::pageUp}, 25, 25},
        {"Up past the top line scrolls one line", {platform::keys::up}, 24, 24},
        {"PgUp stops at 1",
         {platform::keys::pageUp, platform::keys::pageUp, platform::keys::pageUp, platform::keys::pageUp},
         1,
         1},
        {"Down past the last line scrolls one line",
         {platform::keys::pageDown, platform::keys::pageUp, platform::keys::down, platform::keys::down,
          platform::keys::down, platform::keys::down, platform::keys::down, platform::keys::down,
          platform::keys::down, platform::keys::down},
         2,
         9},
    };
    for (const PagingCase& c : cases) {
        for (std::string_view key : c.keys) console->key(key);
        console->check([&c] {
            SCOPED_TRACE(c.what);
            expectMatchdayPane(c.top, c.current);
        });
    }
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, ScrollBarThumbFollowsTheSelection) {
    installLeague(squadOf(25));
    console->check([] { EXPECT_EQ(screenText(13, 80, 1), "█"); });  // 1 of 40: 2 per cent
    for (int i = 0; i < 5; ++i) console->key(platform::keys::pageDown);
    console->key(platform::keys::pageDown)
        .key(platform::keys::down)
        .key(platform::keys::down)
        .key(platform::keys::down)
        .key(platform::keys::down);
    console->key(platform::keys::down).key(platform::keys::down).key(platform::keys::down);
    console->check([] { EXPECT_EQ(screenText(18, 80, 1), "█"); });  // 40 of 40: the row above the arrow
    console->key(platform::keys::f6).check([] {
        EXPECT_EQ(screenText(3, 80, 1), "█");
    });  // player 1 of 25: 4 per cent
    console->key(platform::keys::pageDown)
        .key(platform::keys::pageDown)
        .key(platform::keys::pageDown)
        .key(platform::keys::down)
        .key(platform::keys::down);
    console->key(platform::keys::down)
        .key(platform::keys::down)
        .key(platform::keys::down)
        .key(platform::keys::down)
        .key(platform::keys::down)
        .key(platform::keys::down);
    console->check([] {
        EXPECT_EQ(league.currentPlayer, 25);
        EXPECT_EQ(screenText(9, 80, 1), "█");
    });
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, SquadWindowPagesAndScrollsWithinTheSquad) {
    installLeague(squadOf(25));
    const std::vector<PagingCase> cases = {
        {"the squad window takes the first player", {platform::keys::f6}, 1, 1},
        {"Up on player 1 stays", {platform::keys::up}, 1, 1},
        {"PgDn by nine", {platform::keys::pageDown}, 10, 10},
        {"PgDn at most to n - 8", {platform::keys::pageDown}, 17, 17},
        {"a further PgDn changes nothing", {platform::keys::pageDown}, 17, 17},
        {"Down on the last player stays",
         {platform::keys::down, platform::keys::down, platform::keys::down, platform::keys::down,
          platform::keys::down, platform::keys::down, platform::keys::down, platform::keys::down,
          platform::keys::down},
         17,
         25},
        {"PgUp by nine", {platform::keys::pageUp}, 8, 8},
        {"Up past the top line scrolls one line", {platform::keys::up}, 7, 7},
        {"PgUp stops at 1", {platform::keys::pageUp}, 1, 1},
    };
    for (const PagingCase& c : cases) {
        for (std::string_view key : c.keys) console->key(key);
        console->check([&c] {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(league.activeWindow, 1);
            expectSquadPane(c.top, c.current);
        });
    }
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, NinePlayersFillThePaneAndATenthScrollsIt) {
    struct Case {
        int players;
        int top;
        int last;  // the player on row 10
    };
    for (const Case c : {Case{9, 1, 9}, Case{10, 2, 10}}) {
        SCOPED_TRACE(c.players);
        installLeague(squadOf(c.players));
        freshConsole();
        console->key(platform::keys::f6);
        for (int i = 1; i < 10; ++i) console->key(platform::keys::down);
        console->check([c] {
            EXPECT_EQ(league.squadTop, c.top);
            EXPECT_EQ(numberOnRow(10, 4), c.last);
            EXPECT_EQ(barRows(2, 10), std::vector<int>{10});
        });
        runUntilScriptEnds();
    }
}

TEST_F(MainScreenTest, FivePlayersPageDownSelectsTheFirstOnTheTopLine) {
    mainTest::LeagueFileImage image = squadOf(5);
    installLeague(image);
    console->key(platform::keys::f6)
        .key(platform::keys::down)
        .key(platform::keys::down)
        .key(platform::keys::pageDown)
        .check([] {
            expectSquadPane(1, 1);
            for (int row = 7; row <= 10; ++row)
                EXPECT_EQ(screenText(row, 2, 78), std::string(78, ' ')) << row;
        });
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, InactiveWindowShowsTheMarkerOnItsSelection) {
    installLeague(squadOf(12));
    console->key(platform::keys::down)
        .key(platform::keys::down)
        .key(platform::keys::f6)
        .key(platform::keys::down)
        .check([] {
            EXPECT_EQ(league.activeWindow, 1);
            EXPECT_EQ(characterAt(14, 2), markerGlyph);  // matchday 3
            EXPECT_EQ(attributeAt(14, 2), textColour);
            EXPECT_EQ(barRows(12, 19), std::vector<int>{});
            expectSquadPane(1, 2);
            EXPECT_EQ(characterAt(3, 2), ' ');
        });
    console->key(platform::keys::tab).check([] {
        EXPECT_EQ(league.activeWindow, 2);
        EXPECT_EQ(characterAt(3, 2), markerGlyph);  // player 2
        EXPECT_EQ(characterAt(14, 2), ' ');
        expectMatchdayPane(1, 3);
    });
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, ClicksOnTheMatchdayPaneSelectAndScroll) {
    console->click(15, 20).check([] { expectMatchdayPane(1, 4); });
    console->click(19, 80).check([] { expectMatchdayPane(1, 5); });  // the down arrow
    console->click(12, 80).check([] { expectMatchdayPane(1, 4); });  // the up arrow
    console->click(17, 80).check([] { expectMatchdayPane(9, 9); });  // below 4 * 10 / 40 + 12: PgDn
    console->click(13, 80).check([] { expectMatchdayPane(1, 1); });  // above 9 * 10 / 40 + 12: PgUp
    console->click(19, 40).check([] { expectMatchdayPane(1, 8); });
    console->click(14, 80).check([] { expectMatchdayPane(1, 8); });  // on 8 * 10 / 40 + 12: nothing
    console->click(16, 80).check([] { expectMatchdayPane(9, 9); });
    console->click(11, 40).check([] { expectMatchdayPane(8, 8); });  // the divider: one line back
    console->click(20, 40).check([] { expectMatchdayPane(8, 8); });  // on the bottom border: no selection
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, ClicksOnTheSquadPaneSelectAndScroll) {
    installLeague(squadOf(30));
    console->key(platform::keys::f6);
    console->click(6, 30).check([] { expectSquadPane(1, 5); });
    console->click(10, 80).check([] { expectSquadPane(1, 6); });   // the down arrow
    console->click(2, 80).check([] { expectSquadPane(1, 5); });    // the up arrow
    console->click(8, 80).check([] { expectSquadPane(10, 10); });  // below 5 * 10 / 30 + 2: PgDn
    console->click(3, 80).check([] { expectSquadPane(1, 1); });    // above 10 * 10 / 30 + 2: PgUp
    console->click(11, 30).check([] { expectSquadPane(2, 10); });  // the divider: one line further
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, PointerMovesPassTheKeyboardBetweenThePanes) {
    installLeague(squadOf(12));
    console->pointer(15, 30).check([] { EXPECT_EQ(league.activeWindow, 2); });
    console->pointer(10, 30).check([] {
        EXPECT_EQ(league.activeWindow, 1);
        EXPECT_EQ(characterAt(12, 2), markerGlyph);
    });
    console->pointer(11, 30).check([] { EXPECT_EQ(league.activeWindow, 1); });
    console->pointer(12, 30).check([] {
        EXPECT_EQ(league.activeWindow, 2);
        EXPECT_EQ(characterAt(2, 2), markerGlyph);
    });
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, PointerOnTheMenuRowsOpensTheMenuFromTheMatchdayWindowOnly) {
    installLeague(squadOf(12));
    console->pointer(21, 5).check([] {
        EXPECT_EQ(attributeAt(21, 1), barColour);  // Goal highlighted
        EXPECT_EQ(characterAt(12, 2), markerGlyph);
        EXPECT_EQ(barRows(12, 19), std::vector<int>{});
    });
    console->pointer(18, 5).check([] {  // back over the lists: the menu closes
        EXPECT_EQ(attributeAt(21, 1), textColour);
        EXPECT_EQ(characterAt(12, 2), ' ');
        expectMatchdayPane(1, 1);
    });
    console->key(platform::keys::f6).check([] { EXPECT_EQ(league.activeWindow, 1); });
    console->pointer(22, 5).check([] {  // leaves the squad window, opens no menu
        EXPECT_EQ(league.activeWindow, 2);
        EXPECT_EQ(attributeAt(22, 1), textColour);
        expectMatchdayPane(1, 1);
    });
    runUntilScriptEnds();
}

// The pointer can come to rest on the squad pane while the menu is open; a click there from the
// matchday window selects a matchday above the pane, which is then scrolled into view.
TEST_F(MainScreenTest, ClickAboveTheMatchdayPaneBringsTheSelectionIntoView) {
    installLeague(squadOf(12));
    console->key(platform::keys::pageDown).key(platform::keys::escape).pointer(5, 20).click(5, 20).check([] {
        EXPECT_EQ(league.activeWindow, 2);
        expectMatchdayPane(2, 2);  // 9 + 5 - 12
        EXPECT_EQ(barRows(2, 10), std::vector<int>{});
    });
    runUntilScriptEnds();
}

}  // namespace

namespace {

// The selection indexes reach every player of a squad larger than 16 bits: paging and scrolling go on
// past 32,767 to the last player and stop there.
TEST_F(MainScreenTest, EveryPlayerOfASquadBeyondSixteenBitsIsReachable) {
    installLeague(squadOf(32780));
    console->check([] {
        league.currentPlayer = 32760;
        league.squadTop = 32760;
    });
    console->key(platform::keys::f6).check([] { EXPECT_EQ(numberOnRow(2, 4), 32760 % 100); });
    console->key(platform::keys::pageDown).check([] {
        EXPECT_EQ(league.squadTop, 32769);
        EXPECT_EQ(league.currentPlayer, 32769);
        EXPECT_EQ(numberOnRow(2, 4), 32769 % 100);
    });
    console->key(platform::keys::pageDown).check([] {
        EXPECT_EQ(league.squadTop, 32772);  // the last page: n - 8
        EXPECT_EQ(league.currentPlayer, 32772);
    });
    for (int i = 0; i < 9; ++i) console->key(platform::keys::down);
    console->check([] {
        EXPECT_EQ(league.squadTop, 32772);
        EXPECT_EQ(league.currentPlayer, 32780);
        EXPECT_EQ(numberOnRow(10, 4), 32780 % 100);
        EXPECT_EQ(barRows(2, 10), std::vector<int>{10});
    });
    runUntilScriptEnds();
}

}  // namespace
