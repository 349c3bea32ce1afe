// `lineup set` writes a matchday's formation and the eleven starters and seven bench players, each
// one checked against the squad.
#include <iostream>
#include <memory>
#include <set>

#include "league/model/league.h"
#include "league/model/squad_index.h"
#include "tool/io/season_file.h"
#include "tool/io/season_lock.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"
#include "tool/subcommands.h"

namespace {

constexpr int starterSlots = 11;
constexpr int benchSlots = 7;

struct LineupOptions {
    double wait = defaultLockWait;  // seconds for the league file's lock
    std::string file;
    int matchday = 0;
    std::optional<std::string> formation;
    std::vector<std::string> starters;
    std::vector<std::string> bench;
};

// The squad players a list of names or numbers stands for, each once in the whole lineup.
std::vector<int> lineupPlayers(const std::vector<std::string>& typed, std::string_view part,
                               const SquadIndex& index, std::set<int>& taken, Problems& problems) {
    std::vector<int> players;
    for (std::size_t k = 0; k < typed.size(); ++k) {
        std::string where = std::string(part) + " " + std::to_string(k + 1);
        std::string bytes;
        std::string error;
        if (!cp437FromUtf8(typed[k], bytes, error)) {
            problems.add(where, error);
            continue;
        }
        int player = index.find(bytes, error);
        if (player == 0) {
            problems.add(where, error);
            continue;
        }
        if (!taken.insert(player).second) {
            problems.add(where, "'" + typed[k] + "' is in the lineup twice");
            continue;
        }
        players.push_back(player);
    }
    return players;
}

int runLineupSet(const LineupOptions& options) {
    Problems problems;
    disk::FileLock lock;  // from the read to the rename
    if (!lockSeason(options.file, options.wait, lock, problems)) return problems.report(std::cerr);
    std::string error;
    if (!matchdayInRange(options.matchday, error)) problems.add("", error);
    if (!loadSeason(options.file, problems, true)) return problems.report(std::cerr);
    auto formation = optionText(options.formation, formationWidth, "formation", problems);
    if (options.starters.size() != starterSlots)
        problems.add("", "the lineup needs 11 starters, not " + std::to_string(options.starters.size()));
    if (options.bench.size() > benchSlots)
        problems.add("", "the bench holds at most 7 players, not " + std::to_string(options.bench.size()));
    SquadIndex index;
    std::set<int> taken;
    std::vector<int> starters = lineupPlayers(options.starters, "starter", index, taken, problems);
    std::vector<int> bench = lineupPlayers(options.bench, "bench", index, taken, problems);
    if (problems.any()) return problems.report(std::cerr);
    MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(options.matchday)];
    if (formation) setFieldText(record.formation, *formation);
    for (int slot = 1; slot < lineupSlots; ++slot) {
        std::size_t k = static_cast<std::size_t>(slot);
        int player = slot <= starterSlots
                         ? starters[k - 1]
                         : (k - starterSlots - 1 < bench.size() ? bench[k - starterSlots - 1] : 0);
        setFieldText(record.lineup[slot], player == 0
                                              ? std::string()
                                              : playerName(league.squad[static_cast<std::size_t>(player)]));
    }
    if (!saveSeason(options.file, problems)) return problems.report(std::cerr);
    std::cout << "matchday " << options.matchday << ": lineup of " << starters.size() << " starters and "
              << bench.size() << " on the bench\n";
    return exitDone;
}

}  // namespace

void declareLineup(CLI::App& command, int& exitCode) {
    command.require_subcommand(1);
    auto options = std::make_shared<LineupOptions>();
    CLI::App* set = command.add_subcommand("set", "set the formation and the lineup of matchday N");
    set->add_option("FILE", options->file, "the league file")->required();
    addWaitOption(*set, options->wait);
    set->add_option("N", options->matchday, "the matchday, 1 to 40")->required();
    set->add_option("--formation", options->formation, "the formation, such as \"4 4 2\"");
    set->add_option("--starters", options->starters,
                    "the eleven starters in slot order, by name or list number, separated by commas")
        ->required()
        ->delimiter(',');
    set->add_option("--bench", options->bench,
                    "up to seven bench players in bench order, separated by commas")
        ->delimiter(',');
    set->callback([options, &exitCode] { exitCode = runLineupSet(*options); });
}
