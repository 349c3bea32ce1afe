// What the matchday entry writes: the mark entry bytes from typed grid values, the matchday record's
// texts and goal digits, every player's entry rewritten on OK and F12, nothing on Esc, what F12 stored
// kept after Esc, the printed marks, and the screen given back after OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchday_entry_fixture.h"
#include "support/stand_in_spooler.h"
#include "text/cp437.h"
#include "vividav/dialogs/dialogs.h"

using namespace vividav::dialogs;

namespace {

using namespace entryFixture;
using platform::screenText;

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

struct Bytes {
    int markByte, bonus, penalty;
};

void expectEntry(const Bytes& expected, const MarkEntry& entry) {
    EXPECT_EQ(expected.markByte, entry.markByte);
    EXPECT_EQ(expected.bonus, entry.bonus);
    EXPECT_EQ(expected.penalty, entry.penalty);
}

class EntryStore : public EntryTest {
  protected:
    // From field 1 to Pt of the selected player, then the four values typed over the zeros.
    void typeGridValues(std::string_view pt, std::string_view bonus, std::string_view penalty,
                        std::string_view gp) {
        tabs(5);
        retype(pt);
        script.key(platform::keys::tab);
        retype(bonus);
        script.key(platform::keys::tab);
        retype(penalty);
        script.key(platform::keys::tab);
        retype(gp);
    }
    // Empties a record field of up to 19 characters and types text into it.
    void retypeText(std::string_view text) {
        keyTimes(platform::keys::backspace, 19);
        script.type(text);
    }
};

TEST_F(EntryStore, TypedGridValuesBecomeTheMarkEntryBytes) {
    struct Case {
        const char* what;
        const char *pt, *bonus, *penalty, *gp;
        Bytes expected;
    };
    const std::vector<Case> cases = {
        {"fielded with a mark", "65", "30", "0", "1", {193, 30, 0}},
        {"a mark without a team presence", "65", "30", "0", "0", {65, 30, 0}},
        {"fielded without a mark", "0", "0", "0", "1", {128, 0, 0}},
        {"any Gp above 0 is fielded", "60", "0", "5", "7", {188, 0, 5}},
        {"a negative value is stored as 0", "-5", "-1", "-9", "1", {128, 0, 0}},
        {"a negative Gp is not fielded", "70", "0", "0", "-", {70, 0, 0}},
        {"a text that is not a number reads 0", "x", "3x", "", "a", {0, 3, 0}},
        {"tenths typed whole, halves to even", "99", ".5", "1.", "1", {227, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScriptConsole local;
        local.withoutPointer();
        resetLeague();
        league.currentMatchday = matchday;
        league.squadTop = 1;
        addPlayers(2);
        league.currentPlayer = 2;
        for (int i = 0; i < 5; ++i) local.key(platform::keys::tab);
        for (const char* value : {c.pt, c.bonus, c.penalty, c.gp}) {
            local.key(platform::keys::backspace)
                .key(platform::keys::backspace)
                .type(value)
                .key(platform::keys::tab);
        }
        local.key(platform::keys::enter);
        EXPECT_SCRIPT_RUNS(runMatchdayEntry());
        expectEntry(c.expected, entryOf(2));
        expectEntry({0, 0, 0}, entryOf(1));
    }
}

TEST_F(EntryStore, OkWritesTheRecordTextsAndTheGoalsFromThePoints) {
    addPlayers(1);
    league.currentPlayer = 1;
    MatchdayRecord& record = league.matchdays[matchday];
    std::memset(&record, 0, sizeof record);
    record.reserved1[0] = 7;
    record.reserved2[3] = 9;
    put(record.lineup[1], "Giocatore 1");
    put(record.formation, "4 4 2");
    const MatchdayRecord before = record;

    retypeText("Città di Borgo"_cp);
    script.key(platform::keys::tab)
        .type("c")
        .key(platform::keys::tab)
        .type("650")
        .key(platform::keys::tab)
        .type("725")
        .key(platform::keys::tab);
    script.type("12-10-97").key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());

    EXPECT_EQ("Città di Borgo"_cp + blanks(5), fieldText(record.opponent));
    EXPECT_EQ('c', record.venue);
    EXPECT_EQ("650", fieldText(record.pointsAgainst));
    EXPECT_EQ("725", fieldText(record.pointsFor));
    EXPECT_EQ('2', record.goalsFor);
    EXPECT_EQ('0', record.goalsAgainst);
    EXPECT_EQ("12-10-97  ", fieldText(record.matchDate));
    // What the dialog does not edit stays byte for byte.
    EXPECT_EQ(0, std::memcmp(before.reserved1, record.reserved1, sizeof record.reserved1));
    EXPECT_EQ(0, std::memcmp(before.lineup, record.lineup, sizeof record.lineup));
    EXPECT_EQ(0, std::memcmp(before.formation, record.formation, sizeof record.formation));
    EXPECT_EQ(0, std::memcmp(before.reserved2, record.reserved2, sizeof record.reserved2));
}

TEST_F(EntryStore, GoalDigitsFollowThePointsAndFieldsNeverEditedStayAsLoaded) {
    struct Case {
        const char *pointsFor, *pointsAgainst;
        char goalsFor, goalsAgainst;
    };
    for (const Case& c : std::vector<Case>{{"715", "659", '1', '0'},
                                           {"999", "960", '6', '6'},
                                           {"", "abc", '0', '0'},
                                           {"72", "780", '0', '3'}}) {
        SCOPED_TRACE(c.pointsFor);
        platform::ScriptConsole local;
        local.withoutPointer();
        resetLeague();
        league.currentMatchday = matchday;
        local.key(platform::keys::tab)
            .key(platform::keys::tab)
            .type(c.pointsAgainst)
            .key(platform::keys::tab)
            .type(c.pointsFor)
            .key(platform::keys::enter);
        EXPECT_SCRIPT_RUNS(runMatchdayEntry());
        const MatchdayRecord& record = league.matchdays[matchday];
        EXPECT_EQ(c.goalsFor, record.goalsFor);
        EXPECT_EQ(c.goalsAgainst, record.goalsAgainst);
        // The opponent and the venue were passed through, and come back blank-padded; the date was
        // never edited and goes back as it was loaded, the NULs of a record never written included.
        EXPECT_EQ(blanks(19), fieldText(record.opponent));
        EXPECT_EQ(' ', record.venue);
        EXPECT_EQ(std::string(10, '\0'), fieldText(record.matchDate));
    }
}

TEST_F(EntryStore, OkRewritesEveryPlayersEntryOfThatMatchdayOnly) {
    addPlayers(4);
    league.currentPlayer = 1;
    setEntry(1, 128 + 70, 30, 10);
    setEntry(2, 60, 200, 150);  // whole bytes above 99 come back as they were when not edited
    setEntry(3, 128, 0, 0);
    setEntry(4, 55, 0, 0, matchday + 1);  // another matchday
    setEntry(4, 55, 0, 0, matchday - 1);
    script.key(platform::keys::tab);
    tabs(4);
    script.key(platform::keys::down).key(platform::keys::down);
    retype("64");
    script.key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
    expectEntry({128 + 70, 30, 10}, entryOf(1));
    expectEntry({60, 200, 150}, entryOf(2));
    expectEntry({128 + 64, 0, 0}, entryOf(3));
    expectEntry({0, 0, 0}, entryOf(4));
    expectEntry({55, 0, 0}, entryOf(4, matchday + 1));
    expectEntry({55, 0, 0}, entryOf(4, matchday - 1));
}

TEST_F(EntryStore, ValuesOfSeveralPlayersAreKeptWhileTheSelectionMoves) {
    addPlayers(8);
    league.currentPlayer = 1;
    tabs(5);
    retype("60");
    for (int player = 2; player <= 8; ++player) {
        script.key(platform::keys::down);
        retype(std::to_string(60 + player));
    }
    keyTimes(platform::keys::up, 7);  // back to player 1, the grid scrolled back too
    script.key(platform::keys::right);
    retype("30");
    script.key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
    expectEntry({60, 30, 0}, entryOf(1));
    for (int player = 2; player <= 8; ++player) expectEntry({60 + player, 0, 0}, entryOf(player));
}

TEST_F(EntryStore, EscWritesNothingAndGivesBackTheScreen) {
    addPlayers(6);
    league.currentPlayer = 3;
    setEntry(3, 128 + 65, 30, 0);
    put(league.matchdays[matchday].opponent, "Roma");
    const std::string records = recordBytes();
    const auto screen = platform::videoMemory;
    retypeText("Lazio");
    script.key(platform::keys::tab)
        .type("x")
        .key(platform::keys::tab)
        .type("700")
        .key(platform::keys::tab)
        .type("800");
    tabs(2);
    retype("90");
    script.key(platform::keys::down);
    retype("99");
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
    EXPECT_EQ(records, recordBytes());
    EXPECT_TRUE(screen == platform::videoMemory);
}

TEST_F(EntryStore, F12StoresPrintsAndStaysAndEscThenKeepsWhatItStored) {
    addPlayers(2);
    league.currentPlayer = 1;
    StandInSpooler lp;
    retypeText("Lazio");
    tabs(5);
    retype("65");
    script.key(platform::keys::tab);
    retype("30");
    script.key(platform::keys::tab).key(platform::keys::tab).type("1").key(platform::keys::f12);
    script.check([] { EXPECT_TRUE(editedAt(14, 57)); });  // still in the dialog, on the same field
    script.key(platform::keys::shiftTab).key(platform::keys::shiftTab).key(platform::keys::shiftTab);
    retype("40");
    keyTimes(platform::keys::shiftTab, 5);
    retypeText("Milan");
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());

    expectEntry({193, 30, 0}, entryOf(1));
    EXPECT_EQ("Lazio" + blanks(14), fieldText(league.matchdays[matchday].opponent));
    EXPECT_EQ(1, lp.runs());
    const std::string printed = lp.input();
    EXPECT_NE(std::string::npos, printed.find("   Giornata n°  5 \r\n"));
    EXPECT_NE(std::string::npos,
              printed.find("    1  Giocatore 1" + blanks(8) + " 65  30   0 " + blanks(8) + "Si\r\n"));
}

// The lists are the command's to redraw (Alt+G): OK only stores and gives the screen back.
TEST_F(EntryStore, OkStoresAndGivesBackTheScreenAsItWas) {
    addPlayers(12);
    league.currentPlayer = 4;
    league.squadTop = 3;
    tabs(5);
    script.key(platform::keys::down);
    retype("70");
    script.key(platform::keys::tab).key(platform::keys::tab).key(platform::keys::tab);
    retype("1");
    script.key(platform::keys::enter);
    const auto screen = platform::videoMemory;
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
    expectEntry({128 + 70, 0, 0}, entryOf(5));  // fielded: bit 7
    // The dialog's window is gone: the rest of the screen is the blue it was.
    EXPECT_EQ(blanks(80), screenText(12, 1, 80));
    EXPECT_EQ(whiteOnBlue, platform::attributeAt(12, 34));
    EXPECT_TRUE(screen == platform::videoMemory);
}

TEST_F(EntryStore, AnEmptySquadStoresTheRecordOnly) {
    league.currentPlayer = 0;
    script.type("Inter")
        .key(platform::keys::tab)
        .key(platform::keys::tab)
        .type("660")
        .key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
    EXPECT_EQ("Inter" + blanks(14), fieldText(league.matchdays[matchday].opponent));
    EXPECT_EQ('1', league.matchdays[matchday].goalsAgainst);
    EXPECT_EQ(1u, league.squad.size());
}

TEST_F(EntryStore, NoMatchdaySelectedOpensNothing) {
    addPlayers(2);
    league.currentMatchday = 0;
    const std::string records = recordBytes();
    const auto screen = platform::videoMemory;
    EXPECT_SCRIPT_RUNS(runMatchdayEntry());
    EXPECT_EQ(records, recordBytes());
    EXPECT_TRUE(screen == platform::videoMemory);
}

}  // namespace
