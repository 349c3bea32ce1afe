// The team's score of a matchday: each starter with a mark counts mark + bonus - penalty; a starter
// without one is replaced by the first bench player, in bench order, of his role who has a mark, at
// most three times. With --write the total is stored as the matchday entry stores points.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <regex>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

struct Mark {
    int player;
    int mark;
    int bonus = 0;
    int penalty = 0;
};

struct ScoreCase {
    const char* what;
    std::vector<Mark> marks;  // on matchday 1
    std::vector<std::string> options;
    int total;                          // tenths
    std::vector<int> replacementSlots;  // bench slots that came on, in order
};

// Starters 1 to 11: Rossi P, Bianchi Verdi Neri Gialli D, Russo Ferrari Esposito Romano C, Colombo
// Ricci A. Bench 12 to 16: Gallo D, Marino P, Conti D, Greco C, Bruno A.
std::string scoredSeason(const std::vector<Mark>& marks) {
    std::string file = season::leagueFile({{"Rossi", " 1", 'P'},
                                           {"Bianchi", " 2", 'D'},
                                           {"Verdi", " 3", 'D'},
                                           {"Neri", " 4", 'D'},
                                           {"Gialli", " 5", 'D'},
                                           {"Russo", " 6", 'C'},
                                           {"Ferrari", " 7", 'C'},
                                           {"Esposito", " 8", 'C'},
                                           {"Romano", " 9", 'C'},
                                           {"Colombo", "10", 'A'},
                                           {"Ricci", "11", 'A'},
                                           {"Marino", "12", 'P'},
                                           {"Conti", "13", 'D'},
                                           {"Greco", "14", 'C'},
                                           {"Bruno", "15", 'A'},
                                           {"Gallo", "16", 'd'}});
    const char* lineup[] = {"Rossi",  "Bianchi", "Verdi", "Neri",  "Gialli", "Russo", "Ferrari", "Esposito",
                            "Romano", "COLOMBO", "Ricci", "Gallo", "Marino", "Conti", "Greco",   "Bruno"};
    for (int k = 1; k <= 16; ++k) season::setSlot(file, 1, k, lineup[k - 1]);
    for (const Mark& mark : marks) season::setMark(file, mark.player, 1, mark.mark, mark.bonus, mark.penalty);
    return file;
}

std::vector<Mark> starters(int mark, std::vector<int> without = {}) {
    std::vector<Mark> marks;
    for (int p = 1; p <= 11; ++p)
        if (std::find(without.begin(), without.end(), p) == without.end()) marks.push_back({p, mark});
    return marks;
}

std::vector<Mark> plus(std::vector<Mark> marks, std::initializer_list<Mark> more) {
    marks.insert(marks.end(), more);
    return marks;
}

const ScoreCase scoreCases[] = {
    {"all eleven count", starters(60), {}, 660, {}},
    {"bonus added and penalty taken", plus(starters(60, {10}), {{10, 60, 30, 5}}), {}, 600 + 85, {}},
    {"a mark byte's fielded bit and the bonus's eighth bit do not count",
     plus(starters(60, {10, 11}), {{10, 60 + 128, 30 + 128, 0}, {11, 40, 0, 60}}),
     {},
     540 + 90 - 20,
     {}},
    {"the first bench player of the role who has a mark",
     plus(starters(60, {4}), {{16, 55}, {13, 70}}),
     {},
     600 + 55,
     {12}},
    {"a bench player without a mark is passed over", plus(starters(60, {4}), {{13, 70}}), {}, 600 + 70, {14}},
    {"no bench player of the role: no replacement", plus(starters(60, {4}), {{14, 70}}), {}, 600, {}},
    {"any role: the first bench player with a mark",
     plus(starters(60, {4}), {{14, 70}, {15, 50}}),
     {"--any-role"},
     600 + 70,
     {15}},
    {"a bench player comes on once", plus(starters(60, {2, 3}), {{16, 50}}), {}, 540 + 50, {12}},
    {"any role still needs a mark",
     plus(starters(60, {2, 3, 4, 5}), {{16, 51}, {13, 52}, {12, 0}}),
     {"--any-role"},
     420 + 51 + 52,
     {12, 14}},
    {"three of four replaced",
     plus(starters(60, {1, 2, 6, 10}), {{16, 51}, {12, 52}, {14, 53}, {15, 54}}),
     {},
     420 + 51 + 52 + 53,
     {13, 12, 15}},
    {"--max-subs 1", plus(starters(60, {2, 3}), {{16, 51}, {13, 52}}), {"--max-subs", "1"}, 540 + 51, {12}},
    {"nobody has a mark", {}, {}, 0, {}},
};

