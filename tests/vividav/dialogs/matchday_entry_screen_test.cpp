// The matchday entry on the screen: its window, labels, values and buttons, the grid's rows with
// their lineup colours, the first player shown, the bar following the selection, the scroll bar,
// and which field each key leads to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "matchday_entry_fixture.h"
#include "support/screen_picture.h"
#include "text/cp437.h"
#include "vividav/dialogs/dialogs.h"
#include "vividav/dialogs/matchday_entry_grid.h"

using namespace vividav::dialogs;

namespace {

using namespace entryFixture;
using platform::attributeAt;
using platform::attributeText;
using platform::characterAt;
using platform::screenText;

// The letters of the pictures: the window, key names, fields, the field being edited, the selected
// player's bar (black on light grey) and a starter's number and name beside it.
constexpr std::uint8_t selectionBar = 0x70;
const ColourLegend colours{{whiteOnCyan, 'w'}, {yellowOnCyan, 'y'}, {whiteOnBlack, 'b'},
                           {beingEdited, 'e'}, {selectionBar, 'h'}, {blackOnCyan, 'k'}};

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// The player shown on a grid row, read from its number cells.
int playerOnRow(int row) {
    return std::stoi(screenText(row, 18, 2));
}

// The row whose cells 21..44 carry the selection bar, 0 for none; checks that it is exactly one.
int highlightedRow() {
    int found = 0;
    for (int row = 14; row <= 18; ++row) {
        if (attributeAt(row, 21) != highlighted) continue;
        EXPECT_EQ(platform::sameAttributeText(highlighted, 24), attributeText(row, 21, 24)) << row;
        EXPECT_NE(highlighted, attributeAt(row, 20));
        EXPECT_NE(highlighted, attributeAt(row, 45));
        EXPECT_EQ(0, found) << "a second bar on row " << row;
        found = row;
    }
    return found;
}

int thumbRow() {
    for (int row = 15; row <= 17; ++row)
        if (characterAt(row, 63) == 219) return row;
    return 0;
}

class EntryScreen : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        MatchdayRecord& record = league.matchdays[matchday];
        put(record.opponent, "Roma");
        record.venue = 'C';
        put(record.pointsAgainst, "650");
        put(record.pointsFor, "725");
        put(record.matchDate, "05-10-1997");
    }
};

