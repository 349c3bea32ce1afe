// Loading and saving league files of 100,000 and 1,000,000 players of a season as played, beside the
// plain read and the copy of the same file that they are measured against, and the memory a loaded
// league holds. A load in a loop is a later Carica; the first Carica and the start-up's load are apart.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "file/leaguefile.h"
#include "league/model/league.h"

namespace {

constexpr int matchdaysPlayed = 18;

// A season as played: matchdays 1 to 18 with an opponent, points and a lineup, and every player
// with a name, a number, a role and a mark on each of them.
void playSeason(int players) {
    static constexpr char roles[] = "PDCA";
    league.squad.resize(players + 1);
    for (int p = 1; p <= players; ++p) {
        PlayerRecord& player = league.squad[p];
        setFieldText(player.name, "Giocatore " + std::to_string(p));
        setFieldText(player.number, std::to_string(p % 99 + 1));
        player.quotaFlag = p % 10 == 0 ? 'S' : ' ';
        player.role = roles[p % 4];
        for (int k = 0; k < matchdaysPlayed; ++k)
            player.marks[k] =
                makeMarkEntry(40 + (p + k) % 45, (p + k) % 3 == 0, (p * k) % 4 * 10, k % 7 == 0 ? 5 : 0);
    }
    for (int k = 1; k <= matchdaysPlayed; ++k) {
        MatchdayRecord& matchday = league.matchdays[k];
        setFieldText(matchday.opponent, "Avversario " + std::to_string(k));
        matchday.venue = k % 2 ? 'C' : 'T';
        setFieldText(matchday.pointsFor, std::to_string(600 + k * 7));
        setFieldText(matchday.pointsAgainst, std::to_string(650 - k * 3));
        setFieldText(matchday.formation, "4 4 2");
        for (int slot = 1; slot < lineupSlots; ++slot)
            setFieldText(matchday.lineup[slot], "Giocatore " + std::to_string(slot));
    }
}

// A folder of its own holding one league file of the given number of players.
class LeagueFolder {
  public:
    explicit LeagueFolder(int players) {
        char pattern[] = "/tmp/vividav-bench-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        path = folder_ + "/BENCH.QDL";
        resetLeague();
        playSeason(players);
        int errorNumber = 0;
        file::writeLeagueFile(path, errorNumber);
        fileBytes = std::filesystem::file_size(path);
        resetLeague();
    }
    ~LeagueFolder() {
        resetLeague();
        std::filesystem::remove_all(folder_);
    }
    std::string path;
    std::size_t fileBytes = 0;

  private:
    std::string folder_;
};

// A later Carica: a load of the league that replaces the same league loaded before.
void BM_LoadLeague(benchmark::State& state) {
    LeagueFolder files(static_cast<int>(state.range(0)));
    std::string first = files.path;
    file::loadLeagueFile(first);
    for (auto _ : state) {
        std::string name = files.path;
        file::loadLeagueFile(name);
        benchmark::DoNotOptimize(league.squad.data());
    }
    if (squadSize() != state.range(0)) state.SkipWithError("the league did not load");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.fileBytes));
}

// The first Carica after the start-up: the start-up's load of the same league into fresh storage
// (not timed), then the load that replaces it while its squad is held.
void BM_FirstCarica(benchmark::State& state) {
    LeagueFolder files(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        resetLeague();
        std::string startUp = files.path;
        file::loadLeagueFile(startUp);
        state.ResumeTiming();
        std::string name = files.path;
        file::loadLeagueFile(name);
        benchmark::DoNotOptimize(league.squad.data());
    }
    if (squadSize() != state.range(0)) state.SkipWithError("the league did not load");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.fileBytes));
}