class ScoreRulesTest : public ToolTest, public ::testing::WithParamInterface<ScoreCase> {};

void PrintTo(const ScoreCase& score, std::ostream* out) {
    *out << score.what;
}

// The bench slots of the breakdown's replacement lines, which start with "->".
std::vector<int> replacementSlots(const std::string& breakdown) {
    std::vector<int> slots;
    std::regex replacement(R"(^->([0-9]+) )", std::regex::multiline);
    for (auto it = std::sregex_iterator(breakdown.begin(), breakdown.end(), replacement);
         it != std::sregex_iterator(); ++it)
        slots.push_back(std::stoi((*it)[1]));
    return slots;
}

TEST_P(ScoreRulesTest, CountsStartersAndReplacements) {
    const ScoreCase& score = GetParam();
    writeFile(leagueName, scoredSeason(score.marks));
    std::vector<std::string> arguments{"score", leagueName, "1"};
    arguments.insert(arguments.end(), score.options.begin(), score.options.end());
    RunResult run = runTool(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string total =
        std::to_string(score.total / 10) + (score.total % 10 ? "." + std::to_string(score.total % 10) : "");
    EXPECT_THAT(run.out, ::testing::HasSubstr("total: " + total + " points\n")) << run.out;
    EXPECT_EQ(replacementSlots(run.out), score.replacementSlots) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreRulesTest, ::testing::ValuesIn(scoreCases), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST_F(ToolTest, WrittenScoreIsStoredAsTheMatchdayEntryStoresPoints) {
    // 72.5 points: "725" and the goal digit 2; the fielded flags are those of the players who counted.
    std::vector<Mark> marks = plus(starters(65, {4}), {{16, 60}, {13, 70}});
    marks[0].bonus = 5;  // 10 x 6.5 + 0.5 + 1.0, and Gallo's 6.0 for Neri
    marks[1].bonus = 10;
    std::string file = scoredSeason(marks);
    season::setMark(file, 13, 1, 70 + 128, 0, 0);  // Conti on the bench was marked fielded: he did not count
    season::put(file, season::matchdayAt(1) + season::pointsAgainst, "650", 3);
    season::put(file, season::matchdayAt(1) + season::goalsAgainst, "9", 1);
    writeFile(leagueName, file);
    RunResult run = runTool({"score", leagueName, "1", "--write"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string stored = league();
    std::size_t day = season::matchdayAt(1);
    EXPECT_EQ(stored.substr(day + season::pointsFor, 3), "725");
    EXPECT_EQ(stored[day + season::goalsFor], '2');
    EXPECT_EQ(stored[day + season::goalsAgainst], '0') << "both goal digits follow the points";
    auto fielded = [&](int player) {
        return (static_cast<unsigned char>(stored[season::playerAt(player) + season::markAt(1)]) & 128) != 0;
    };
    for (int p : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 16}) EXPECT_TRUE(fielded(p)) << p;
    for (int p : {4, 12, 13, 14, 15}) EXPECT_FALSE(fielded(p)) << p;
    EXPECT_EQ(static_cast<unsigned char>(stored[season::playerAt(13) + season::markAt(1)]), 70)
        << "the mark stays";
}

TEST_F(ToolTest, ScoreRefusesALineupOfUnknownMissingOrRepeatedPlayers) {
    std::string file = scoredSeason(starters(60));
    season::setSlot(file, 1, 3, "Verdy");
    season::setSlot(file, 1, 7, "");
    season::setSlot(file, 1, 14, "ricci");
    writeFile(leagueName, file);
    RunResult run = runTool({"score", leagueName, "1", "--write"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, ::testing::HasSubstr("matchday 1 slot 3: 'Verdy' is no squad player"));
    EXPECT_THAT(run.err, ::testing::HasSubstr("matchday 1 slot 7: the starter is missing"));
    EXPECT_THAT(run.err,
                ::testing::HasSubstr("matchday 1 slot 14: 'ricci' is in the lineup twice (slot 11)"));
    EXPECT_EQ(league(), file);
}

}  // namespace
}  // namespace tool
