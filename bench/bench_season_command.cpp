// vividav-league's reading subcommands and the JSON import on a league of 1,000,000 players of a
// season as played (marks on matchdays 1 to 18, those matchdays with an opponent, points and a
// lineup), beside their yardsticks: the league file and its JSON read once into a kept buffer, and
// the league file's bytes written and flushed (dd conv=fsync). Goals: check, analyse, score, export
// and report within 5 times a read of the league, their writes within 3 times dd, the import of
// the JSON within 3 times a read of it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league/format/league_file.h"
#include "league/model/league.h"
#include "tool/cli.h"

namespace {

constexpr int squadPlayers = 1'000'000;
constexpr int matchdaysPlayed = 18;

// Runs the command line with its standard output and error thrown away.
int runCommand(std::vector<std::string> words) {
    words.insert(words.begin(), "vividav-league");
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    const int savedOut = ::dup(STDOUT_FILENO);
    const int savedErr = ::dup(STDERR_FILENO);
    const int discard = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(discard, STDOUT_FILENO);
    ::dup2(discard, STDERR_FILENO);
    const int code = runLeagueCommand(static_cast<int>(words.size()), argv.data());
    std::fflush(stdout);
    ::dup2(savedOut, STDOUT_FILENO);
    ::dup2(savedErr, STDERR_FILENO);
    for (const int fd : {savedOut, savedErr, discard}) ::close(fd);
    return code;
}

// Matchdays 1 to 18 played with the first eighteen players in the lineup; every player named,
// numbered, of a role, one in ten capped, with marks on every played matchday.
void playSeason() {
    resetLeague();
    league.squad.resize(squadPlayers + 1);
    for (int p = 1; p <= squadPlayers; ++p) {
        PlayerRecord& player = league.squad[static_cast<std::size_t>(p)];
        setFieldText(player.name, "Giocatore " + std::to_string(p));
        setFieldText(player.number, std::to_string(p % 99 + 1));
        player.quotaFlag = p % 10 == 0 ? 'S' : ' ';
        player.role = "PDDDDCCCCAA"[p % 11];
        for (int k = 0; k < matchdaysPlayed; ++k)
            player.marks[k] = makeMarkEntry(40 + (p + k) % 45, (p + k) % 3 == 0, (p * k) % 7 == 0 ? 30 : 0,
                                            k % 5 == 0 ? 5 : 0);
    }
    for (int k = 1; k <= matchdaysPlayed; ++k) {
        MatchdayRecord& matchday = league.matchdays[static_cast<std::size_t>(k)];
        setFieldText(matchday.opponent, "Avversario " + std::to_string(k));
        matchday.venue = k % 2 ? 'C' : 'T';
        setFieldText(matchday.pointsFor, std::to_string(600 + k * 7));
        setFieldText(matchday.pointsAgainst, std::to_string(650 - k * 3));
        matchday.goalsFor = static_cast<char>('0' + (600 + k * 7 - 600) / 60);
        matchday.goalsAgainst = '0';
        setFieldText(matchday.matchDate, "14-09-2026");
        setFieldText(matchday.formation, "4 4 2");
        for (int slot = 1; slot < lineupSlots; ++slot)
            setFieldText(matchday.lineup[slot], "Giocatore " + std::to_string(slot));
    }
}

// A folder of its own with the league file of the season and its JSON, made once.
class PlayedSeason {
  public:
    PlayedSeason() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vividav-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        folder_ = pattern;
        playSeason();
        const std::vector<unsigned char> file = encodeLeague(league);
        writeAll(path("BIG.QDL"), file.data(), file.size());
        resetLeague();
        runCommand({"export", path("BIG.QDL"), "--format", "json", "--out", path("json")});
    }
    ~PlayedSeason() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    std::string path(const char* name) const { return (folder_ / name).string(); }

  private:
    static void writeAll(const std::string& name, const unsigned char* bytes, std::size_t size) {
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (std::size_t done = 0; fd >= 0 && done < size;) {
            const ssize_t put = ::write(fd, bytes + done, size - done);
            if (put <= 0) break;
            done += static_cast<std::size_t>(put);
        }
        ::close(fd);
    }
    std::filesystem::path folder_;
};

