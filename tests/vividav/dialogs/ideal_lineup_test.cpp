// The ideal lineup on the scripted console: which player fills each position (the ranking, the
// role lists, the cap of three capped players shared in pattern order), the three failures with
// their messages, the result window's picture and colours, and Enter, Esc and F1 in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "league/model/league.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/screen_picture.h"
#include "support/script_console.h"
#include "vividav/dialogs/dialogs.h"

using namespace vividav::dialogs;

namespace {

using platform::attributeAt;
using platform::attributeText;
using platform::screenText;
using Screen = std::array<platform::Cell, platform::screenCells>;

constexpr std::uint8_t whiteOnRed = 0x4f, yellowOnRed = 0x4e, whiteOnBlue = 0x1f;
// The letters of the pictures: the window, the names of players of the capped category, key names.
const ColourLegend colours{{whiteOnRed, 'r'}, {yellowOnRed, 'y'}};

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

std::string padded(std::string_view text, std::size_t width) {
    std::string result(text);
    result.resize(width, ' ');
    return result;
}

// A player as the league file holds him: the name blank-padded to 19 bytes, the capped flag, the
// role letter and one mark a matchday from matchday 1 on, each with the same bonus.
struct Player {
    std::string name;
    char role;
    char quotaFlag;
    std::vector<int> marks;
    int bonus = 0;
};

void addPlayer(const Player& wanted) {
    PlayerRecord player{};
    std::memset(player.name, ' ', sizeof player.name);
    std::memcpy(player.name, wanted.name.data(), std::min(sizeof player.name, wanted.name.size()));
    player.quotaFlag = wanted.quotaFlag;
    std::memcpy(player.number, "  ", 2);
    player.role = wanted.role;
    for (std::size_t k = 0; k < wanted.marks.size(); ++k)
        player.marks[k] =
            MarkEntry{static_cast<std::uint8_t>(wanted.marks[k]), static_cast<std::uint8_t>(wanted.bonus), 0};
    league.squad.push_back(player);
}

// A squad without capped players behind the players of a case: goalkeepers "Portiere" (mark 60),
// "Difensore 1..6", "Centrocampista 1..5" and forwards "Attaccante 1..", each k with mark 60 - k.
void addOrdinarySquad(int goalkeepers = 1, int forwards = 3) {
    for (int k = 1; k <= goalkeepers; ++k) addPlayer({"Portiere", 'P', 'N', {60}});
    for (int k = 1; k <= 6; ++k) addPlayer({"Difensore " + std::to_string(k), 'D', 'N', {60 - k}});
    for (int k = 1; k <= 5; ++k) addPlayer({"Centrocampista " + std::to_string(k), 'C', 'N', {60 - k}});
    for (int k = 1; k <= forwards; ++k) addPlayer({"Attaccante " + std::to_string(k), 'A', 'N', {60 - k}});
}

// The starter fields as they were before the proposal, to see what it wrote.
std::array<std::string, 20> oldFields(std::string_view formation) {
    std::array<std::string, 20> fields;
    fields[1] = std::string(formation);
    for (std::size_t field = 2; field < fields.size(); ++field)
        fields[field] = "Vecchio " + std::to_string(field);
    return fields;
}

class IdealLineup : public ::testing::Test {
  protected:
    void SetUp() override {
        resetLeague();
        league.averageMode = 0;  // net marks: a player's score is 100 x his mark
        league.currentMatchday = 5;
        script.withoutPointer();
        platform::setColours(15, 1);
        platform::clearScreen();
    }

    // Runs the proposal on field 1 = formation and answers the result window with Enter.
    void propose(std::string_view formation) {
        lineupFields = oldFields(formation);
        script.key(platform::keys::enter);
        EXPECT_SCRIPT_RUNS(proposeIdealLineup());
    }
    // The starter field of position k without its trailing blanks.
    static std::string starter(int position) {
        std::string name = lineupFields[static_cast<std::size_t>(position) + 1];
        return name.erase(name.find_last_not_of(' ') + 1);
    }

