// Speed of the matchday entry at squads from 25 to 1,000,000 players: opened and left with Esc, and
// opened and accepted with Enter, which rewrites every player's entry of the matchday.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "league/model/league.h"
#include "platform/keys.h"
#include "support/script_console.h"
#include "vividav/dialogs/dialogs.h"

using namespace vividav::dialogs;

namespace {

constexpr int matchday = 5;

// n players with a mark on the matchday, and a lineup naming some of them.
void makeSquad(int players) {
    resetLeague();
    league.squad.resize(static_cast<std::size_t>(players) + 1);
    for (int i = 1; i <= players; ++i) {
        PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        const std::string name = "Giocatore " + std::to_string(i);
        std::memset(player.name, ' ', sizeof player.name);
        std::memcpy(player.name, name.data(), std::min(name.size(), sizeof player.name));
        std::memcpy(player.number, "10", 2);
        player.role = 'C';
        player.marks[matchday - 1] = makeMarkEntry(40 + i % 50, i % 2 == 0, i % 7 == 0 ? 30 : 0, 0);
    }
    MatchdayRecord& record = league.matchdays[matchday];
    for (int slot = 1; slot < lineupSlots; ++slot) {
        const std::string name = "Giocatore " + std::to_string(slot * 3);
        std::memset(record.lineup[slot], ' ', lineupSlotWidth);
        std::memcpy(record.lineup[slot], name.data(), name.size());
    }
    league.currentMatchday = matchday;
    league.currentPlayer = players / 2;
    league.squadTop = 1;
    league.printerDevice = "lpt1:";
}

void preparedSquad(int players) {
    static int prepared = -1;
    if (prepared != players) makeSquad(players);
    prepared = players;
}

void runEntryWith(benchmark::State& state, std::string_view key) {
    preparedSquad(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        platform::ScriptConsole console;
        console.withoutPointer();
        console.key(key);
        runMatchdayEntry();
        benchmark::DoNotOptimize(platform::videoMemory.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_openMatchdayEntryThenEsc(benchmark::State& state) {
    runEntryWith(state, platform::keys::escape);
}
void BM_openMatchdayEntryThenOk(benchmark::State& state) {
    runEntryWith(state, platform::keys::enter);
}

BENCHMARK(BM_openMatchdayEntryThenEsc)
    ->Arg(25)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_openMatchdayEntryThenOk)
    ->Arg(25)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
