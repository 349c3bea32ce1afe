// `lineup set` writes a matchday's formation, its eleven starters or its seven bench players, each
// player checked against the squad; what it is not given stays as it was.
#include <iostream>
#include <memory>
#include <set>

#include "league/model/league.h"
#include "league/model/player_records.h"
#include "league/model/record_text.h"
#include "league/model/squad_index.h"
#include "league/rules/team_score.h"
#include "league/scoring/lineup_score.h"
#include "league/scoring/results.h"
#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/rulebook_toml.h"
#include "tool/io/season_file.h"
#include "tool/io/season_lock.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"

namespace {

constexpr int starterSlots = 11;
constexpr int benchSlots = 7;

struct LineupOptions {
    double wait = defaultLockWait;  // seconds for the league file's lock
    std::string file;
    int matchday = 0;
    std::optional<std::string> formation;
    std::optional<std::vector<std::string>> starters;  // given or not
    std::optional<std::vector<std::string>> bench;     // given; "" alone empties the bench
    bool force = false;                                // a formation other than the seven
};

// The squad players a list of names or numbers stands for, each once in the whole lineup.
std::vector<int> lineupPlayers(const std::vector<std::string>& typed, std::string_view part, int matchday,
                               const SquadIndex& index, std::set<int>& taken, Problems& problems) {
    std::vector<int> players;
    for (std::size_t k = 0; k < typed.size(); ++k) {
        std::string where = tr("{1} {2}", tr(std::string(part).c_str()), k + 1);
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
        if (index.nameShared(player)) {
            const std::string name = playerName(league.squad[static_cast<std::size_t>(player)]);
            problems.add(where,
                         tr("{1}: a lineup slot holds his name, and the program takes the first "
                            "player of it; give one of them a name of his own (squad edit NUMBER --name)",
                            sharedNameText(name, index.sameName(player))));
            continue;
        }
        if (const PlayerRecord& record = league.squad[static_cast<std::size_t>(player)];
            !availableOn(record, matchday)) {
            problems.add(where, tr("'{1}' was sold after matchday {2}", typed[k], soldAfter(record)));
            continue;
        }
        if (!taken.insert(player).second) {
            problems.add(where, tr("'{1}' is in the lineup twice", typed[k]));
            continue;
        }
        players.push_back(player);
    }
    return players;
}

// The players the kept slots first..last name, so that a new part of the lineup does not repeat one.
void keptPlayers(const MatchdayRecord& record, int first, int last, const SquadIndex& index,
                 std::set<int>& taken) {
    for (int slot = first; slot <= last; ++slot)
        if (int player = index.byName(std::string_view(record.lineup[slot], lineupSlotWidth)))
            taken.insert(player);
}

// Points that followed the lineup before and not after: the note that says so, else nothing.
std::string stalePointsNote(const LineupOptions& options, std::optional<int> before,
                            std::optional<int> after) {
    const int stored = rules::storedPoints(options.matchday);
    if (!before || *before != stored || after == before) return "";
    const std::string command =
        "vividav-league score " + options.file + " " + std::to_string(options.matchday) + " --write";
    if (!after)
        return tr("note: the stored points of matchday {1}, {2}, no longer follow its lineup, which cannot "
                  "be "
                  "scored as it is; `{3}` stores its points again",
                  options.matchday, shownTenths(stored), command) +
               "\n";
    return tr("note: the stored points of matchday {1}, {2}, no longer follow its lineup, which now scores "
              "{3}; `{4}` stores its points again",
              options.matchday, shownTenths(stored), shownTenths(*after), command) +
           "\n";
}

void setSlots(MatchdayRecord& record, int first, const std::vector<int>& players, int count) {
    for (int k = 0; k < count; ++k) {
        int player = static_cast<std::size_t>(k) < players.size() ? players[static_cast<std::size_t>(k)] : 0;
        setFieldText(
            record.lineup[first + k],
            player == 0 ? std::string() : playerName(league.squad[static_cast<std::size_t>(player)]));
    }
}

int runLineupSet(const LineupOptions& options) {
    Problems problems;
    if (!options.formation && !options.starters && !options.bench) {
        std::cerr << tr("give --formation, --starters or --bench: what is not given stays as it is") << "\n";
        return exitUsage;
    }
    disk::FileLock lock;  // from the read to the rename
    if (!lockSeason(options.file, options.wait, lock, problems)) return problems.report(std::cerr);
    std::string error;
    if (!matchdayInRange(options.matchday, error)) problems.add("", error);
    if (!loadSeason(options.file, problems, true)) return problems.report(std::cerr);
    if (problems.any()) return problems.report(std::cerr);
    std::optional<std::string> formation;
    if (options.formation) {
        formation = readFormation(*options.formation, options.force, error);
        if (!formation) problems.add("", error);
    }
    if (options.starters && options.starters->size() != starterSlots)
        problems.add("", tr("the lineup needs 11 starters, not {1}", options.starters->size()));
    if (options.bench && options.bench->size() > benchSlots)
        problems.add("", tr("the bench holds at most 7 players, not {1}", options.bench->size()));
    MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(options.matchday)];
    SquadIndex index;
    std::set<int> taken;
    if (!options.starters) keptPlayers(record, 1, starterSlots, index, taken);
    if (!options.bench) keptPlayers(record, starterSlots + 1, lineupSlots - 1, index, taken);
    std::vector<int> starters, bench;
    if (options.starters)
        starters =
            lineupPlayers(*options.starters, trLater("starter"), options.matchday, index, taken, problems);
    if (options.bench)
        bench = lineupPlayers(*options.bench, trLater("bench"), options.matchday, index, taken, problems);
    if (problems.any()) return problems.report(std::cerr);
    rules::Rulebook rulebook;
    Problems rulebookProblems;  // a wrong rulebook only keeps the note on the points back
    const bool scored =
        isPlayed(options.matchday) && loadRulebook("", options.file, rulebook, rulebookProblems);
    const std::optional<int> before = scored ? rules::lineupTotal(options.matchday, rulebook) : std::nullopt;
    if (formation) setFieldText(record.formation, *formation);
    if (options.starters) setSlots(record, 1, starters, starterSlots);
    if (options.bench) setSlots(record, starterSlots + 1, bench, benchSlots);
    const std::optional<int> after = scored ? rules::lineupTotal(options.matchday, rulebook) : std::nullopt;
    if (!saveSeason(options.file, problems)) return problems.report(std::cerr);
    std::string players;
    if (options.starters && options.bench)
        players = tr("11 starters and {1} on the bench", bench.size());
    else if (options.starters)
        players = tr("11 starters");
    else if (options.bench)
        players = tr("{1} on the bench", bench.size());
    std::string told = formation ? tr("formation {1}", *formation) : players;
    if (formation && !players.empty()) told += ", " + players;
    std::cout << tr("matchday {1}: {2}", options.matchday, told) << "\n"
              << (scored ? stalePointsNote(options, before, after) : "");
    return exitDone;
}

}  // namespace