    platform::ScriptConsole script;
};

struct SelectionCase {
    const char* what;
    std::string formation;
    std::vector<Player> players;                        // squad indices 1.., before the ordinary squad
    std::vector<std::pair<int, std::string>> expected;  // position, player
    int presenceWeight = 0;
    int averageMode = 0;
};

TEST_F(IdealLineup, FillsEachPositionFromTheTopOfItsRoleWithAtMostThreeCappedPlayers) {
    const std::vector<SelectionCase> cases = {
        {"the ordinary squad in its order",
         "4 4 2",
         {},
         {{1, "Portiere"},
          {2, "Difensore 1"},
          {5, "Difensore 4"},
          {6, "Centrocampista 1"},
          {9, "Centrocampista 4"},
          {10, "Attaccante 1"},
          {11, "Attaccante 2"}}},
        {"one capped defender, then the four best forwards all capped: two taken, two passed over",
         "4 3 3",
         {{"Difensore S", 'D', 'S', {90}},
          {"Punta S1", 'A', 'S', {95}},
          {"Punta S2", 'A', 'S', {94}},
          {"Punta S3", 'A', 'S', {93}},
          {"Punta S4", 'A', 'S', {92}}},
         {{2, "Difensore S"}, {3, "Difensore 1"}, {9, "Punta S1"}, {10, "Punta S2"}, {11, "Attaccante 1"}}},
        {"two capped defenders leave one capped player for midfield and attack, midfield first",
         "4 4 2",
         {{"Punta S", 'A', 'S', {99}},
          {"Difensore S1", 'D', 'S', {90}},
          {"Difensore S2", 'D', 'S', {89}},
          {"Mediano S", 'C', 'S', {88}},
          {"Regista S", 'C', 'S', {87}}},
         {{2, "Difensore S1"},
          {3, "Difensore S2"},
          {6, "Mediano S"},
          {7, "Centrocampista 1"},
          {10, "Attaccante 1"},
          {11, "Attaccante 2"}}},
        {"a capped goalkeeper counts first",
         "4 4 2",
         {{"Portiere S", 'P', 'S', {70}},
          {"Difensore S1", 'D', 'S', {90}},
          {"Difensore S2", 'D', 'S', {89}},
          {"Difensore S3", 'D', 'S', {88}}},
         {{1, "Portiere S"}, {2, "Difensore S1"}, {3, "Difensore S2"}, {4, "Difensore 1"}}},
        {"roles in lower case are placed by their upper case; other roles go nowhere",
         "4 4 2",
         {{"Portiere basso", 'p', 'N', {99}},
          {"Mediano basso", 'c', 'N', {98}},
          {"Jolly", 'X', 'N', {99}},
          {"Senza ruolo", ' ', 'N', {99}}},
         {{1, "Portiere basso"},
          {2, "Difensore 1"},
          {6, "Mediano basso"},
          {7, "Centrocampista 1"},
          {10, "Attaccante 1"}}},
        {"a lower-case s is no capped player",
         "4 3 3",
         {{"Portiere S", 'P', 'S', {70}},
          {"Difensore S", 'D', 'S', {90}},
          {"Mediano S", 'C', 'S', {90}},
          {"Punta s", 'A', 's', {99}},
          {"Punta S", 'A', 'S', {98}}},
         {{1, "Portiere S"}, {2, "Difensore S"}, {6, "Mediano S"}, {9, "Punta s"}, {10, "Attaccante 1"}}},
        {"presence weight 0: the average alone",
         "4 4 2",
         {{"Punta presente", 'A', 'N', {50, 50, 50, 50}}, {"Punta media", 'A', 'N', {90, 90}}},
         {{10, "Punta media"}, {11, "Attaccante 1"}}},
        {"presence weight 100: 100 points a presence alone",
         "4 4 2",
         {{"Punta presente", 'A', 'N', {50, 50, 50, 50}}, {"Punta media", 'A', 'N', {90, 90}}},
         {{10, "Punta presente"}, {11, "Punta media"}},
         100},
        {"complete marks count the bonus",
         "4 4 2",
         {{"Punta bonus", 'A', 'N', {50}, 60}},
         {{10, "Punta bonus"}, {11, "Attaccante 1"}},
         0,
         -1},
        {"net marks do not",
         "4 4 2",
         {{"Punta bonus", 'A', 'N', {50}, 60}},
         {{10, "Attaccante 1"}, {11, "Attaccante 2"}}},
        {"equal scores in the order of the ranking's exchanges: 2, 4, 3, 1",
         "4 3 3",
         {{"Punta 1", 'A', 'N', {95}},
          {"Punta 2", 'A', 'N', {97}},
          {"Punta 3", 'A', 'N', {95}},
          {"Punta 4", 'A', 'N', {97}}},
         {{9, "Punta 2"}, {10, "Punta 4"}, {11, "Punta 3"}}},
        {"one goalkeeper is enough for 3 4 3",
         "3 4 3",
         {},
         {{1, "Portiere"},
          {4, "Difensore 3"},
          {5, "Centrocampista 1"},
          {9, "Attaccante 1"},
          {11, "Attaccante 3"}}},
        {"the formation cut at a NUL and without trailing blanks",
         std::string("4 4 2 \0x", 8),
         {},
         {{1, "Portiere"}, {11, "Attaccante 2"}}},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetLeague();
        league.currentMatchday = 5;
        league.presenceWeight = static_cast<std::int16_t>(c.presenceWeight);
        league.averageMode = static_cast<std::int16_t>(c.averageMode);
        for (const Player& player : c.players) addPlayer(player);
        addOrdinarySquad();
        propose(c.formation);
        for (const auto& [position, name] : c.expected)
            EXPECT_EQ(name, starter(position)) << "position " << position;
        EXPECT_EQ(c.formation, lineupFields[1]);
        for (std::size_t bench = 13; bench <= 19; ++bench)
            EXPECT_EQ("Vecchio " + std::to_string(bench), lineupFields[bench]);
    }
}

TEST_F(IdealLineup, EnterWritesTheNineteenCharactersOfEachName) {
    addOrdinarySquad();
    propose("4 4 2");
    EXPECT_EQ(padded("Portiere", 19), lineupFields[2]);
    EXPECT_EQ(padded("Attaccante 2", 19), lineupFields[12]);
}

struct FailureCase {
    const char* what;
    std::string formation;
    std::vector<Player> players;
    int goalkeepers, forwards;  // of the ordinary squad behind them, or -1 for no squad at all
    std::string message;
    int messageColumn;  // centred on the screen
};

TEST_F(IdealLineup, FailuresShowTheirMessageOverTheDialogAndLeaveTheFields) {
    const std::string noFormation = "Impostare il modulo della formazione";                   // 36
    const std::string unknown = "Impostare un modulo di formazione standard";                 // 42
    const std::string notEnough = " Giocatori non sufficenti per completare la formazione ";  // 55
    const std::vector<FailureCase> cases = {
        {"an empty field", "", {}, 1, 3, noFormation, 23},
        {"blanks only", "     ", {}, 1, 3, noFormation, 23},
        {"a NUL first",
         std::string("\0"
                     "4 4 2",
                     6),
         {},
         1,
         3,
         noFormation,
         23},
        {"dashes", "4-4-2", {}, 1, 3, unknown, 20},
        {"no blanks", "442", {}, 1, 3, unknown, 20},
        {"a leading blank", " 4 4 2", {}, 1, 3, unknown, 20},
        {"a formation not in the table", "4 5 1", {}, 1, 3, unknown, 20},
        {"no goalkeeper", "4 4 2", {}, 0, 3, notEnough, 14},
        {"an empty squad", "3 5 2", {}, -1, 0, notEnough, 14},
        {"too few forwards", "4 3 3", {}, 1, 2, notEnough, 14},
        {"the passed-over capped players count as missing",
         "4 4 2",
         {{"Portiere S", 'P', 'S', {70}},
          {"Difensore S1", 'D', 'S', {90}},
          {"Difensore S2", 'D', 'S', {89}},
          {"Punta S", 'A', 'S', {99}}},
         1,
         1,
         notEnough,
         14},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetLeague();
        for (const Player& player : c.players) addPlayer(player);
        if (c.goalkeepers >= 0) addOrdinarySquad(c.goalkeepers, c.forwards);
        platform::setColours(15, 1);
        platform::clearScreen();
        const Screen before = platform::videoMemory;
        lineupFields = oldFields(c.formation);
        const std::array<std::string, 20> fields = lineupFields;
        script.check([&] {
            const int length = static_cast<int>(c.message.size());
            EXPECT_EQ(c.message, screenText(12, c.messageColumn, length));
            EXPECT_EQ(platform::sameAttributeText(whiteOnRed, length),
                      attributeText(12, c.messageColumn, length));
            // Nothing of the proposal's window is left behind the box.
            EXPECT_EQ(blanks(60), screenText(6, 10, 60));
            EXPECT_EQ(platform::sameAttributeText(whiteOnBlue, 60), attributeText(6, 10, 60));
        });
        script.key("x");
        EXPECT_SCRIPT_RUNS(proposeIdealLineup());
        EXPECT_TRUE(before == platform::videoMemory);
        EXPECT_EQ(fields, lineupFields);
    }
}

TEST_F(IdealLineup, ShowsTheProposalInItsWindowWithItsFormats) {
    addPlayer({"Portiere S", 'P', 'S', {65, 70}});  // average 6750, two presences
    addOrdinarySquad();
    lineupFields = oldFields("4 4 2");
    // The window with its frame: the formation and the matchday; each position's name from column 20
    // (yellow for a capped player), its role letter at 43, the average in tenths and the presences;
    // the waiting text of row 12 gone where no position covers it; the keys.
    script.check([] {
        EXPECT_EQ(screenPicture(4, 9, 62, 18, colours),
                  (ScreenPicture{{"╔══════════════════════ Formazione ideale ═══════════════════╗",
                                  "║                                                            ║",
                                  "║    Modulo utilizzato: 4 4 2            Giornata n°:  5     ║",
                                  "║                                                            ║",
                                  "║          Portiere S             P       67.5     2         ║",
                                  "║          Difensore 1            D       59.0     1         ║",
                                  "║          Difensore 2            D       58.0     1         ║",
                                  "║          Difensore 3            D       57.0     1         ║",
                                  "║          Difensore 4            D       56.0     1         ║",
                                  "║          Centrocampista 1       C       59.0     1         ║",
                                  "║          Centrocampista 2       C       58.0     1         ║",
                                  "║          Centrocampista 3       C       57.0     1         ║",
                                  "║          Centrocampista 4       C       56.0     1         ║",
                                  "║          Attaccante 1           A       59.0     1         ║",
                                  "║          Attaccante 2           A       58.0     1         ║",
                                  "║                                                            ║",
                                  "║          [CR] Accetta dati     [ESC] Annulla               ║",
                                  "╚════════════════════════════════════════════════════════════╝"},
                                 {"rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrryyyyyyyyyyyyyyyyyyyrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrryyyyrrrrrrrrrrrrrrrrrryyyyyrrrrrrrrrrrrrrrrrrrrrrrr",
                                  "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr"}}));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(proposeIdealLineup());
}

TEST_F(IdealLineup, ASingleDigitAverageAndATwoDigitMatchday) {
    addPlayer({"Portiere", 'P', 'N', {9}});  // 900: "9.0"
    addOrdinarySquad(0);
    league.currentMatchday = 40;
    lineupFields = oldFields("4 4 2");
    script.check([] {
        EXPECT_EQ("Giornata n°: 40", screenText(6, 50, 15));
        EXPECT_EQ("P        9.0     1", screenText(8, 43, 18));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(proposeIdealLineup());
}

TEST_F(IdealLineup, EscAndOtherKeysLeaveTheFieldsAndTheScreenIsGivenBack) {
    addOrdinarySquad();
    lineupFields = oldFields("4 4 2");
    const std::array<std::string, 20> fields = lineupFields;
    const Screen before = platform::videoMemory;
    script.type("x").key(platform::keys::tab).key(platform::keys::f10).key(platform::keys::down).check([&] {
        EXPECT_EQ(fields, lineupFields);
        EXPECT_EQ(" Formazione ideale ", screenText(4, 32, 19));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(proposeIdealLineup());
    EXPECT_EQ(fields, lineupFields);
    EXPECT_TRUE(before == platform::videoMemory);

    script.key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(proposeIdealLineup());
    EXPECT_TRUE(before == platform::videoMemory);
    EXPECT_NE(fields, lineupFields);
}

}  // namespace
