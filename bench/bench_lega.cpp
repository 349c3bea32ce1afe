// vividav-league lega on a league of 20 teams of 25 players: a matchday scored from one published
// file of 600 rows (the league's 500 players and 100 of other clubs), and the table over 38 played
// matchdays. Each is to stay well under a second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tool/cli.h"

namespace {

constexpr int teams = 20;
constexpr int playersPerTeam = 25;
constexpr int otherPlayers = 100;
constexpr int matchdays = 38;

// Runs the command with its standard output kept out of the benchmark's report.
int runCommand(std::vector<std::string> words) {
    words.insert(words.begin(), "vividav-league");
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::ostringstream discarded;
    std::streambuf* out = std::cout.rdbuf(discarded.rdbuf());
    int code = runLeagueCommand(static_cast<int>(words.size()), argv.data());
    std::cout.rdbuf(out);
    return code;
}

std::string playerName(int team, int k) {
    return "S" + std::to_string(team) + " Giocatore" + std::to_string(k);
}

// Roles of a team's 25 players: 3 goalkeepers, 8 defenders, 8 midfielders, 6 forwards; the lineup
// is a 4 4 2 of the first of each and the bench the next seven.
char roleOf(int k) {
    return k < 3 ? 'P' : k < 11 ? 'D' : k < 19 ? 'C' : 'A';
}

class BenchLeague {
  public:
    BenchLeague() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vividav-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        folder_ = pattern;
        std::string rose = "team,number,name,role,capped\n";
        std::string lineups = "team,formation,starters,bench\n";
        for (int team = 1; team <= teams; ++team) {
            for (int k = 0; k < playersPerTeam; ++k)
                rose += "Squadra " + std::to_string(team) + "," + std::to_string(k + 1) + "," +
                        playerName(team, k) + "," + roleOf(k) + ",no\n";
            const int starters[] = {0, 3, 4, 5, 6, 11, 12, 13, 14, 19, 20};
            const int bench[] = {1, 7, 8, 15, 16, 21, 22};
            lineups += "Squadra " + std::to_string(team) + ",4 4 2,";
            for (int k : starters) lineups += (k ? "|" : "") + playerName(team, k);
            lineups += ",";
            for (int k : bench) lineups += (k != 1 ? "|" : "") + playerName(team, k);
            lineups += "\n";
        }
        std::ofstream(path("rose.csv")) << rose;
        std::ofstream(path("formazioni.csv")) << lineups;
        for (int day = 1; day <= 2; ++day)
            std::ofstream(path("voti" + std::to_string(day) + ".csv")) << marks(day);
        runCommand({"lega", "new", path("L"), "--squads", path("rose.csv"), "--matchdays",
                    std::to_string(matchdays)});
        for (int day = 1; day <= matchdays; ++day)
            runCommand({"lega", "matchday", path("L"), std::to_string(day), "--marks",
                        path("voti" + std::to_string(day % 2 + 1) + ".csv"), "--lineups",
                        path("formazioni.csv")});
    }
    ~BenchLeague() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

  private:
    // A published file: title rows, a block a club with its header, players in capitals, s.v., events.
    static std::string marks(int seed) {
        const std::string header = "Cod.;Ruolo;Nome;Voto;Gf;Gs;Rp;Rs;Rf;Au;Amm;Esp;Ass\n";
        std::string csv = "Voti della giornata\n\n";
        int code = 0;
        for (int team = 1; team <= teams; ++team) {
            csv += "CLUB " + std::to_string(team) + "\n" + header;
            for (int k = 0; k < playersPerTeam; ++k, ++code) {
                std::string vote = (k + seed) % 9 == 0 ? "s.v." : std::to_string(5 + (k + seed) % 3) + ",5";
                csv += std::to_string(code) + ";" + roleOf(k) + ";" + playerName(team, k) + ";" + vote + ";" +
                       ((k + team) % 7 == 0 ? "1" : "0") + ";0;0;0;0;0;" + ((k + seed) % 5 == 0 ? "1" : "0") +
                       ";0;" + ((k + team + seed) % 6 == 0 ? "1" : "0") + "\n";
            }
        }
        csv += "ALTRI\n" + header;
        for (int k = 0; k < otherPlayers; ++k)
            csv +=
                std::to_string(code++) + ";C;ALTRO CALCIATORE" + std::to_string(k) + ";6;0;0;0;0;0;0;0;0;0\n";
        return csv;
    }
    std::filesystem::path folder_;
};

BenchLeague& benchLeague() {
    static BenchLeague league;
    return league;
}

// Two published files in turn, so that every run changes every team's file.
void BM_LegaMatchday(benchmark::State& state) {
    BenchLeague& league = benchLeague();
    int run = 0;
    for (auto _ : state) {
        const std::string marks = league.path("voti" + std::to_string(run++ % 2 + 1) + ".csv");
        if (runCommand({"lega", "matchday", league.path("L"), "1", "--marks", marks, "--lineups",
                        league.path("formazioni.csv")}) != 0)
            state.SkipWithError("lega matchday failed");
    }
}
BENCHMARK(BM_LegaMatchday)->Unit(benchmark::kMillisecond);

void BM_LegaTable(benchmark::State& state) {
    BenchLeague& league = benchLeague();
    for (auto _ : state) {
        if (runCommand({"lega", "table", league.path("L")}) != 0) state.SkipWithError("lega table failed");
    }
}
BENCHMARK(BM_LegaTable)->Unit(benchmark::kMillisecond);

void BM_LegaTablePages(benchmark::State& state) {
    BenchLeague& league = benchLeague();
    for (auto _ : state) {
        if (runCommand({"lega", "table", league.path("L"), "--html", league.path("lega.html")}) != 0)
            state.SkipWithError("lega table --html failed");
    }
}
BENCHMARK(BM_LegaTablePages)->Unit(benchmark::kMillisecond);

}  // namespace
