// The calendar's properties, over whole seasons: every team once a matchday, each pair as often as
// every other (within one), home and away once each in every two rounds, no opponent twice running.
#include "league/lega/calendar.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using lega::CalendarMatchday;
using lega::roundRobinCalendar;

int roundLength(int teams) {
    return teams % 2 == 0 ? teams - 1 : teams;
}

// Every team plays exactly once on every matchday, or rests when the count is odd.
void expectEveryTeamOnce(const std::vector<CalendarMatchday>& calendar, int teams) {
    for (std::size_t day = 0; day < calendar.size(); ++day) {
        std::multiset<int> seen;
        for (const auto& pairing : calendar[day].pairings) {
            EXPECT_NE(pairing.home, pairing.away);
            seen.insert(pairing.home);
            seen.insert(pairing.away);
        }
        if (teams % 2 == 1) {
            ASSERT_NE(calendar[day].resting, lega::noTeam) << "matchday " << day + 1;
            seen.insert(calendar[day].resting);
        } else {
            EXPECT_EQ(calendar[day].resting, lega::noTeam);
        }
        for (int team = 0; team < teams; ++team)
            EXPECT_EQ(seen.count(team), 1u) << "team " << team << " on matchday " << day + 1;
    }
}

void expectPairsEquallyOften(const std::vector<CalendarMatchday>& calendar, int teams) {
    std::map<std::pair<int, int>, int> meetings;
    for (const auto& matchday : calendar)
        for (const auto& pairing : matchday.pairings)
            ++meetings[{std::min(pairing.home, pairing.away), std::max(pairing.home, pairing.away)}];
    int fewest = 1000, most = 0;
    for (int a = 0; a < teams; ++a)
        for (int b = a + 1; b < teams; ++b) {
            fewest = std::min(fewest, meetings[{a, b}]);
            most = std::max(most, meetings[{a, b}]);
        }
    EXPECT_LE(most - fewest, 1);
    EXPECT_GE(fewest, static_cast<int>(calendar.size()) / roundLength(teams));
}

// In rounds 1-2, 3-4, ... each pair meets twice, once at either team's home; within a round each team
// plays at home as often as away, within one; a team rests once a round.
void expectRoundsBalanced(const std::vector<CalendarMatchday>& calendar, int teams) {
    const int length = roundLength(teams);
    const int rounds = static_cast<int>(calendar.size()) / length;
    for (int round = 0; round < rounds; ++round) {
        std::vector<int> home(static_cast<std::size_t>(teams)), away(home), rests(home);
        for (int day = round * length; day < (round + 1) * length; ++day) {
            for (const auto& pairing : calendar[static_cast<std::size_t>(day)].pairings) {
                ++home[static_cast<std::size_t>(pairing.home)];
                ++away[static_cast<std::size_t>(pairing.away)];
            }
            if (teams % 2 == 1)
                ++rests[static_cast<std::size_t>(calendar[static_cast<std::size_t>(day)].resting)];
        }
        for (int team = 0; team < teams; ++team) {
            SCOPED_TRACE("round " + std::to_string(round + 1) + " team " + std::to_string(team));
            EXPECT_LE(std::abs(home[static_cast<std::size_t>(team)] - away[static_cast<std::size_t>(team)]),
                      1);
            EXPECT_EQ(rests[static_cast<std::size_t>(team)], teams % 2);
        }
    }
    for (int round = 0; round + 1 < rounds; round += 2) {
        std::set<std::pair<int, int>> ordered;
        for (int day = round * length; day < (round + 2) * length; ++day)
            for (const auto& pairing : calendar[static_cast<std::size_t>(day)].pairings)
                EXPECT_TRUE(ordered.insert({pairing.home, pairing.away}).second)
                    << pairing.home << " at home to " << pairing.away << " twice in rounds " << round + 1
                    << "-" << round + 2;
        EXPECT_EQ(ordered.size(), static_cast<std::size_t>(teams * (teams - 1)));
    }
}

void expectNoOpponentTwiceRunning(const std::vector<CalendarMatchday>& calendar, int teams) {
    for (std::size_t day = 1; day < calendar.size(); ++day)
        for (int team = 0; team < teams; ++team) {
            auto before = lega::fixtureOf(calendar[day - 1], team);
            auto now = lega::fixtureOf(calendar[day], team);
            if (now.opponent != lega::noTeam) {
                EXPECT_NE(before.opponent, now.opponent) << "team " << team << " matchday " << day + 1;
            }
        }
}

TEST(Calendar, EightAndSevenTeamsOverThirtyEightMatchdays) {
    for (int teams : {8, 7}) {
        SCOPED_TRACE(std::to_string(teams) + " teams");
        auto calendar = roundRobinCalendar(teams, 38);
        ASSERT_EQ(calendar.size(), 38u);
        expectEveryTeamOnce(calendar, teams);
        expectPairsEquallyOften(calendar, teams);
        expectRoundsBalanced(calendar, teams);
        expectNoOpponentTwiceRunning(calendar, teams);
    }
}

TEST(Calendar, EveryLeagueSizeFromThreeToTwenty) {
    for (int teams = 3; teams <= 20; ++teams) {
        SCOPED_TRACE(std::to_string(teams) + " teams");
        auto calendar = roundRobinCalendar(teams, 40);
        expectEveryTeamOnce(calendar, teams);
        expectPairsEquallyOften(calendar, teams);
        expectRoundsBalanced(calendar, teams);
        expectNoOpponentTwiceRunning(calendar, teams);
    }
}

// With an even count of at least six, no team plays three matchdays running at home or away, across
// the turn of a round either.
TEST(Calendar, HomeAndAwayAlternateButForOneBreak) {
    for (int teams = 6; teams <= 20; teams += 2) {
        SCOPED_TRACE(std::to_string(teams) + " teams");
        auto calendar = roundRobinCalendar(teams, 40);
        for (int team = 0; team < teams; ++team) {
            int run = 0;
            bool lastHome = false;
            for (std::size_t day = 0; day < calendar.size(); ++day) {
                bool home = lega::fixtureOf(calendar[day], team).home;
                run = day > 0 && home == lastHome ? run + 1 : 1;
                lastHome = home;
                EXPECT_LE(run, 2) << "team " << team << " matchday " << day + 1;
            }
        }
    }
}

TEST(Calendar, TwoTeamsMeetEveryMatchdayTurnAndTurnAbout) {
    auto calendar = roundRobinCalendar(2, 4);
    ASSERT_EQ(calendar.size(), 4u);
    for (std::size_t day = 0; day < 4; ++day) {
        ASSERT_EQ(calendar[day].pairings.size(), 1u);
        EXPECT_EQ(calendar[day].pairings[0].home, static_cast<int>(day % 2 == 0 ? 1 : 0)) << day;
    }
}

}  // namespace
