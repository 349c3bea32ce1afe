// Speed of the goal-scorer ranking window: opening it (ranking the squad, drawing the list) and
// closing it again, run through the scripted console with one Esc queued, at squads from 25 to
// 1,000,000 players; and one page of one-row moves, which must not depend on the squad's size.
#include <benchmark/benchmark.h>

#include <random>

#include "league/model/league.h"
#include "platform/keys.h"
#include "support/script_console.h"
#include "vividav/stats/stats.h"

using namespace vividav::stats;

namespace {

// A season of n players over 30 matchdays, goals and goals conceded spread so that ties are many.
void makeSeason(int players) {
    resetLeague();
    league.squad.resize(static_cast<std::size_t>(players) + 1);
    std::mt19937 random(static_cast<unsigned>(players));
    for (int i = 1; i <= players; ++i) {
        PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        player.role = "PDCA"[random() % 4];
        for (int k = 0; k < 30; ++k) {
            if (random() % 4 == 0) continue;
            int bonus = random() % 5 == 0 ? 30 * static_cast<int>(1 + random() % 2) : 0;
            int penalty = player.role == 'P' ? 10 * static_cast<int>(random() % 3) : 0;
            player.marks[k] =
                makeMarkEntry(50 + static_cast<int>(random() % 30), random() % 2 == 0, bonus, penalty);
        }
    }
}

void preparedSeason(int players) {
    static int prepared = -1;
    if (prepared != players) makeSeason(players);
    prepared = players;
}

void BM_openGoalRanking(benchmark::State& state) {
    preparedSeason(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        platform::ScriptConsole script;
        script.withoutPointer().key(platform::keys::escape);
        showGoalRanking();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The time of one move is this figure less the opening's, divided by the 26 keys.
void BM_openAndScrollGoalRanking(benchmark::State& state) {
    preparedSeason(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        platform::ScriptConsole script;
        script.withoutPointer();
        for (int move = 0; move < 13; ++move) script.key(platform::keys::down);
        for (int move = 0; move < 13; ++move) script.key(platform::keys::up);
        script.key(platform::keys::escape);
        showGoalRanking();
    }
}

}  // namespace

BENCHMARK(BM_openGoalRanking)->Arg(25)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_openAndScrollGoalRanking)->Arg(25)->Arg(1000000)->Unit(benchmark::kMillisecond);
