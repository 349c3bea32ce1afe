// Speed of the rankings and of the squad-wide figures at squads from 25 to 1,000,000 players.
#include <benchmark/benchmark.h>

#include <random>

#include "league/model/league.h"
#include "league/scoring/goals.h"
#include "league/scoring/marks.h"
#include "league/scoring/ranking.h"

namespace {

// A season of n players with 30 matchdays of marks, bonus and penalty, ties plentiful.
void makeSeason(int players) {
    resetLeague();
    league.squad.resize(static_cast<std::size_t>(players) + 1);
    league.presenceWeight = 40;
    std::mt19937 random(players);
    for (int i = 1; i <= players; ++i) {
        auto& marks = league.squad[static_cast<std::size_t>(i)].marks;
        for (int k = 0; k < 30; ++k) {
            if (random() % 4 == 0) continue;
            bool fielded = random() % 2 == 0;
            int mark = 40 + static_cast<int>(random() % 40);
            int bonus = random() % 5 == 0 ? 30 * static_cast<int>(1 + random() % 2) : 0;
            int penalty = random() % 7 == 0 ? 5 : 0;
            marks[k] = makeMarkEntry(mark, fielded, bonus, penalty);
        }
    }
}

void preparedSeason(int players) {
    static int prepared = -1;
    if (prepared != players) makeSeason(players);
    prepared = players;
}

void rankBy(benchmark::State& state, RankCriterion criterion) {
    preparedSeason(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(rankPlayers(criterion));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_rankPlayersByGoals(benchmark::State& state) {
    rankBy(state, RankCriterion::byGoals);
}
void BM_rankPlayersByWeightedScore(benchmark::State& state) {
    rankBy(state, RankCriterion::byWeightedScore);
}

template <typename Figure>
void overSquad(benchmark::State& state, Figure figure) {
    preparedSeason(static_cast<int>(state.range(0)));
    int players = squadSize();
    for (auto _ : state) {
        double total = 0;
        for (int i = 1; i <= players; ++i) total += figure(i);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * players);
}

void BM_playerAverage100(benchmark::State& state) {
    overSquad(state, playerAverage100);
}
void BM_presenceCount(benchmark::State& state) {
    overSquad(state, presenceCount);
}
void BM_goalsScored(benchmark::State& state) {
    overSquad(state, goalsScored);
}
void BM_goalsConceded(benchmark::State& state) {
    overSquad(state, goalsConceded);
}

}  // namespace

BENCHMARK(BM_rankPlayersByGoals)
    ->Arg(25)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rankPlayersByWeightedScore)
    ->Arg(25)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_playerAverage100)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_presenceCount)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_goalsScored)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_goalsConceded)->Arg(1000000)->Unit(benchmark::kMillisecond);
