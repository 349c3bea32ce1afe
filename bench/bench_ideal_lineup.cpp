// Speed of the ideal lineup: ranking the squad by weighted score, splitting it by role, filling the
// eleven positions and showing the proposal, accepted with one Enter queued on the scripted console,
// at squads from 25 to 1,000,000 players.
#include <benchmark/benchmark.h>

#include <random>

#include "league/model/league.h"
#include "platform/keys.h"
#include "support/script_console.h"
#include "vividav/dialogs/dialogs.h"

using namespace vividav::dialogs;

namespace {

// A season of n players over 30 matchdays: every role, one in ten capped, marks from 4.0 to 7.9
// with some bonus, so that the weighted scores tie often.
void makeSeason(int players) {
    resetLeague();
    league.presenceWeight = 30;
    league.currentMatchday = 12;
    league.squad.resize(static_cast<std::size_t>(players) + 1);
    std::mt19937 random(static_cast<unsigned>(players));
    for (int i = 1; i <= players; ++i) {
        PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        player.role = "PDCA"[random() % 4];
        player.quotaFlag = random() % 10 == 0 ? 'S' : 'N';
        for (int k = 0; k < 30; ++k) {
            if (random() % 3 == 0) continue;
            int bonus = random() % 6 == 0 ? 30 : 0;
            player.marks[k] =
                makeMarkEntry(40 + static_cast<int>(random() % 40), random() % 2 == 0, bonus, 0);
        }
    }
}

void preparedSeason(int players) {
    static int prepared = -1;
    if (prepared != players) makeSeason(players);
    prepared = players;
}

void BM_proposeIdealLineup(benchmark::State& state) {
    preparedSeason(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        lineupFields = {};
        lineupFields[1] = "4 3 3";
        platform::ScriptConsole script;
        script.withoutPointer().key(platform::keys::enter);
        proposeIdealLineup();
        benchmark::DoNotOptimize(lineupFields[12].data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_proposeIdealLineup)
    ->Arg(25)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
