// vividav-league on a squad of 1,000,000 players: `new` from the squad CSV, `marks import` of one mark
// for every player, and `export` of the whole season as CSV and as JSON. Each is to stay under 2 s.
// And a matchday's published xlsx of 600 rows against the same rows as the command's own CSV: the
// xlsx within 2x of the CSV.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/spreadsheet_files.h"
#include "tool/cli.h"

namespace {

constexpr int squadPlayers = 1'000'000;

int runCommand(std::vector<std::string> words) {
    words.insert(words.begin(), "vividav-league");
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return runLeagueCommand(static_cast<int>(words.size()), argv.data());
}

// A folder of its own holding the squad CSV, a league of that squad with a mark for every player on
// matchday 1, and two marks CSVs of matchday 1 that differ in every row.
class BigSeason {
  public:
    BigSeason() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vividav-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        folder_ = pattern;
        std::string squad = "number,name,role,capped\n";
        std::string marks = "matchday,player,mark,bonus,penalty,fielded\n";
        std::string otherMarks = marks;
        static constexpr char roles[] = "PDCA";
        for (int i = 1; i <= squadPlayers; ++i) {
            std::string name = "Giocatore " + std::to_string(i);
            squad += std::to_string(i % 99 + 1) + "," + name + "," + roles[i % 4] + "," +
                     (i % 10 ? "no" : "yes") + "\n";
            marks += "1," + name + "," + std::to_string(4 + i % 5) + "." + std::to_string(i % 10) + "," +
                     std::to_string(i % 3 * 3) + ",0.5," + (i % 2 ? "yes" : "no") + "\n";
            otherMarks += "1," + name + ",6,1,0," + (i % 2 ? "no" : "yes") + "\n";
        }
        std::ofstream(path("squad.csv")) << squad;
        std::ofstream(path("marks.csv")) << marks;
        std::ofstream(path("other-marks.csv")) << otherMarks;
        runCommand({"new", path("BIG.QDL"), "--squad", path("squad.csv")});
        runCommand({"marks", "import", path("BIG.QDL"), path("marks.csv")});
        writePublishedRows();
    }
    ~BigSeason() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    std::string path(const char* name) const { return (folder_ / name).string(); }

  private:
    // 600 players spread over the squad, named as a published table names them (in capitals; one in
    // ten by his number and initial, "5017 G."), twice: each import changes every row the other set.
    // The published xlsx of each with its events, and the command's own CSV of the same rows with the
    // bonus and penalty the default rulebook gives those events.
    void writePublishedRows() {
        constexpr int rows = 600;
        for (int set = 0; set < 2; ++set) {
            sheetfile::Rows sheet{{"Voti Serie A"}, {"Cod.", "Ruolo", "Nome", "Voto", "Gf", "Amm", "Ass"}};
            std::string own = "player,mark,bonus,penalty\n";
            for (int r = 0; r < rows; ++r) {
                int player = 1 + r * (squadPlayers / rows) + set;
                std::string name =
                    r % 10 == 0 ? std::to_string(player) + " G." : "GIOCATORE " + std::to_string(player);
                int goals = (r + set) % 3 == 0 ? 1 : 0;
                int cards = (r + set) % 4 == 0 ? 1 : 0;
                std::string vote = std::to_string(5 + (r + set) % 3) + ".5";
                sheet.push_back({sheetfile::number(std::to_string(r).c_str()), "C", name,
                                 sheetfile::number(vote.c_str()), sheetfile::number(goals ? "1" : "0"),
                                 sheetfile::number(cards ? "1" : "0"), sheetfile::number("0")});
                own += name + "," + vote + "," + (goals ? "3" : "0") + "," + (cards ? "0.5" : "0") + "\n";
            }
            std::ofstream(path(set ? "published-b.xlsx" : "published-a.xlsx"), std::ios::binary)
                << sheetfile::xlsxOf({{"Giornata 1", sheet}});
            std::ofstream(path(set ? "own-b.csv" : "own-a.csv")) << own;
        }
    }

    std::filesystem::path folder_;
};

BigSeason& bigSeason() {
    static BigSeason season;
    return season;
}

void BM_NewFromSquadCsv(benchmark::State& state) {
    BigSeason& season = bigSeason();
    for (auto _ : state) {
        if (runCommand({"new", season.path("NEW.QDL"), "--squad", season.path("squad.csv"), "--force"}) != 0)
            state.SkipWithError("new failed");
    }
}
BENCHMARK(BM_NewFromSquadCsv)->Unit(benchmark::kMillisecond);

// Two CSVs in turn, so that every import changes every player's entry and writes the file.
void BM_MarksImport(benchmark::State& state) {
    BigSeason& season = bigSeason();
    bool other = true;
    for (auto _ : state) {
        const char* marks = other ? "other-marks.csv" : "marks.csv";
        other = !other;
        if (runCommand({"marks", "import", season.path("BIG.QDL"), season.path(marks)}) != 0)
            state.SkipWithError("marks import failed");
    }
}
BENCHMARK(BM_MarksImport)->Unit(benchmark::kMillisecond);

// A published xlsx (range 1) or the command's own CSV of the same 600 rows (range 0), each import
// changing the marks of the other's set.
void BM_MatchdayImport(benchmark::State& state) {
    BigSeason& season = bigSeason();
    const bool published = state.range(0) == 1;
    bool other = true;
    for (auto _ : state) {
        const char* file = published ? (other ? "published-b.xlsx" : "published-a.xlsx")
                                     : (other ? "own-b.csv" : "own-a.csv");
        other = !other;
        if (runCommand({"marks", "import", season.path("BIG.QDL"), season.path(file), "--matchday", "2"}) !=
            0)
            state.SkipWithError("marks import failed");
    }
    state.SetLabel(published ? "published xlsx, 600 rows" : "own CSV, 600 rows");
}
BENCHMARK(BM_MatchdayImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State& state) {
    BigSeason& season = bigSeason();
    const char* format = state.range(0) == 0 ? "csv" : "json";
    for (auto _ : state) {
        if (runCommand({"export", season.path("BIG.QDL"), "--format", format, "--out", season.path("out")}) !=
            0)
            state.SkipWithError("export failed");
    }
    state.SetLabel(format);
}
BENCHMARK(BM_Export)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
