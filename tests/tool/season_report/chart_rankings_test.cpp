// The charts' rankings as the page reads them in one pass: the scorers in the exact order of the
// program's goal ranking, whose exchanges do not keep squad order among equal goals, and the
// goalkeepers who played by goals conceded, squad order among equals; each with its whole count.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "league/model/league.h"
#include "league/scoring/goals.h"
#include "league/scoring/marks.h"
#include "league/scoring/ranking.h"
#include "text/text_case.h"
#include "tool/season_report/season_fixture.h"
#include "tool/season_report/sections.h"

namespace {

using namespace seasonFixture;

// Few distinct goal counts, so that most scorers tie with many others; a bonus of 30 tenths is a
// goal, a penalty of 10 a goal conceded.
void randomSquad(int players, unsigned seed, int highestGoals) {
    std::mt19937 random(seed);
    resetLeague();
    league.squad.resize(static_cast<std::size_t>(players) + 1);
    for (int k = 1; k <= players; ++k) {
        league.squad[static_cast<std::size_t>(k)].role = "PDCA"[random() % 4];
        const int goals = static_cast<int>(random() % static_cast<unsigned>(highestGoals + 1));
        for (int day = 1; day <= goals; ++day) setMarks(k, day, 60, 30);
        if (random() % 3 != 0) setMarks(k, 20, 60, 0, 10 * static_cast<int>(random() % 3));
    }
}

std::vector<int> playersOf(const std::vector<seasonReport::Bar>& bars) {
    std::vector<int> players;
    players.reserve(bars.size());
    for (const seasonReport::Bar& bar : bars) players.push_back(bar.player);
    return players;
}

TEST(ChartRankings, ScorersInTheGoalRankingsOrderAndKeepersByGoalsConceded) {
    struct Case {
        int players;
        int highestGoals;
    };
    for (const Case c : {Case{10, 2}, Case{45, 1}, Case{70, 2}, Case{400, 3}, Case{3000, 4}, Case{3000, 1}}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::to_string(c.players) + " players, seed " + std::to_string(seed));
            randomSquad(c.players, seed, c.highestGoals);
            const seasonReport::SquadFigures figures = seasonReport::readSquad(false);

            std::vector<int> scorers;
            const std::vector<int> ranking = rankPlayers(RankCriterion::byGoals);
            for (std::size_t position = 1; position < ranking.size() && goalsScored(ranking[position]) > 0;
                 ++position)
                scorers.push_back(ranking[position]);
            EXPECT_EQ(figures.scorers.total, scorers.size());
            scorers.resize(std::min(scorers.size(), seasonReport::barsShown));
            EXPECT_EQ(playersOf(figures.scorers.bars), scorers);

            std::vector<int> keepers;
            for (int k = 1; k <= squadSize(); ++k)
                if (textcase::upperAscii(league.squad[static_cast<std::size_t>(k)].role) == 'P' &&
                    presenceCount(k) > 0)
                    keepers.push_back(k);
            std::stable_sort(keepers.begin(), keepers.end(),
                             [](int a, int b) { return goalsConceded(a) > goalsConceded(b); });
            EXPECT_EQ(figures.keepers.total, keepers.size());
            keepers.resize(std::min(keepers.size(), seasonReport::barsShown));
            EXPECT_EQ(playersOf(figures.keepers.bars), keepers);
        }
    }
}

}  // namespace
