// The squad index: a player by the name a lineup or a user gives (the rule of record texts, then the
// rule of names), or by a list number that is his alone; and what it says when it finds nobody.
#include "league/model/squad_index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/model/player_records.h"

namespace {

using ::testing::HasSubstr;
using namespace std::string_literals;

struct Player {
    const char* name;
    const char* number;
};

void makeSquad(const std::vector<Player>& players) {
    resetLeague();
    for (const Player& p : players) league.squad.push_back(makePlayer(p.name, p.number, 'C', false));
}

TEST(SquadIndex, FindsANameOrAListNumber) {
    makeSquad(
        {{"ROSSI", " 7"}, {"Bianchi", "10"}, {"Verdi", " 7"}, {"Neri", "P1"}, {"Lautaro Martinez", " 9"}});
    const SquadIndex index;
    struct Case {
        std::string typed;
        int player;
        const char* error;
    };
    for (const Case& c : {
             Case{"ROSSI", 1, ""},
             Case{"rossi", 1, ""},         // without regard to case
             Case{"  Rossi  ", 1, ""},     // blanks around what is typed
             Case{"Rossi\0tail"s, 1, ""},  // a slot's text ends at its NUL
             Case{"10", 2, ""},            // a list number, as typed
             Case{"p1", 4, ""},            // in any case too
             Case{"Martinez", 5, ""},      // the rule of names: a word of the squad name
             Case{"7", 0, "list number 7 belongs to more than one player; give the name"},
             Case{"Rossa", 0, "no player 'Rossa' in the squad; closest: ROSSI"},
             Case{"", 0, "no player '' in the squad"},
         }) {
        SCOPED_TRACE(c.typed);
        std::string error;
        EXPECT_EQ(index.find(c.typed, error), c.player);
        EXPECT_THAT(error, HasSubstr(c.error));
    }
    EXPECT_EQ(index.byName("ROSSI M."), 0);  // byName is the exact name alone
    EXPECT_EQ(index.byName("verdi   "), 3);
}

TEST(SquadIndex, ANameTwoPlayersShareFindsTheFirst) {
    makeSquad({{"Rossi", " 1"}, {"Bianchi", " 2"}, {"ROSSI", " 3"}});
    const SquadIndex index;
    EXPECT_EQ(index.byName("rossi"), 1);
    EXPECT_TRUE(index.nameShared(1));
    EXPECT_TRUE(index.nameShared(3));
    EXPECT_FALSE(index.nameShared(2));
    EXPECT_FALSE(index.numberShared(2));
    EXPECT_EQ(playerWithName("rossi", 1), 3);  // another player than the one given
    EXPECT_EQ(playerWithName("Bianchi", 2), 0);
}

// A lookup by a shared name takes neither: the error gives their list numbers, by which each is found.
TEST(SquadIndex, ALookupByASharedNameIsRefusedWithTheirNumbers) {
    makeSquad({{"Rossi", " 1"}, {"Bianchi", " 2"}, {"ROSSI", "13"}, {"Rossi Mario", " 4"}});
    const SquadIndex index;
    std::string error;
    EXPECT_EQ(index.find("rossi", error), 0);
    EXPECT_EQ(error,
              "'rossi' is the name of more than one player (list numbers 1, 13); give his list number");
    EXPECT_EQ(index.find("13", error), 3);
    EXPECT_EQ(index.find("Rossi Mario", error), 4) << "a name of his own";
    EXPECT_EQ(index.sameName(3), (std::vector<int>{1, 3}));
    EXPECT_EQ(index.sameName(2), (std::vector<int>{2}));

    std::vector<int> candidates;
    EXPECT_EQ(index.byRule("ROSSI", candidates), 0) << "the rule of names refuses it too";
    EXPECT_EQ(candidates, (std::vector<int>{1, 3}));
    EXPECT_THAT(ambiguityText("ROSSI", candidates),
                HasSubstr("'ROSSI' is the name of more than one player (list numbers 1, 13): a name cannot "
                          "tell them apart"));
}

TEST(SquadIndex, NamesTheClosestOnlyForTheFirstUnknownNames) {
    std::vector<Player> players;
    for (const char* name : {"Rossi", "Russo", "Rosso", "Bianchi"}) players.push_back({name, " 1"});
    makeSquad(players);
    const SquadIndex index;
    std::string error;
    EXPECT_EQ(index.find("Rosi", error), 0);
    EXPECT_THAT(error, HasSubstr("; closest: "));
    EXPECT_THAT(error, ::testing::Not(HasSubstr("Bianchi")));  // three names, the nearest
    for (int k = 0; k < 30; ++k) index.find("Rosi", error);
    EXPECT_EQ(error, "no player 'Rosi' in the squad");  // a large refusal stays quick
}

// A large squad is indexed without a walk for each name: every player is found at his own index.
TEST(SquadIndex, EveryPlayerOfALargeSquadIsFound) {
    std::vector<std::string> names;
    for (int i = 1; i <= 20000; ++i) names.push_back("Player " + std::to_string(i));
    resetLeague();
    for (const std::string& name : names) league.squad.push_back(makePlayer(name, "  ", 'C', false));
    const SquadIndex index;
    for (int i = 1; i <= 20000; i += 997) EXPECT_EQ(index.byName(names[static_cast<std::size_t>(i - 1)]), i);
    EXPECT_EQ(index.byName("Player 20001"), 0);
    EXPECT_EQ(index.byName("A name longer than nineteen"), 0);
}

}  // namespace
