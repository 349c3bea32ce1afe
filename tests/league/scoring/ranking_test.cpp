// The ideal-lineup score and the rankings, checked against the selection with exchange done the
// direct way on many random squads full of ties.
#include "league/scoring/ranking.h"

#include <gtest/gtest.h>

#include <random>

#include "league/model/league.h"
#include "league/scoring/goals.h"
#include "league/scoring/marks.h"
#include "league/squad_fixture.h"

namespace {

// The direct procedure: at each position the leftmost strictly best of the rest is swapped in.
std::vector<int> selectionWithExchange(RankCriterion criterion) {
    int n = squadSize();
    std::vector<int> score(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> order(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        order[i] = i;
        score[i] = criterion == RankCriterion::byGoals ? static_cast<int>(goalsScored(i)) : weightedScore(i);
    }
    for (int i = 1; i <= n; ++i) {
        int j = i;
        for (int m = i + 1; m <= n; ++m)
            if (score[m] > score[j]) j = m;
        std::swap(score[i], score[j]);
        std::swap(order[i], order[j]);
    }
    return order;
}

// Goals g on matchday 1 of each player, as bonus points of 30 a goal over two matchdays.
void setGoals(const std::vector<int>& goals) {
    fixture::makeSquad(static_cast<int>(goals.size()));
    for (std::size_t i = 0; i < goals.size(); ++i) {
        int player = static_cast<int>(i) + 1;
        fixture::setEntry(player, 1, 0, 30 * std::min(goals[i], 4));
        fixture::setEntry(player, 2, 0, 30 * std::max(goals[i] - 4, 0));
    }
}

TEST(Ranking, EqualScoresFollowTheExchanges) {
    const std::vector<int> expected = {0, 2, 4, 3, 1};
    setGoals({5, 7, 5, 7});
    EXPECT_EQ(rankPlayers(RankCriterion::byGoals), expected);

    fixture::makeSquad(4);
    league.presenceWeight = 100;  // 100 a presence: 5, 7, 5, 7 presences
    const int presences[] = {5, 7, 5, 7};
    for (int player = 1; player <= 4; ++player)
        for (int k = 1; k <= presences[player - 1]; ++k) fixture::setEntry(player, k, 60);
    EXPECT_EQ(rankPlayers(RankCriterion::byWeightedScore), expected);
}

TEST(Ranking, SmallSquads) {
    fixture::makeSquad(0);
    EXPECT_EQ(rankPlayers(RankCriterion::byGoals), std::vector<int>{0});
    EXPECT_EQ(rankPlayers(RankCriterion::byWeightedScore), std::vector<int>{0});
    setGoals({3});
    EXPECT_EQ(rankPlayers(RankCriterion::byGoals), (std::vector<int>{0, 1}));
    setGoals({0, 0, 0});
    EXPECT_EQ(rankPlayers(RankCriterion::byGoals), (std::vector<int>{0, 1, 2, 3}));
    setGoals({1, 2, 3});
    EXPECT_EQ(rankPlayers(RankCriterion::byGoals), (std::vector<int>{0, 3, 2, 1}));
}

TEST(Ranking, WeightedScoreBlendsAverageAndPresences) {
    struct Case {
        int weight;
        int presences;
        int mark;
        int score;
    };
    const Case cases[] = {
        {50, 20, 65, 3250 + 1000}, {0, 20, 65, 6500}, {100, 20, 65, 2000}, {0, 0, 0, 0}, {50, 0, 0, 0},
        {30, 10, 70, 4900 + 300},
    };
    for (const auto& c : cases) {
        fixture::makeSquad(1, 0);
        league.presenceWeight = static_cast<std::int16_t>(c.weight);
        for (int k = 1; k <= c.presences; ++k) fixture::setEntry(1, k, c.mark);
        EXPECT_EQ(weightedScore(1), c.score) << c.weight << " " << c.presences << " " << c.mark;
    }
    // Average 6750 and 20 presences at weight 50: 3375 + 1000.
    fixture::makeSquad(1, 0);
    league.presenceWeight = 50;
    for (int k = 1; k <= 20; ++k) fixture::setEntry(1, k, k <= 10 ? 65 : 70);
    EXPECT_EQ(playerAverage100(1), 6750);
    EXPECT_EQ(weightedScore(1), 4375);
    // Average 6753 over 30 presences at weight 50: 3376.5 + 1500 is rounded to the even 4876.
    fixture::makeSquad(1, 0);
    league.presenceWeight = 50;
    for (int k = 1; k <= 30; ++k) fixture::setEntry(1, k, k <= 16 ? 68 : 67);
    EXPECT_EQ(playerAverage100(1), 6753);
    EXPECT_EQ(weightedScore(1), 4876);
}

TEST(Ranking, SameOrderAsTheDirectProcedureOnRandomSquads) {
    std::mt19937 random(2025);
    auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    std::vector<int> sizes;
    for (int n = 0; n <= 40; ++n) sizes.push_back(n);
    for (int i = 0; i < 60; ++i) sizes.push_back(41 + below(400));
    for (int n : {1000, 2047, 2048, 2049, 3000}) sizes.push_back(n);

    for (int n : sizes) {
        int distinct = 1 + below(6);  // few distinct scores, so ties everywhere
        fixture::makeSquad(n, static_cast<std::int16_t>(below(2) - 1));
        league.presenceWeight = static_cast<std::int16_t>(below(3) * 50);
        for (int player = 1; player <= n; ++player) {
            int matchdays = below(distinct);
            for (int k = 1; k <= matchdays; ++k)
                fixture::setEntry(player, k, 60 + 5 * below(distinct), 30 * below(distinct), below(2) * 10);
        }
        for (auto criterion : {RankCriterion::byGoals, RankCriterion::byWeightedScore}) {
            std::vector<int> ranked = rankPlayers(criterion);
            ASSERT_EQ(ranked, selectionWithExchange(criterion))
                << "n " << n << ", criterion " << static_cast<int>(criterion);
        }
    }
}

// Complete averages below zero give negative weighted scores, which must still rank below zero
// and above lower negatives, with ties across blocks of positions.
TEST(Ranking, NegativeScoresKeepTheOrderOfTheDirectProcedure) {
    fixture::makeSquad(4, -1);
    league.presenceWeight = 0;
    fixture::setEntry(1, 1, 40, 0, 60);  // -20: average -2000
    fixture::setEntry(2, 1, 70);         // 7000
    fixture::setEntry(3, 1, 10, 0, 60);  // -50: average -5000
    fixture::setEntry(4, 1, 40, 0, 60);  // -2000, tied with player 1
    EXPECT_EQ(rankPlayers(RankCriterion::byWeightedScore), (std::vector<int>{0, 2, 1, 4, 3}));

    std::mt19937 random(60);
    for (int n : {15, 16, 17, 33, 100, 257}) {
        fixture::makeSquad(n, -1);
        league.presenceWeight = static_cast<std::int16_t>(random() % 2 * 50);
        for (int player = 1; player <= n; ++player)
            fixture::setEntry(player, 1, 10 * static_cast<int>(1 + random() % 3), 0,
                              60 * static_cast<int>(random() % 2));
        ASSERT_EQ(rankPlayers(RankCriterion::byWeightedScore),
                  selectionWithExchange(RankCriterion::byWeightedScore))
            << "n " << n;
    }
}

TEST(Ranking, RanksEveryPlayerOnceHighestFirst) {
    std::mt19937 random(7);
    fixture::makeSquad(500);
    for (int player = 1; player <= 500; ++player)
        fixture::setEntry(player, 1 + static_cast<int>(random() % 30), 0, static_cast<int>(random() % 128));
    std::vector<int> ranked = rankPlayers(RankCriterion::byGoals);
    ASSERT_EQ(ranked.size(), 501u);
    std::vector<bool> seen(501, false);
    for (int position = 1; position <= 500; ++position) {
        int player = ranked[static_cast<std::size_t>(position)];
        ASSERT_TRUE(player >= 1 && player <= 500 && !seen[static_cast<std::size_t>(player)]);
        seen[static_cast<std::size_t>(player)] = true;
        if (position > 1) {
            EXPECT_GE(goalsScored(ranked[static_cast<std::size_t>(position) - 1]), goalsScored(player));
        }
    }
}

}  // namespace
