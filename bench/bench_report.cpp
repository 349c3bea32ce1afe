// Speed of the season report and the analyses: the whole HTML page of a season of 20 played
// matchdays written to a stream that only counts the bytes, and the analyses' text, at squads from
// 25 to 1,000,000 players. A 1,000,000-player league must give its page in under 5 s.
#include <benchmark/benchmark.h>

#include <ostream>
#include <random>
#include <streambuf>
#include <string>

#include "league/model/league.h"
#include "tool/analysis/analysis.h"
#include "tool/season_report/season_report.h"

namespace {

constexpr std::string_view formations[] = {"4 4 2", "4 3 3", "3 5 2", "5 3 2"};

// Names, roles, one player in ten capped, marks on three matchdays in four, some fielded; 20 of the
// 40 matchdays played with a formation, points and goals.
void makeSeason(int players) {
    resetLeague();
    league.squad.resize(static_cast<std::size_t>(players) + 1);
    std::mt19937 random(static_cast<unsigned>(players));
    for (int i = 1; i <= players; ++i) {
        PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        setFieldText(player.name, "Giocatore " + std::to_string(i));
        setFieldText(player.number, std::to_string(i % 100));
        player.quotaFlag = random() % 10 == 0 ? 'S' : '-';
        player.role = "PDCA"[random() % 4];
        for (int k = 0; k < 20; ++k) {
            if (random() % 4 == 0) continue;
            const int bonus = random() % 5 == 0 ? 30 * static_cast<int>(1 + random() % 2) : 0;
            const int penalty = player.role == 'P' ? 10 * static_cast<int>(random() % 3) : 0;
            player.marks[k] =
                makeMarkEntry(40 + static_cast<int>(random() % 40), random() % 8 == 0, bonus, penalty);
        }
    }
    for (int d = 1; d <= 20; ++d) {
        MatchdayRecord& matchday = league.matchdays[static_cast<std::size_t>(d)];
        setFieldText(matchday.opponent, "Avversario " + std::to_string(d % 10));
        matchday.venue = d % 2 == 0 ? 'C' : 'T';
        const int pointsFor = 600 + static_cast<int>(random() % 300),
                  pointsAgainst = 600 + static_cast<int>(random() % 300);
        setFieldText(matchday.pointsFor, std::to_string(pointsFor));
        setFieldText(matchday.pointsAgainst, std::to_string(pointsAgainst));
        matchday.goalsFor = static_cast<char>('0' + (pointsFor < 660 ? 0 : (pointsFor - 600) / 60));
        matchday.goalsAgainst =
            static_cast<char>('0' + (pointsAgainst < 660 ? 0 : (pointsAgainst - 600) / 60));
        setFieldText(matchday.formation, formations[d % 4]);
    }
}

void preparedSeason(int players) {
    static int prepared = -1;
    if (prepared != players) makeSeason(players);
    prepared = players;
}

// A stream that keeps nothing and counts what it is given.
class CountingBuffer : public std::streambuf {
  public:
    std::size_t bytes = 0;

  protected:
    std::streamsize xsputn(const char*, std::streamsize count) override {
        bytes += static_cast<std::size_t>(count);
        return count;
    }
    int_type overflow(int_type c) override {
        ++bytes;
        return c;
    }
};

void BM_seasonReport(benchmark::State& state) {
    preparedSeason(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        CountingBuffer buffer;
        std::ostream out(&buffer);
        benchmark::DoNotOptimize(seasonReport::writeSeasonReport(out, "BENCH.QDL"));
        bytes = buffer.bytes;
    }
    state.counters["page_bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_analysisText(benchmark::State& state) {
    preparedSeason(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(analysis::analysisLines(5));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_seasonReport)->Arg(25)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_analysisText)->Arg(25)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);
