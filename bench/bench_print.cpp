// F12 of the two large reports of a squad of 1,000,000 players of a season as played, the squad list
// and the goal-scorer ranking, through the printer channel to a stand-in spooler that reads and
// discards what it is given; beside the yardstick, the same spooler alone, started as the channel
// starts it and on a pipe of the same size, given the same bytes at once. Reports and channel
// together are to stay within 1.5 times the spooler alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "league/model/league.h"
#include "league/reports/list_reports.h"
#include "league/reports/stats_reports.h"
#include "league/scoring/ranking.h"
#include "platform/printer.h"
#include "support/script_console.h"
#include "text/cp437.h"
#include "vividav/reports/reports.h"

extern char** environ;

namespace {

constexpr int squadPlayers = 1'000'000;
constexpr int matchdaysPlayed = 18;

// A folder holding an `lp` that reads its input and discards it, first on PATH while it lives.
class StandInSpooler {
  public:
    StandInSpooler() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vividav-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        folder_ = pattern;
        const std::string lp = (folder_ / "lp").string();
        std::ofstream(lp) << "#!/bin/sh\nexec cat >/dev/null\n";
        ::chmod(lp.c_str(), 0755);
        const char* path = std::getenv("PATH");
        ::setenv("PATH", (folder_.string() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    }
    ~StandInSpooler() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

  private:
    std::filesystem::path folder_;
};

// The user and system time the process spends from its making to report(), a milliseconds a round
// each as counters: the report's own work against the kernel's handing of bytes to the pipe.
class CpuTimes {
  public:
    CpuTimes() { ::getrusage(RUSAGE_SELF, &start_); }
    void report(benchmark::State& state) const {
        rusage end{};
        ::getrusage(RUSAGE_SELF, &end);
        const double rounds = static_cast<double>(state.iterations());
        state.counters["user_ms"] = milliseconds(start_.ru_utime, end.ru_utime) / rounds;
        state.counters["sys_ms"] = milliseconds(start_.ru_stime, end.ru_stime) / rounds;
    }

  private:
    static double milliseconds(timeval from, timeval to) {
        return static_cast<double>(to.tv_sec - from.tv_sec) * 1e3 +
               static_cast<double>(to.tv_usec - from.tv_usec) / 1e3;
    }
    rusage start_{};
};

// Names, numbers, roles, one player in ten capped, marks on matchdays 1 to 18 with bonus now and then.
void playSeason() {
    static bool played = false;
    if (played) return;
    played = true;
    resetLeague();
    league.printerDevice = "lpt1:";
    league.squad.resize(squadPlayers + 1);
    for (int p = 1; p <= squadPlayers; ++p) {
        PlayerRecord& player = league.squad[static_cast<std::size_t>(p)];
        setFieldText(player.name, "Giocatore " + std::to_string(p));
        setFieldText(player.number, std::to_string(p % 99 + 1));
        player.quotaFlag = p % 10 == 0 ? 'S' : ' ';
        player.role = "PDCA"[p % 4];
        for (int k = 0; k < matchdaysPlayed; ++k)
            player.marks[k] = makeMarkEntry(40 + (p + k) % 45, (p + k) % 3 == 0, (p * k) % 7 == 0 ? 30 : 0,
                                            k % 5 == 0 ? 5 : 0);
    }
}

const std::vector<int>& goalOrder() {
    playSeason();
    static const std::vector<int> order = rankPlayers(RankCriterion::byGoals);
    return order;
}

// What the spooler is given for a report: its lines with their line ends, as UTF-8.
struct CollectingSink : ReportSink {
    std::string bytes;
    void line(std::string_view text) override { bytes += cp437::toUtf8Text(std::string(text) + "\r\n"); }
};

template <typename Print>
void runPrint(benchmark::State& state, Print print) {
    StandInSpooler spooler;
    playSeason();
    const CpuTimes times;
    for (auto _ : state) {
        platform::ScriptConsole console;  // answers the message a failed report would show
        console.withoutPointer().key("\r");
        print();
        if (console.finished()) state.SkipWithError("the report failed");  // the message took the key
    }
    times.report(state);
}

void BM_PrintSquadList(benchmark::State& state) {
    runPrint(state, vividav::reports::printSquadList);
}

void BM_PrintGoalRanking(benchmark::State& state) {
    goalOrder();
    runPrint(state, [] { vividav::reports::printGoalRanking(goalOrder()); });
}

// Starts `lp` from PATH with no shell between, as the channel does, on a pipe of the channel's size,
// writes all of bytes in one blocking write and waits for it; false when any step fails.
bool spoolAlone(std::string_view bytes) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    ::fcntl(fds[1], F_SETPIPE_SZ, platform::spoolerPipeBytes);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    char lp[] = "lp";
    char* argv[] = {lp, nullptr};
    pid_t pid = -1;
    const bool started = ::posix_spawnp(&pid, lp, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    bool written = started;
    while (written && !bytes.empty()) {
        const ssize_t count = ::write(fds[1], bytes.data(), bytes.size());
        written = count > 0;
        if (written) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    ::close(fds[1]);
    int status = 0;
    if (started && ::waitpid(pid, &status, 0) != pid) return false;
    return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The yardstick: the same spooler given the report's bytes at once.
void BM_SpoolerAlone(benchmark::State& state) {
    StandInSpooler spooler;
    playSeason();
    CollectingSink sink;
    if (state.range(0) == 0)
        writeSquadListReport(sink);
    else
        writeGoalRankingReport(sink, goalOrder());
    const CpuTimes times;
    for (auto _ : state)
        if (!spoolAlone(sink.bytes)) state.SkipWithError("the spooler failed");
    times.report(state);
    state.SetLabel(state.range(0) == 0 ? "squad list" : "goal ranking");
    state.counters["report_MB"] = static_cast<double>(sink.bytes.size()) / 1e6;
}

}  // namespace

BENCHMARK(BM_PrintSquadList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintGoalRanking)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpoolerAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