PlayedSeason& season() {
    static PlayedSeason played;
    return played;
}

std::size_t sizeOf(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<std::size_t>(size);
}

// The peak resident memory of the process so far, in MB.
double peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void runEach(benchmark::State& state, const std::vector<std::string>& words) {
    season();
    for (auto _ : state)
        if (runCommand(words) > 1) state.SkipWithError("the command failed");
    state.counters["peak_MB"] = peakMegabytes();
}

// Yardstick: a file read whole into a buffer that is already there (the bytes of `cat`).
void BM_ReadOnce(benchmark::State& state) {
    const std::string path = season().path(state.range(0) == 0 ? "BIG.QDL" : "json/season.json");
    std::vector<char> bytes(sizeOf(path));
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t got = 0;
        for (ssize_t n = 1; n > 0 && got < bytes.size(); got += static_cast<std::size_t>(n))
            n = std::max<ssize_t>(::read(fd, bytes.data() + got, bytes.size() - got), 0);
        ::close(fd);
        benchmark::DoNotOptimize(got);
    }
    state.SetLabel(state.range(0) == 0 ? "league file" : "season.json");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// What a benchmark wrote is removed once it is measured: where the temporary folder is memory (a
// tmpfs, as on CI) each output of a million players would otherwise stay there to the end.
void removeOutput(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// Yardstick of a write: the league file's bytes written to a new file and flushed (dd conv=fsync).
void BM_WriteAndFlushOnce(benchmark::State& state) {
    const std::string out = season().path("dd.out");
    std::vector<char> bytes(sizeOf(season().path("BIG.QDL")), 'x');
    for (auto _ : state) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    removeOutput(out);
}

void BM_Check(benchmark::State& state) {
    runEach(state, {"check", season().path("BIG.QDL")});
}

void BM_Analyse(benchmark::State& state) {
    runEach(state, {"analyse", season().path("BIG.QDL")});
}

void BM_Score(benchmark::State& state) {
    runEach(state, {"score", season().path("BIG.QDL"), "5"});
}

// The bytes of the files in a folder, for a rate beside the flushed write's.
std::size_t folderBytes(const std::string& folder) {
    std::size_t bytes = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        bytes += sizeOf(entry.path().string());
    return bytes;
}

void BM_ExportCsv(benchmark::State& state) {
    runEach(state, {"export", season().path("BIG.QDL"), "--out", season().path("csv")});
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * folderBytes(season().path("csv"))));
    removeOutput(season().path("csv"));
}

void BM_ExportJson(benchmark::State& state) {
    runEach(state, {"export", season().path("BIG.QDL"), "--format", "json", "--out", season().path("json2")});
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * folderBytes(season().path("json2"))));
    removeOutput(season().path("json2"));
}

void BM_ReportHtml(benchmark::State& state) {
    runEach(state, {"report", season().path("BIG.QDL"), "--html", season().path("page.html")});
    removeOutput(season().path("page.html"));
}

// The peak resident memory of one more run of the command, in a child process of its own, in MB: the
// process's own peak is its set-up's, which holds the league and its JSON at once. The child starts
// with what this process holds then, which the figure includes.
double commandPeakMegabytes(const std::vector<std::string>& words) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) ::_exit(runCommand(words));
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ImportJson(benchmark::State& state) {
    const std::vector<std::string> words{"import", season().path("json/season.json"),
                                         season().path("IMPORTED.QDL"), "--force"};
    runEach(state, words);
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * sizeOf(season().path("json/season.json"))));
    state.counters["command_peak_MB"] = commandPeakMegabytes(words);
    removeOutput(season().path("IMPORTED.QDL"));
}

}  // namespace

BENCHMARK(BM_ReadOnce)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteAndFlushOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analyse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Score)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportHtml)->Unit(benchmark::kMillisecond);
// Last: its peak_MB is the process's, which the others' would otherwise reach.
BENCHMARK(BM_ImportJson)->Unit(benchmark::kMillisecond);