TEST_F(EntryScreen, DrawsTheWindowTheLabelsTheValuesAndTheButtons) {
    addPlayers(3);
    league.currentPlayer = 1;
    // The window with its frame: labels white on cyan, the values after them white on black, the
    // opponent under edit; the grid window with its headings on its top border, player 1's row under
    // the bar and the scroll bar on its right border; the keys.
    script.check([] {
        EXPECT_EQ(screenPicture(6, 14, 52, 16, colours),
                  (ScreenPicture{{"╔═══════════════ Impostazione Giornata ════════════╗",
                                  "║                                                  ║",
                                  "║         Giornata: 5                              ║",
                                  "║       Avversario: Roma_                     C    ║",
                                  "║     Punti subiti: 650                            ║",
                                  "║    Punti segnati: 725                            ║",
                                  "║     Data partita: 05-10-1997                     ║",
                                  "║ ╔═N°══Nome══════════════════════Pt═P+═P-═Gp════╗ ║",
                                  "║ ║  1  Giocatore 1               0  0  0  0     ↑ ║",
                                  "║ ║  2  Giocatore 2               0  0  0  0     ▒ ║",
                                  "║ ║  3  Giocatore 3               0  0  0  0     █ ║",
                                  "║ ║                                              ▒ ║",
                                  "║ ║                                              ↓ ║",
                                  "║ ╚══════════════════════════════════════════════╝ ║",
                                  "║       [CR] OK   [ESC] Annulla  [F12] Stampa      ║",
                                  "╚══════════════════════════════════════════════════╝"},
                                 {"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwweeeeeeeeeeeeeeeeeeewwwwwwwbwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwbbbwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwbbbwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwbbbbbbbbbbwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwhhhhhhhhhhhhhhhhhhhhhhhhwwwbbwbbwbbwbwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwbbwbbwbbwbwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwbbwbbwbbwbwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwyyyywwwwwwyyyyywwwwwwwwwwyyyyywwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
}

TEST_F(EntryScreen, GridRowsShowNumberNameAndTheFourValuesInTheirColours) {
    addPlayers(3);
    league.currentPlayer = 1;
    setEntry(1, 128 + 65, 30, 0);
    setEntry(2, 70, 200, 5);  // a bonus byte above 99 shows its first two digits
    setEntry(3, 128, 0, 10);  // fielded without a mark
    MatchdayRecord& record = league.matchdays[matchday];
    put(record.lineup[4], "GIOCATORE 1");   // a starter, the name matched without regard to case
    put(record.lineup[13], "Giocatore 2");  // on the bench
    put(record.lineup[17], "Giocatore 3");  // slot 17 is not looked at
    // The grid window: player 1, a starter, black on cyan beside the bar; player 2, on the bench,
    // yellow; player 3 white; the four values white on black between blanks of the window; three
    // players, so the rows below keep the blank interior; the scroll bar's thumb at player 1 of 3.
    script.check([] {
        EXPECT_EQ(screenPicture(13, 16, 48, 7, colours),
                  (ScreenPicture{{"╔═N°══Nome══════════════════════Pt═P+═P-═Gp════╗",
                                  "║  1  Giocatore 1               65 30 0  1     ↑",
                                  "║  2  Giocatore 2               70 20 5  0     ▒",
                                  "║  3  Giocatore 3               0  0  10 1     █",
                                  "║                                              ▒",
                                  "║                                              ↓",
                                  "╚══════════════════════════════════════════════╝"},
                                 {"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwkkkhhhhhhhhhhhhhhhhhhhhhhhhwwwbbwbbwbbwbwwwwww",
                                  "wwyyyyyyyyyyyyyyyyyyyyyyywwwwwwwbbwbbwbbwbwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwbbwbbwbbwbwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
}

TEST(LineupStatus, FirstEqualSlotOfOneToSixteenDecides) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> slots;
        int expected;
    };
    const std::vector<Case> cases = {
        {"not in the lineup", {{1, "Giocatore 2"}}, notInLineup},
        {"slot 1", {{1, "Giocatore 1"}}, starter},
        {"slot 11", {{11, "Giocatore 1"}}, starter},
        {"slot 12", {{12, "Giocatore 1"}}, onBench},
        {"slot 16", {{16, "Giocatore 1"}}, onBench},
        {"slot 17 is not looked at", {{17, "Giocatore 1"}}, notInLineup},
        {"slot 18 is not looked at", {{18, "Giocatore 1"}}, notInLineup},
        {"upper and lower case are the same", {{3, "gIOCATORE 1"}}, starter},
        {"the first slot decides", {{2, "Giocatore 1"}, {13, "Giocatore 1"}}, starter},
        {"a bench slot before a starter slot is still later",
         {{13, "Giocatore 1"}, {5, "Giocatore 1"}},
         starter},
        {"only 19 characters are compared", {{7, "Giocatore 1        X"}}, starter},
        {"a longer name in the slot differs", {{7, "Giocatore 10"}}, notInLineup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetLeague();
        addPlayers(1);
        for (const auto& [slot, text] : c.slots) put(league.matchdays[matchday].lineup[slot], text);
        EXPECT_EQ(c.expected, lineupStatus(1, matchday));
    }
}

TEST_F(EntryScreen, DownStopsAtTheLastOfThreePlayersAndTheBarFollows) {
    addPlayers(3);
    league.currentPlayer = 1;
    tabs(5);  // field 6, Pt
    script.key(platform::keys::down).check([] {
        EXPECT_EQ(15, highlightedRow());
        EXPECT_EQ(platform::sameAttributeText(whiteOnCyan, 24), attributeText(14, 21, 24));  // given back
        EXPECT_TRUE(editedAt(15, 48));
        EXPECT_EQ(16, thumbRow());  // 67 %
    });
    keyTimes(platform::keys::down, 3);
    script.check([] {
        EXPECT_EQ(16, highlightedRow());
        EXPECT_TRUE(editedAt(16, 48));
        EXPECT_EQ(17, thumbRow());  // 100 %: the row above the down arrow
        EXPECT_EQ(blanks(46), screenText(17, 17, 46));
        EXPECT_EQ(blanks(46), screenText(18, 17, 46));
    });
    script.key(platform::keys::up).check([] {
        EXPECT_EQ(15, highlightedRow());
        EXPECT_EQ(platform::sameAttributeText(whiteOnCyan, 24), attributeText(16, 21, 24));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
}

TEST_F(EntryScreen, TwentyPlayersWithTheLastSelectedShowSixteenToTwenty) {
    addPlayers(20);
    league.currentPlayer = 20;
    script.check([] {
        // top starts at 15 and the first pass moves it to 16, so player 20 is on the last row.
        for (int row = 14; row <= 18; ++row) EXPECT_EQ(row + 2, playerOnRow(row)) << row;
        EXPECT_EQ(18, highlightedRow());
    });
    tabs(5);
    keyTimes(platform::keys::up, 4);
    script.check([] {
        EXPECT_EQ(16, playerOnRow(14));  // player 16 is on the first row: no scrolling yet
        EXPECT_EQ(14, highlightedRow());
        EXPECT_TRUE(editedAt(14, 48));
    });
    script.key(platform::keys::up).check([] {
        for (int row = 14; row <= 18; ++row) EXPECT_EQ(row + 1, playerOnRow(row)) << row;
        EXPECT_EQ(14, highlightedRow());
        EXPECT_EQ("15  Giocatore 15", screenText(14, 18, 16));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
}

TEST_F(EntryScreen, TheGridStartsAtTheSelectedPlayerWhileFiveRowsFitBelowHim) {
    struct Case {
        int current;
        int firstShown;
        int barRow;
    };
    // With currentPlayer 0 (right after a load) the grid starts at player 1, selected.
    for (const Case& c :
         std::vector<Case>{{0, 1, 14}, {1, 1, 14}, {10, 10, 14}, {14, 14, 14}, {15, 15, 14}, {17, 15, 16}}) {
        SCOPED_TRACE(c.current);
        platform::ScriptConsole local;
        local.withoutPointer();
        resetLeague();
        league.currentMatchday = matchday;
        addPlayers(20);
        league.currentPlayer = static_cast<std::int16_t>(c.current);
        local.check([&] {
            EXPECT_EQ(c.firstShown, playerOnRow(14));
            EXPECT_EQ(c.barRow, highlightedRow());
        });
        local.key(platform::keys::escape);
        EXPECT_SCRIPT_RUNS(runMatchdayEntry());
    }
}

TEST_F(EntryScreen, DownPastTheLastRowScrollsTheGridOneRow) {
    addPlayers(20);
    league.currentPlayer = 1;
    tabs(6);  // field 7, P+
    keyTimes(platform::keys::down, 5);
    script.check([] {
        for (int row = 14; row <= 18; ++row) EXPECT_EQ(row - 12, playerOnRow(row)) << row;
        EXPECT_EQ(18, highlightedRow());
        EXPECT_TRUE(editedAt(18, 51));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
}

// The field being edited after the keys, told by its cells white on light grey.
TEST_F(EntryScreen, EachKeyLeadsToItsField) {
    struct Place {
        int row;
        int column;
    };
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        Place edited;
    };
    const std::string tab(platform::keys::tab), shiftTab(platform::keys::shiftTab), up(platform::keys::up),
        down(platform::keys::down), left(platform::keys::left), right(platform::keys::right);
    const std::vector<Case> cases = {
        {"the first pass edits field 1", {}, {9, 34}},
        {"Tab to the venue", {tab}, {9, 60}},
        {"Tab to the date", {tab, tab, tab, tab}, {12, 34}},
        {"Tab to Gp", {tab, tab, tab, tab, tab, tab, tab, tab}, {14, 57}},
        {"Tab stops at Gp", {tab, tab, tab, tab, tab, tab, tab, tab, tab}, {14, 57}},
        {"Shift+Tab stops at field 1", {shiftTab}, {9, 34}},
        {"Shift+Tab goes back", {tab, tab, shiftTab}, {9, 60}},
        {"arrows in field 1 do nothing", {down, right, up, left}, {9, 34}},
        {"arrows in the date do nothing", {tab, tab, tab, tab, down, right}, {12, 34}},
        {"Right to the next grid column", {tab, tab, tab, tab, tab, right}, {14, 51}},
        {"Right stops at Gp", {tab, tab, tab, tab, tab, right, right, right, right}, {14, 57}},
        {"Left stops at Pt", {tab, tab, tab, tab, tab, left}, {14, 48}},
        {"Left from P-", {tab, tab, tab, tab, tab, tab, tab, left}, {14, 51}},
        {"Down keeps the column", {tab, tab, tab, tab, tab, tab, down}, {15, 51}},
        {"Up stops at player 1", {tab, tab, tab, tab, tab, up}, {14, 48}},
        {"Shift+Tab from Pt to the date", {tab, tab, tab, tab, tab, shiftTab}, {12, 34}},
        {"other keys edit the same field again",
         {tab, std::string(platform::keys::f5), std::string(platform::keys::pageDown),
          platform::keys::alt('g')},
         {9, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScriptConsole local;
        local.withoutPointer();
        resetLeague();
        league.currentMatchday = matchday;
        addPlayers(3);
        league.currentPlayer = 1;
        for (const std::string& key : c.keys) local.key(key);
        local.check([&] { EXPECT_TRUE(editedAt(c.edited.row, c.edited.column)); });
        local.key(platform::keys::escape);
        EXPECT_SCRIPT_RUNS(runMatchdayEntry());
    }
}

TEST_F(EntryScreen, WithoutPlayersTabStopsAtTheDateAndNoRowIsDrawn) {
    league.currentPlayer = 0;
    tabs(6);
    script.check([] {
        EXPECT_TRUE(editedAt(12, 34));
        EXPECT_EQ(0, highlightedRow());
        EXPECT_EQ(blanks(46), screenText(14, 17, 46));
        EXPECT_EQ(15, thumbRow());  // no players: the thumb at the top
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
}

TEST_F(EntryScreen, AnEditedFieldIsReprintedWhiteOnBlackOverItsWholeLength) {
    addPlayers(2);
    league.currentPlayer = 1;
    script.key(platform::keys::tab);  // leaves the opponent unchanged
    script.check([] {
        EXPECT_EQ("Roma" + blanks(15), screenText(9, 34, 19));
        // No cell of the 19 keeps the light grey of the edit.
        EXPECT_EQ(platform::sameAttributeText(whiteOnBlack, 19), attributeText(9, 34, 19));
    });
    tabs(4);
    script.type("7").key(platform::keys::down).check([] {
        EXPECT_EQ("07", screenText(14, 48, 2));  // typed after the 0 it held
        EXPECT_EQ(platform::sameAttributeText(whiteOnBlack, 2), attributeText(14, 48, 2));
    });
    // Back on player 1, his fields are reloaded from the grid.
    script.key(platform::keys::up).check([] { EXPECT_EQ("7_", screenText(14, 48, 2)); });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
}

}  // namespace
