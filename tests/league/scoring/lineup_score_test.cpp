// The lineup's score as the season library works it out: who counted, who came on for whom, and the
// slots it cannot score, before anything is stored.
#include "league/scoring/lineup_score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/model/player_records.h"

namespace {

// Starters 1-11: P D D D D C C C C A A; bench 12-16: D P D C A. Every player named as his slot.
void makeLineup() {
    resetLeague();
    const char roles[] = "PDDDDCCCCAADPDCA";
    for (int i = 1; i <= 16; ++i) {
        const std::string name = "Player " + std::to_string(i);
        league.squad.push_back(makePlayer(name, "  ", roles[i - 1], false));
        setFieldText(league.matchdays[1].lineup[i], name);
    }
}

void mark(int player, int tenths, int bonus = 0, int penalty = 0) {
    league.squad[static_cast<std::size_t>(player)].marks[0] = makeMarkEntry(tenths, false, bonus, penalty);
}

TEST(LineupScore, StartersCountAndTheBenchComesOnByRoleInBenchOrder) {
    makeLineup();
    for (int p = 1; p <= 11; ++p) mark(p, 60);
    mark(3, 0);          // a defender without a mark: bench 12 (D) comes on
    mark(10, 0);         // a forward: bench 16 (A), past 13-15
    mark(1, 65, 30, 5);  // 6.5 + 3 - 0.5
    for (int p = 12; p <= 16; ++p) mark(p, 50);
    ScoreBreakdown breakdown;
    std::vector<SlotProblem> problems;
    ASSERT_TRUE(workOutScore(1, ScoreRules{}, breakdown, problems));
    ASSERT_EQ(breakdown.starters.size(), 11u);
    EXPECT_EQ(breakdown.starters[0].counted(), 90);
    EXPECT_EQ(breakdown.starters[2].replacement.slot, 12);
    EXPECT_EQ(breakdown.starters[9].replacement.slot, 16);
    EXPECT_EQ(breakdown.starters[9].replacement.role, 'A');
    EXPECT_EQ(breakdown.replacements, 2);
    EXPECT_EQ(breakdown.total, 90 + 8 * 60 + 2 * 50);

    storeFielded(1, breakdown);
    for (int p = 1; p <= 16; ++p) {
        const bool counted = (p <= 11 && p != 3 && p != 10) || p == 12 || p == 16;
        EXPECT_EQ(isFielded(league.squad[static_cast<std::size_t>(p)].marks[0]), counted) << p;
        EXPECT_EQ(markOf(league.squad[static_cast<std::size_t>(p)].marks[0]), p == 3 || p == 10 ? 0
                                                                              : p == 1          ? 65
                                                                              : p <= 11         ? 60
                                                                                                : 50);
    }
}

TEST(LineupScore, TheRulesLimitAndWidenTheReplacements) {
    struct Case {
        const char* what;
        ScoreRules rules;
        int replacements;
        std::vector<int> benchSlots;  // of starters 2, 3, 4, 5 in order; 0 not replaced
    };
    for (const Case& c : {
             Case{"three of the same role", ScoreRules{}, 2, {12, 14, 0, 0}},  // two bench defenders
             Case{"of any role", ScoreRules{3, true}, 3, {12, 13, 14, 0}},
             Case{"none", ScoreRules{0, true}, 0, {0, 0, 0, 0}},
         }) {
        SCOPED_TRACE(c.what);
        makeLineup();
        for (int p = 1; p <= 16; ++p) mark(p, p >= 2 && p <= 5 ? 0 : 60);
        ScoreBreakdown breakdown;
        std::vector<SlotProblem> problems;
        ASSERT_TRUE(workOutScore(1, c.rules, breakdown, problems));
        EXPECT_EQ(breakdown.replacements, c.replacements);
        for (std::size_t k = 0; k < 4; ++k) {
            const StarterScore& starter = breakdown.starters[k + 1];
            EXPECT_EQ(starter.replaced ? starter.replacement.slot : 0, c.benchSlots[k]) << k + 2;
        }
    }
}

TEST(LineupScore, SlotsItCannotScoreAreAllNamed) {
    makeLineup();
    setFieldText(league.matchdays[1].lineup[4], "");
    setFieldText(league.matchdays[1].lineup[6], "Nobody");
    setFieldText(league.matchdays[1].lineup[13], "player 2");  // case does not matter
    setFieldText(league.matchdays[1].lineup[17], "");          // an empty bench slot is fine
    ScoreBreakdown breakdown;
    std::vector<SlotProblem> problems;
    EXPECT_FALSE(workOutScore(1, ScoreRules{}, breakdown, problems));
    std::vector<std::string> lines;
    lines.reserve(problems.size());
    for (const SlotProblem& problem : problems) lines.push_back(slotProblemText(1, problem));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "matchday 1 slot 4: the starter is missing; set the lineup first",
                         "matchday 1 slot 6: 'Nobody' is no squad player",
                         "matchday 1 slot 13: 'player 2' is in the lineup twice (slot 2)",
                     }));
}

}  // namespace