void declareLineup(CLI::App& command, int& exitCode) {
    command.require_subcommand(1);
    auto options = std::make_shared<LineupOptions>();
    CLI::App* set = command.add_subcommand(
        "set", tr("set the formation, the starters or the bench of matchday N; what is not given stays"));
    set->add_option("FILE", options->file, tr("the league file"))->required();
    addWaitOption(*set, options->wait);
    set->add_option("N", options->matchday, tr("the matchday, 1 to 40"))->required();
    set->add_option("--formation", options->formation,
                    tr("the formation: 4 4 2, 4 3 3, 5 4 1, 5 3 2, 6 3 1, 3 4 3 or 3 5 2, also written 4-4-2 "
                       "or 442"));
    set->add_flag("--force", options->force, tr("store a formation other than the seven, as typed"));
    auto starters = std::make_shared<std::vector<std::string>>();
    auto bench = std::make_shared<std::vector<std::string>>();
    CLI::Option* startersOption =
        set->add_option("--starters", *starters,
                        tr("the eleven starters in slot order, by name or list number, separated by commas"))
            ->delimiter(',');
    CLI::Option* benchOption =
        set->add_option("--bench", *bench,
                        tr("up to seven bench players in bench order, separated by commas (\"\" empties it)"))
            ->delimiter(',');
    set->footer(
        tr("The bench stays as it is without --bench, the starters without --starters. When the matchday's\n"
           "stored points followed its lineup and no longer do, a note says so (`score N --write` stores "
           "them)."));
    set->callback([=, &exitCode] {
        if (startersOption->count() > 0) options->starters = *starters;
        if (benchOption->count() > 0)
            options->bench = *bench == std::vector<std::string>{""} ? std::vector<std::string>() : *bench;
        exitCode = runLineupSet(*options);
    });
}