// The start-up's load: an empty league's first load, into fresh storage.
void BM_StartUpLoad(benchmark::State& state) {
    LeagueFolder files(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        resetLeague();
        state.ResumeTiming();
        std::string name = files.path;
        file::loadLeagueFile(name);
        benchmark::DoNotOptimize(league.squad.data());
    }
    if (squadSize() != state.range(0)) state.SkipWithError("the league did not load");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.fileBytes));
}

void BM_SaveLeague(benchmark::State& state) {
    LeagueFolder files(static_cast<int>(state.range(0)));
    std::string name = files.path;
    file::loadLeagueFile(name);
    for (auto _ : state) file::saveLeagueFile(name);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.fileBytes));
}

// A save of a season of 25 players in a folder that also holds the given number of other files, all
// of which the save's look for temporaries left by dead saves passes over.
void BM_SaveLeagueAmongOtherFiles(benchmark::State& state) {
    LeagueFolder files(25);
    const std::string folder = std::filesystem::path(files.path).parent_path().string();
    for (int i = 0; i < state.range(0); ++i) {
        const std::string other = folder + "/OTHER" + std::to_string(i) + ".QDL";
        if (std::FILE* file = std::fopen(other.c_str(), "w")) std::fclose(file);
    }
    std::string name = files.path;
    file::loadLeagueFile(name);
    for (auto _ : state) file::saveLeagueFile(name);
    state.counters["files"] = static_cast<double>(state.range(0));
}

// The yardstick: the file read whole into memory and written whole to a new file; with flush = 1 the
// copy is also flushed to disk, as every save is.
void BM_CopyFile(benchmark::State& state) {
    LeagueFolder files(static_cast<int>(state.range(0)));
    const bool flush = state.range(1) != 0;
    const std::string copy = files.path + ".copy";
    for (auto _ : state) {
        std::vector<char> bytes(files.fileBytes);
        int in = ::open(files.path.c_str(), O_RDONLY);
        ssize_t got = ::read(in, bytes.data(), bytes.size());
        ::close(in);
        int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ssize_t put = ::write(out, bytes.data(), static_cast<std::size_t>(got));
        if (flush) ::fsync(out);
        ::close(out);
        benchmark::DoNotOptimize(put);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.fileBytes));
}

// The yardstick of a load: the file read whole into fresh memory.
void BM_ReadFile(benchmark::State& state) {
    LeagueFolder files(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<char> bytes(files.fileBytes);
        int in = ::open(files.path.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(in, bytes.data(), bytes.size()));
        ::close(in);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.fileBytes));
}

// The yardstick of the "cat": the file read whole into a buffer that is already there, so that
// only the copy out of the page cache is measured.
void BM_ReadFileIntoKeptBuffer(benchmark::State& state) {
    LeagueFolder files(static_cast<int>(state.range(0)));
    std::vector<char> bytes(files.fileBytes);
    for (auto _ : state) {
        int in = ::open(files.path.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(in, bytes.data(), bytes.size()));
        ::close(in);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.fileBytes));
}

std::size_t heapInUse() {
    struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The heap a loaded league holds, as a multiple of its file's size (goal: under 1.2).
void BM_MemoryAfterLoad(benchmark::State& state) {
    LeagueFolder files(static_cast<int>(state.range(0)));
    double held = 0;
    for (auto _ : state) {
        resetLeague();
        league.squad.shrink_to_fit();
        const std::size_t before = heapInUse();
        std::string name = files.path;
        file::loadLeagueFile(name);
        held = static_cast<double>(heapInUse() - before);
    }
    state.counters["held_per_file_byte"] = held / static_cast<double>(files.fileBytes);
    state.counters["held_MB"] = held / 1e6;
    state.counters["file_MB"] = static_cast<double>(files.fileBytes) / 1e6;
}

}  // namespace

BENCHMARK(BM_LoadLeague)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstCarica)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpLoad)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLeague)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLeagueAmongOtherFiles)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFile)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileIntoKeptBuffer)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFile)
    ->Args({100000, 0})
    ->Args({1000000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryAfterLoad)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
