// The lineup dialog on the screen and in the record: its window, fields, number cells, role letters
// and pitch; the formation field redrawing both when it is left; the fields in Tab order; F12
// storing slots 1-16 and printing, Enter storing all, Esc discarding; F1, F10 and F11.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "league/model/league.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/screen_picture.h"
#include "support/script_console.h"
#include "support/stand_in_spooler.h"
#include "vividav/dialogs/dialogs.h"
#include "win10/win10.h"

using namespace vividav::dialogs;

namespace {

using platform::attributeAt;
using platform::attributeText;
using platform::screenText;

constexpr int matchday = 5;
constexpr std::uint8_t whiteOnCyan = 0x3f, yellowOnCyan = 0x3e, whiteOnBlack = 0x0f, beingEdited = 0x7f,
                       whiteOnRed = 0x4f;
// The letters of the pictures: the window, key names, fields, the field being edited.
const ColourLegend colours{{whiteOnCyan, 'w'}, {yellowOnCyan, 'y'}, {whiteOnBlack, 'b'}, {beingEdited, 'e'}};

// Text into a fixed-width record field, the rest filled with pad.
template <std::size_t N>
void put(char (&field)[N], std::string_view text, char pad = ' ') {
    std::memset(field, pad, N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

void addPlayer(std::string_view number, std::string_view name, char role, char pad = ' ') {
    PlayerRecord player{};
    put(player.name, name, pad);
    player.quotaFlag = 'N';
    put(player.number, number);
    player.role = role;
    league.squad.push_back(player);
}

// Eleven players for a 4 4 2, each the only one of his role that the proposal can take.
void addElevenForFourFourTwo() {
    const char roles[] = "PDDDDCCCCAA";
    for (int k = 1; k <= 11; ++k)
        addPlayer((k < 10 ? " " : "") + std::to_string(k), "GIOCATORE " + std::to_string(k), roles[k - 1]);
}

MatchdayRecord& record() {
    return league.matchdays[matchday];
}
std::string slotText(int slot) {
    return fieldText(record().lineup[slot]);
}
void putSlot(int slot, std::string_view text, char pad = ' ') {
    put(record().lineup[slot], text, pad);
}

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}
std::string padded(std::string_view text, int width) {
    std::string fitted(text);
    fitted.resize(static_cast<std::size_t>(width), ' ');
    return fitted;
}

// Where slot k's name field and number cell stand.
int slotRow(int slot) {
    return slot <= 11 ? 7 + slot : slot + 1;
}
int slotColumn(int slot) {
    return slot <= 11 ? 41 : 16;
}
std::string numberCell(int slot) {
    return screenText(slotRow(slot), slotColumn(slot) - 3, 2);
}

std::string roleLetters() {
    std::string letters;
    for (int slot = 1; slot <= 11; ++slot) letters += screenText(slotRow(slot), 64, 1);
    return letters;
}

// The pitch's three lines of marks, columns 19..31 of rows 8..10.
std::vector<std::string> pitchMarks() {
    return platform::screenBlock(8, 19, 13, 3);
}

std::string recordBytes() {
    return std::string(reinterpret_cast<const char*>(league.matchdays.data()),
                       sizeof(MatchdayRecord) * league.matchdays.size());
}

bool editedAt(int row, int column) {
    return attributeAt(row, column) == beingEdited;
}

class LineupDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        resetLeague();
        league.currentMatchday = matchday;
        league.printerDevice = "lpt1:";
        script.withoutPointer();
        platform::setColours(15, 1);
        platform::clearScreen();
    }

    void tabs(int count) {
        for (int i = 0; i < count; ++i) script.key(platform::keys::tab);
    }
    // Empties the field being edited (at most 20 characters) and types text into it.
    void retype(std::string_view text) {
        for (int i = 0; i < 20; ++i) script.key(platform::keys::backspace);
        script.type(text);
    }

    platform::ScriptConsole script;
};

