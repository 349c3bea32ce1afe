// The matchdays per-player figures read: the program's 1 to 30, or as many as the season command's
// rulebook sets (giornate_giocatore), never past the 40 matchdays; a fresh league is back at 30.
#include <gtest/gtest.h>

#include "league/model/entries.h"
#include "league/scoring/goals.h"
#include "league/scoring/marks.h"
#include "league/squad_fixture.h"

namespace {

// One player with 6.0 on matchday 1, and on matchday 35 a mark of 8.0 with a goal's bonus (3.0);
// a goalkeeper who conceded two on matchday 38.
void longSeason() {
    fixture::makeSquad(2, 0);
    fixture::setEntry(1, 1, 60);
    fixture::setEntry(1, 35, 80 + 128, 30);
    fixture::setEntry(2, 38, 60, 0, 20);
}

TEST(PlayerMatchdays, FiguresCountTheLeaguesPlayerMatchdays) {
    const struct {
        int matchdays;
        int presences;
        int average100;
        double goals;
        double conceded;
        int listCount;
    } cases[] = {
        {30, 1, 6000, 0, 0, 1},  // the program's: matchday 35 unread
        {34, 1, 6000, 0, 0, 1}, {35, 2, 7000, 1, 0, 2},
        {38, 2, 7000, 1, 2, 2}, {60, 2, 7000, 1, 2, 2},  // held to the 40 matchdays
    };
    for (const auto& c : cases) {
        longSeason();
        league.playerMatchdays = c.matchdays;
        EXPECT_EQ(presenceCount(1), c.presences) << c.matchdays;
        EXPECT_EQ(playerAverage100(1), c.average100) << c.matchdays;
        EXPECT_EQ(goalsScored(1), c.goals) << c.matchdays;
        EXPECT_EQ(goalsConceded(2), c.conceded) << c.matchdays;
        EXPECT_EQ(squadListAverage(1).count, c.listCount) << c.matchdays;
    }
    resetLeague();
    EXPECT_EQ(league.playerMatchdays, 30);
    EXPECT_EQ(scoring::countedMatchdays(), 30);
}

}  // namespace
