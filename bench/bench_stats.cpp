// Speed of opening the team statistics window: the figures of the season and the one pass over the
// squad that chooses the best and the most present player, at squads from 25 to 1,000,000 players.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "league/model/league.h"
#include "platform/keys.h"
#include "support/script_console.h"
#include "vividav/stats/stats.h"

using namespace vividav::stats;

namespace {

// A played matchday: its two scores in tenths and the goal digits derived from them.
void putMatchday(int number, const char* pointsFor, const char* pointsAgainst, char goalsFor,
                 char goalsAgainst, char venue) {
    MatchdayRecord& matchday = league.matchdays[static_cast<std::size_t>(number)];
    std::string opponent = "Avversario " + std::to_string(number);
    opponent.resize(sizeof matchday.opponent, ' ');
    opponent.copy(matchday.opponent, sizeof matchday.opponent);
    matchday.venue = venue;
    std::string(pointsFor).copy(matchday.pointsFor, 3);
    std::string(pointsAgainst).copy(matchday.pointsAgainst, 3);
    matchday.goalsFor = goalsFor;
    matchday.goalsAgainst = goalsAgainst;
}

// Thirty played matchdays and n players with marks, bonus and penalty on most of them.
void makeSeason(int players) {
    resetLeague();
    league.printerDevice = "lpt1:";
    for (int number = 1; number <= 30; ++number) {
        if (number % 3 == 0)
            putMatchday(number, "720", "655", '2', '0', 'C');
        else if (number % 3 == 1)
            putMatchday(number, "640", "700", '0', '1', 'T');
        else
            putMatchday(number, "680", "690", '1', '1', 'C');
    }
    league.squad.resize(static_cast<std::size_t>(players) + 1);
    std::mt19937 random(players);
    for (int i = 1; i <= players; ++i) {
        auto& marks = league.squad[static_cast<std::size_t>(i)].marks;
        for (int k = 0; k < 30; ++k) {
            if (random() % 4 == 0) continue;
            const int mark = 40 + static_cast<int>(random() % 40);
            const int bonus = random() % 5 == 0 ? 30 : 0;
            const int penalty = random() % 7 == 0 ? 5 : 0;
            marks[k] = makeMarkEntry(mark, random() % 2 == 0, bonus, penalty);
        }
    }
}

void preparedSeason(int players) {
    static int prepared = -1;
    if (prepared != players) makeSeason(players);
    prepared = players;
}

// The window from its opening to the Esc that closes it, on the scripted console.
void BM_showTeamStatistics(benchmark::State& state) {
    preparedSeason(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        platform::ScriptConsole console;
        console.withoutPointer().key(platform::keys::escape);
        showTeamStatistics();
        benchmark::ClobberMemory();  // the drawing into video memory cannot be left out
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_showTeamStatistics)
    ->Arg(25)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
