// Goals of a player, goals from match points, and the team's results and averages.
#include <gtest/gtest.h>

#include "league/model/league.h"
#include "league/scoring/goals.h"
#include "league/scoring/results.h"
#include "league/squad_fixture.h"

namespace {

TEST(PlayerGoals, EachMatchdayDividedOnItsOwn) {
    struct Case {
        const char* what;
        std::vector<std::array<int, 3>> entries;  // matchday, bonus, penalty
        double scored;
        double conceded;
    };
    const Case cases[] = {
        {"nothing", {}, 0, 0},
        {"65 and 25 are 2 + 0, not 90 / 30", {{1, 65, 0}, {2, 25, 0}}, 2, 0},
        {"29, 30, 59, 60", {{1, 29, 0}, {2, 30, 0}, {3, 59, 0}, {4, 60, 0}}, 4, 0},
        {"bonus masked to 7 bits", {{1, 128 + 60, 0}}, 2, 0},
        {"penalty per 10", {{1, 0, 9}, {2, 0, 10}, {3, 0, 25}, {4, 0, 127}}, 0, 1 + 2 + 12},
        {"penalty masked to 7 bits", {{1, 0, 128 + 20}}, 0, 2},
        {"matchdays 31 to 40 ignored", {{30, 30, 10}, {31, 120, 50}, {40, 120, 50}}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::makeSquad(1);
        for (const auto& e : c.entries) fixture::setEntry(1, e[0], 0, e[1], e[2]);
        EXPECT_EQ(goalsScored(1), c.scored);
        EXPECT_EQ(goalsConceded(1), c.conceded);
    }
}

// Bonus and penalty on every matchday, around each multiple of a goal's points and with their 8th
// bit set now and then: any matchday past the counted ones read, or one missed, changes the goals.
TEST(PlayerGoals, ReadExactlyTheCountedMatchdays) {
    auto bonus = [](int matchday) {
        return matchday % 4 == 0 ? 0 : (matchday * 29 + 1) % 128 + (matchday % 3 == 0 ? 128 : 0);
    };
    auto penalty = [](int matchday) {
        return matchday % 5 == 0 ? 127 : (matchday * 11) % 128 + (matchday % 7 == 0 ? 128 : 0);
    };
    fixture::makeSquad(1);
    for (int matchday = 1; matchday <= 60; ++matchday)
        fixture::setEntry(1, matchday, 60, bonus(matchday), penalty(matchday));
    for (int counted = 0; counted <= 40; ++counted) {
        league.playerMatchdays = counted;
        int scored = 0;
        int conceded = 0;
        for (int matchday = 1; matchday <= counted; ++matchday) {
            scored += (bonus(matchday) & 127) / 30;
            conceded += (penalty(matchday) & 127) / 10;
        }
        EXPECT_EQ(goalsScored(1), scored) << counted;
        EXPECT_EQ(goalsConceded(1), conceded) << counted;
    }
}

TEST(GoalsFromPoints, SixtySixPointsAndEverySixMore) {
    struct Case {
        std::string_view points;
        const char* goals;
    };
    const Case cases[] = {
        {"659", "0"},
        {"660", "1"},
        {"719", "1"},
        {"720", "2"},
        {"779", "2"},
        {"780", "3"},
        {"840", "4"},
        {"900", "5"},
        {"959", "5"},
        {"960", "6"},
        {"999", "6"},
        {"   ", "0"},
        {"", "0"},
        {"-70", "0"},
        {"0", "0"},
        {" 6 6 0", "1"},  // blanks skipped
        {"659.5", "1"},
        {"658.5", "0"},  // rounded, halves to even, before the table
        {std::string_view("\0\0\0", 3), "0"},
        {"12000", "6"},
    };
    for (const auto& c : cases) EXPECT_EQ(goalsFromPoints(c.points), c.goals) << '"' << c.points << '"';
}

TEST(TeamResults, OnlyPlayedMatchdaysCount) {
    fixture::makeSquad(0);
    // Matchdays 1..10 played: 4 won, 3 drawn, 3 lost; matchday 12 has goals but no points.
    const char results[10][2] = {{'2', '1'}, {'1', '1'}, {'0', '3'}, {'3', '0'}, {'2', '2'},
                                 {'1', '2'}, {'4', '1'}, {'0', '0'}, {'1', '0'}, {'0', '1'}};
    for (int d = 1; d <= 10; ++d) fixture::setMatchday(d, "700", 'T', results[d - 1][0], results[d - 1][1]);
    fixture::setMatchday(12, "  0", 'C', '3', '0');
    EXPECT_EQ(countResults(ResultKind::won), 4);
    EXPECT_EQ(countResults(ResultKind::drawn), 3);
    EXPECT_EQ(countResults(ResultKind::lost), 3);
    EXPECT_EQ(teamPointsAverage(), 700);
    for (int d = 1; d <= 40; ++d) EXPECT_EQ(isPlayed(d), d <= 10) << d;
    EXPECT_FALSE(isPlayed(-1));
    EXPECT_FALSE(isPlayed(41));
}

TEST(TeamResults, EmptySeason) {
    fixture::makeSquad(0);
    EXPECT_EQ(countResults(ResultKind::drawn), 0);
    EXPECT_EQ(countResults(ResultKind::won), 0);
    EXPECT_EQ(teamPointsAverage(), 0);
    EXPECT_EQ(englishAverage(), 0);
}

TEST(TeamResults, PointsAverageInTenths) {
    fixture::makeSquad(0);
    fixture::setMatchday(3, "715");
    EXPECT_EQ(teamPointsAverage(), 715);
    fixture::setMatchday(4, "650");
    fixture::setMatchday(7, "  5");
    EXPECT_DOUBLE_EQ(teamPointsAverage(), (715 + 650 + 5) / 3.0);
    fixture::setMatchday(0, "900");  // the team figures run over record 0 too
    EXPECT_DOUBLE_EQ(teamPointsAverage(), (715 + 650 + 5 + 900) / 4.0);
}

TEST(TeamResults, EnglishAverageByVenueAndResult) {
    struct Case {
        char venue;
        char goalsFor;
        char goalsAgainst;
        double english;
    };
    const Case cases[] = {
        {'C', '2', '1', 0},  {'C', '1', '1', -1}, {'C', '0', '1', -2}, {'c', '2', '1', 0},
        {'T', '2', '1', 1},  {'T', '1', '1', 0},  {'T', '0', '1', -1}, {' ', '3', '0', 1},
        {'\0', '0', '0', 0}, {'x', '1', '2', -1},
    };
    for (const auto& c : cases) {
        fixture::makeSquad(0);
        fixture::setMatchday(5, "700", c.venue, c.goalsFor, c.goalsAgainst);
        EXPECT_EQ(englishAverage(), c.english)
            << "venue '" << c.venue << "' " << c.goalsFor << c.goalsAgainst;
    }
    fixture::makeSquad(0);
    fixture::setMatchday(1, "720", 'C', '2', '0');  // home win
    fixture::setMatchday(2, "610", 'T', '0', '1');  // away defeat
    EXPECT_EQ(englishAverage(), -1);
}

}  // namespace
