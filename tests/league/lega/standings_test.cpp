// The pairings' goals and the table's order, worked out by hand.
#include "league/lega/standings.h"

#include <gtest/gtest.h>

namespace {

using lega::PlayedMatch;

TEST(PairingScore, GoalsFromEachSidesPoints) {
    struct Case {
        int home, away;
        int homeGoals, awayGoals;
    };
    const Case cases[] = {
        {659, 660, 0, 1}, {720, 779, 2, 2}, {780, 960, 3, 6}, {999, 0, 6, 0}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto score = lega::scorePairing(c.home, c.away);
        EXPECT_EQ(score.homeGoals, c.homeGoals) << c.home;
        EXPECT_EQ(score.awayGoals, c.awayGoals) << c.away;
        EXPECT_EQ(score.homePoints, c.home);
        EXPECT_EQ(score.awayPoints, c.away);
    }
}

// Each tie-break decides one place: Alfa over Beta by goal difference, Beta over Gamma by fantasy
// points, Gamma over Delta by goals scored, epsilon over Zeta by name (without regard to case), and
// Eta last on points despite the most fantasy points.
TEST(Standings, PointsThenFantasyPointsThenGoalDifferenceThenGoalsThenName) {
    const std::vector<std::string> names{"Zeta", "Delta", "Beta", "Eta", "Alfa", "epsilon", "Gamma"};
    // matchday, points for, against, goals for, against
    const std::vector<std::vector<PlayedMatch>> matches{
        {{1, 660, 660, 1, 1}},                       // Zeta: 1 pt, 66.0
        {{1, 660, 650, 1, 0}, {2, 660, 720, 1, 2}},  // Delta: 3 pt, 132.0, 0, 2 goals
        {{1, 700, 600, 1, 0}, {2, 650, 700, 0, 1}},  // Beta: 3 pt, 135.0, 0
        {{1, 950, 960, 5, 6}, {2, 900, 960, 5, 6}},  // Eta: 0 pt, 185.0
        {{1, 780, 650, 3, 0}, {2, 570, 720, 0, 2}},  // Alfa: 3 pt, 135.0, +1
        {{1, 660, 660, 1, 1}, {3, 700, 500, 1, 0}},  // epsilon: 1 pt, 66.0; then won
        {{1, 780, 720, 3, 2}, {2, 540, 660, 0, 1}},  // Gamma: 3 pt, 132.0, 0, 3 goals
    };
    auto rows = lega::standings(names, matches, 2);
    std::vector<int> order;
    order.reserve(rows.size());
    for (const auto& row : rows) order.push_back(row.team);
    EXPECT_EQ(order, (std::vector<int>{4, 2, 6, 1, 5, 0, 3}));
    const lega::StandingRow& alfa = rows[0];
    EXPECT_EQ(std::vector<int>({alfa.points, alfa.played, alfa.won, alfa.drawn, alfa.lost, alfa.goalsFor,
                                alfa.goalsAgainst, alfa.goalDifference()}),
              std::vector<int>({3, 2, 1, 0, 1, 3, 2, 1}));
    EXPECT_EQ(alfa.fantasyPoints, 1350);
    EXPECT_EQ(rows[4].played, 1) << "epsilon's matchday 3 lies beyond the table";
    EXPECT_EQ(rows[6].fantasyPoints, 1850);

    auto positions = lega::positionsAfter(names, matches, {1, 3});
    ASSERT_EQ(positions.size(), 2u);
    // After matchday 1: Alfa (+3) and Gamma (+1) won with 78.0, then Beta (70.0), Delta (66.0), the
    // two draws, Eta.
    EXPECT_EQ(positions[0], (std::vector<int>{6, 4, 3, 7, 1, 5, 2}));
    EXPECT_EQ(positions[1][5], 1) << "epsilon's win of matchday 3 puts him first with 4 points";
}

}  // namespace