TEST_F(LineupDialog, DrawsTheWindowTheFieldsThePitchAndTheButtons) {
    addPlayer(" 1", "ROSSI MARIO", 'P');
    addPlayer("16", "BIANCHI", 'D');
    put(record().formation, "4 4 2");
    putSlot(1, "Rossi Mario");
    putSlot(12, "Bianchi");
    // The window with its frame: the formation's label, then its field being edited; the matchday;
    // the pitch of 4 4 2; each starter's number cell, name field, pointer and role letter; each bench
    // slot's number cell and name field; the keys.
    script.check([] {
        EXPECT_EQ(screenPicture(4, 9, 62, 18, colours),
                  (ScreenPicture{{"╔═════════════════════ Imposta formazione ═══════════════════╗",
                                  "║    Formazione tipo: 4 4 2                                  ║",
                                  "║                                        Giornata:  5        ║",
                                  "║        ├─────────────┤                                     ║",
                                  "║        │  X       X  │      1 Rossi Mario          ► P     ║",
                                  "║        │ X  X   X  X │                             ► D     ║",
                                  "║        │ X  X   X  X │                             ► D     ║",
                                  "║        │    ┌───┐    │                             ► D     ║",
                                  "║        └────┴───┴────┘                             ► D     ║",
                                  "║   16 Bianchi                                       ► C     ║",
                                  "║                                                    ► C     ║",
                                  "║                                                    ► C     ║",
                                  "║                                                    ► C     ║",
                                  "║                                                    ► A     ║",
                                  "║                                                    ► A     ║",
                                  "║                                                            ║",
                                  "║ [CR] OK  [ESC] Annulla [F12] Stampa [F10] Optimum [F11] %  ║",
                                  "╚════════════════════════════════════════════════════════════╝"},
                                 {"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwweeeeewwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwbbwbbbbbbbbbbbbbbbbbbbbwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwbbwbbbbbbbbbbbbbbbbbbbbwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwbbwbbbbbbbbbbbbbbbbbbbbwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwbbwbbbbbbbbbbbbbbbbbbbbwwwwwwwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwbbwbbbbbbbbbbbbbbbbbbbbwwwwwwwwww",
                                  "wwwwbbwbbbbbbbbbbbbbbbbbbbbwwbbwbbbbbbbbbbbbbbbbbbbbwwwwwwwwww",
                                  "wwwwbbwbbbbbbbbbbbbbbbbbbbbwwbbwbbbbbbbbbbbbbbbbbbbbwwwwwwwwww",
                                  "wwwwbbwbbbbbbbbbbbbbbbbbbbbwwbbwbbbbbbbbbbbbbbbbbbbbwwwwwwwwww",
                                  "wwwwbbwbbbbbbbbbbbbbbbbbbbbwwbbwbbbbbbbbbbbbbbbbbbbbwwwwwwwwww",
                                  "wwwwbbwbbbbbbbbbbbbbbbbbbbbwwbbwbbbbbbbbbbbbbbbbbbbbwwwwwwwwww",
                                  "wwwwbbwbbbbbbbbbbbbbbbbbbbbwwbbwbbbbbbbbbbbbbbbbbbbbwwwwwwwwww",
                                  "wwwwbbwbbbbbbbbbbbbbbbbbbbbwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                                  "wwyyyywwwwwyyyyywwwwwwwwwyyyyywwwwwwwwyyyyywwwwwwwwwyyyyywwwww",
                                  "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runLineupDialog());
}

// Slot texts as the record may hold them, and the number shown beside each.
struct NumberCase {
    int slot;
    std::string text;  // 20 bytes, NULs included
    std::string shownName;
    std::string number;
};

TEST_F(LineupDialog, NumberCellsShowTheFirstPlayerTheSlotNames) {
    addPlayer(" 1", "ROSSI MARIO", 'P');
    addPlayer(" 2", "NERI", 'D', '\0');
    addPlayer(" 3", "VERDI", 'D');
    addPlayer(" 4", "Verdi", 'C');  // the same name again: player 3 is shown
    addPlayer(" 5", std::string("BLU ", 4), 'A', '\0');
    addPlayer("16", "Bianchi", 'C');
    const std::string nulls(20, '\0');
    const std::vector<NumberCase> cases = {
        {1, padded("rossi mario", 20), "rossi mario", " 1"},
        {2, padded("Neri", 20), "Neri", " 2"},
        {3, std::string("NERI\0Rossi Mario     ", 20), "NERI", " 2"},  // cut at the NUL
        {4, padded("verdi", 20), "verdi", " 3"},
        {5, padded("Nessuno", 20), "Nessuno", "  "},
        {6, padded("ROSSI", 20), "ROSSI", "  "},  // a part of a name is no match
        {7, nulls, "", "  "},
        {8, padded("Blu", 20), "Blu", " 5"},
        {14, padded("  bianchi", 20), "  bianchi", "  "},  // leading blanks count
        {15, padded("BIANCHI", 20), "BIANCHI", "16"},
    };
    for (const NumberCase& test : cases) std::memcpy(record().lineup[test.slot], test.text.data(), 20);
    script.check([&] {
        for (const NumberCase& test : cases) {
            SCOPED_TRACE("slot " + std::to_string(test.slot));
            EXPECT_EQ(test.number, numberCell(test.slot));
            EXPECT_EQ(padded(test.shownName, 20), screenText(slotRow(test.slot), slotColumn(test.slot), 20));
        }
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runLineupDialog());
}

TEST_F(LineupDialog, LeavingASlotShowsTheNumberOfItsNewName) {
    addPlayer(" 1", "ROSSI MARIO", 'P');
    addPlayer(" 7", "NERI", 'D');
    putSlot(1, "Rossi Mario");
    script.key(platform::keys::tab);
    retype("neri");
    script.key(platform::keys::tab).check([] {
        EXPECT_EQ(" 7", numberCell(1));
        EXPECT_EQ(padded("neri", 20), screenText(8, 41, 20));
        EXPECT_EQ(platform::sameAttributeText(whiteOnBlack, 20),
                  attributeText(8, 41, 20));  // no longer edited
        EXPECT_TRUE(editedAt(9, 41));
    });
    script.key(platform::keys::shiftTab);
    retype("Nessuno");
    script.key(platform::keys::down).check([] {  // an arrow ends the edit but stays on the slot
        EXPECT_EQ("  ", numberCell(1));
        EXPECT_TRUE(editedAt(8, 41));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runLineupDialog());
    EXPECT_EQ(padded("Rossi Mario", 20), slotText(1));
}

TEST_F(LineupDialog, LeavingTheFormationRedrawsPitchAndLettersBeforeAnythingIsStored) {
    put(record().formation, "4 4 2");
    retype("4 3 3");
    script.key(platform::keys::tab).check([] {
        EXPECT_EQ("PDDDDCCCAAA", roleLetters());
        EXPECT_EQ((std::vector<std::string>{"  X   X  X   ", "  X   X  X   ", " X  X   X  X "}),
                  pitchMarks());
        EXPECT_EQ("4 3 3", screenText(5, 31, 5));
        EXPECT_EQ(platform::sameAttributeText(whiteOnBlack, 5), attributeText(5, 31, 5));
        for (int row = 8; row <= 18; ++row) EXPECT_EQ(whiteOnCyan, attributeAt(row, 64)) << row;
        EXPECT_EQ("4 4 2", fieldText(record().formation));
    });
    script.key(platform::keys::shiftTab);
    retype("4-4-2");
    script.key(platform::keys::tab).check([] {
        EXPECT_EQ(blanks(11), roleLetters());
        EXPECT_EQ(std::vector<std::string>(3, blanks(13)), pitchMarks());
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runLineupDialog());
    EXPECT_EQ("4 4 2", fieldText(record().formation));
}

TEST_F(LineupDialog, TabAndShiftTabStopAtTheEndsAndOtherKeysKeepTheField) {
    script.check([] { EXPECT_TRUE(editedAt(5, 31)); });
    tabs(11);
    script.check([] { EXPECT_TRUE(editedAt(18, 41)); });  // field 12, slot 11
    script.key(platform::keys::tab).check([] { EXPECT_TRUE(editedAt(13, 16)); });
    tabs(10);
    script.check([] {
        EXPECT_TRUE(editedAt(19, 16));  // field 19 and no further
        EXPECT_FALSE(editedAt(18, 16));
    });
    for (std::string_view key :
         {platform::keys::up, platform::keys::left, platform::keys::pageDown, platform::keys::f2})
        script.key(key);
    script.type("x");
    for (int i = 0; i < 25; ++i) script.key(platform::keys::shiftTab);
    script.check([] { EXPECT_TRUE(editedAt(5, 31)); });
    script.key(platform::keys::down).key(platform::keys::right).type("3").key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(runLineupDialog());
    EXPECT_EQ(padded("x", 20), slotText(18));
    EXPECT_EQ(padded("3", 5), fieldText(record().formation));
}

TEST_F(LineupDialog, EnterStoresTheFormationAndAllEighteenSlotsCutOrPadded) {
    putSlot(2, "Neri", '\0');
    putSlot(17, "Vecchio");
    put(record().formation, "", '\0');
    const auto screen = platform::videoMemory;
    script.type("3 5 2").key(platform::keys::tab).type("Portiere");
    tabs(16);
    retype("Diciassettesimo Nome Lungo");
    script.key(platform::keys::tab).type("Ultimo").key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(runLineupDialog());
    EXPECT_EQ("3 5 2", fieldText(record().formation));
    EXPECT_EQ(padded("Portiere", 20), slotText(1));
    EXPECT_EQ(padded("Neri", 20), slotText(2));       // edited on the way: cut at its NUL, padded
    EXPECT_EQ("Diciassettesimo Nomo", slotText(17));  // the last letter typed replaced the 20th
    EXPECT_EQ(padded("Ultimo", 20), slotText(18));
    EXPECT_TRUE(screen == platform::videoMemory);
}

TEST_F(LineupDialog, EscDiscardsEverythingTypedAndALineupProposedByF10) {
    addElevenForFourFourTwo();
    put(record().formation, "4 4 2");
    putSlot(1, "Rossi");
    const std::string records = recordBytes();
    const auto screen = platform::videoMemory;
    script.key(platform::keys::f10).key(platform::keys::enter).check([] { EXPECT_EQ(" 1", numberCell(1)); });
    retype("5 3 2");
    script.key(platform::keys::tab);
    retype("Bianchi");
    script.key(platform::keys::tab).key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runLineupDialog());
    EXPECT_EQ(records, recordBytes());
    EXPECT_TRUE(screen == platform::videoMemory);
}

TEST_F(LineupDialog, F12StoresTheFormationAndSlotsOneToSixteenPrintsAndStays) {
    StandInSpooler lp;
    for (int slot = 1; slot <= 18; ++slot) putSlot(slot, "Vecchio " + std::to_string(slot));
    retype("4 3 3");
    script.key(platform::keys::tab);
    retype("Nuovo 1");
    tabs(15);
    retype("Nuovo 16");
    script.key(platform::keys::tab);
    retype("Nuovo 17");
    script.key(platform::keys::f12).check([] {
        EXPECT_TRUE(editedAt(18, 16));  // still in the dialog, on the same field
        EXPECT_EQ("4 3 3", fieldText(record().formation));
        EXPECT_EQ(padded("Nuovo 16", 20), slotText(16));
        EXPECT_EQ(padded("Vecchio 17", 20), slotText(17));
    });
    script.key(platform::keys::tab);
    retype("Nuovo 18");
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runLineupDialog());

    EXPECT_EQ("4 3 3", fieldText(record().formation));
    EXPECT_EQ(padded("Nuovo 1", 20), slotText(1));
    EXPECT_EQ(padded("Nuovo 16", 20), slotText(16));
    EXPECT_EQ(padded("Vecchio 17", 20), slotText(17));  // typed after F12, lost with Esc
    EXPECT_EQ(padded("Vecchio 18", 20), slotText(18));
    EXPECT_EQ(1, lp.runs());
    const std::string printed = lp.input();
    EXPECT_NE(std::string::npos, printed.find("   Modulo: 4 3 3\r\n"));
    EXPECT_NE(std::string::npos, printed.find("   " + padded("Nuovo 1", 20) + "\r\n"));
    EXPECT_NE(std::string::npos, printed.find("   " + padded("Nuovo 16", 20) + "\r\n"));
    EXPECT_EQ(std::string::npos, printed.find("Nuovo 17"));
    EXPECT_EQ(std::string::npos, printed.find("Vecchio 17"));
}

TEST_F(LineupDialog, OutsideMatchdaysOneToFortyNothingOpens) {
    for (int day : {0, 41, -1}) {
        league.currentMatchday = static_cast<std::int16_t>(day);
        const auto screen = platform::videoMemory;
        EXPECT_SCRIPT_RUNS(runLineupDialog());
        EXPECT_TRUE(screen == platform::videoMemory) << day;
    }
}

TEST_F(LineupDialog, F10UsesTheFormationJustTypedAndFillsTheStartersWhenAccepted) {
    addElevenForFourFourTwo();
    putSlot(12, "Panchina");
    script.type("4 4 2").key(platform::keys::f10).check([] {
        EXPECT_EQ(" Formazione ideale ", screenText(4, 32, 19));
    });
    script.key(platform::keys::enter).check([] {
        for (int slot = 1; slot <= 11; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(padded("GIOCATORE " + std::to_string(slot), 20), screenText(slotRow(slot), 41, 20));
            EXPECT_EQ((slot < 10 ? " " : "") + std::to_string(slot), numberCell(slot));
        }
        EXPECT_EQ(padded("Panchina", 20), screenText(13, 16, 20));
        EXPECT_TRUE(editedAt(5, 31));                   // the same field again
        EXPECT_EQ(std::string(20, '\0'), slotText(1));  // nothing stored yet
    });
    script.key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(runLineupDialog());
    EXPECT_EQ("4 4 2", fieldText(record().formation));
    EXPECT_EQ(padded("GIOCATORE 1", 20), slotText(1));
    EXPECT_EQ(padded("GIOCATORE 11", 20), slotText(11));
    EXPECT_EQ(padded("Panchina", 20), slotText(12));
}

TEST_F(LineupDialog, F11SetsTheCriteriaAndTheSameFieldIsEditedAfterIt) {
    league.presenceWeight = 0;
    script.key(platform::keys::tab).key(platform::keys::f11).check([] {
        EXPECT_EQ(" Impostazione criteri formazione ", screenText(8, 24, 33));
    });
    script.key(platform::keys::backspace).type("30").key(platform::keys::enter).check([] {
        EXPECT_TRUE(editedAt(8, 41));
        EXPECT_EQ("Formazione tipo: ", screenText(5, 14, 17));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(runLineupDialog());
    EXPECT_EQ(30, league.presenceWeight);
}

}  // namespace
