// `matchday set` writes a matchday's record fields as the matchday entry stores them (texts cut or
// blank-padded, both goal digits derived from the points).
#include <iostream>
#include <memory>
#include <set>

#include "league/model/league.h"
#include "league/model/matchday_fields.h"
#include "league/model/squad_index.h"
#include "league/scoring/goals.h"
#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/season_file.h"
#include "tool/io/season_lock.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"

namespace {

struct MatchdayOptions {
    double wait = defaultLockWait;  // seconds for the league file's lock
    std::string file;
    int matchday = 0;
    std::optional<std::string> opponent;
    bool home = false;
    bool away = false;
    std::optional<std::string> pointsFor;
    std::optional<std::string> pointsAgainst;
    std::optional<std::string> date;
    std::optional<std::string> formation;
    bool force = false;  // a formation other than the seven
};

std::optional<int> optionPoints(const std::optional<std::string>& value, std::string_view what,
                                Problems& problems) {
    if (!value) return std::nullopt;
    std::string error;
    auto tenths = readPoints(*value, pointsLimit, what, error);
    if (!tenths) {
        problems.add("", error);
        return std::nullopt;
    }
    return tenths;
}

int runMatchdaySet(const MatchdayOptions& options) {
    Problems problems;
    disk::FileLock lock;  // from the read to the rename
    if (!lockSeason(options.file, options.wait, lock, problems)) return problems.report(std::cerr);
    std::string error;
    if (!matchdayInRange(options.matchday, error)) problems.add("", error);
    if (!loadSeason(options.file, problems, true)) return problems.report(std::cerr);
    auto opponent = optionText(options.opponent, opponentWidth, trLater("opponent"), problems);
    auto date = optionText(options.date, dateWidth, trLater("date"), problems);
    std::optional<std::string> formation;
    if (options.formation && !(formation = readFormation(*options.formation, options.force, error)))
        problems.add("", error);
    auto pointsFor = optionPoints(options.pointsFor, trLater("points for"), problems);
    if (pointsFor == 0)
        problems.add("", tr("points for 0 would mark the matchday as not played: the program counts a "
                            "matchday as played when its points are not 0"));
    auto pointsAgainst = optionPoints(options.pointsAgainst, trLater("points against"), problems);
    if (problems.any()) return problems.report(std::cerr);
    MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(options.matchday)];
    if (opponent) setFieldText(record.opponent, *opponent);
    if (options.home) record.venue = 'C';
    if (options.away) record.venue = 'T';
    if (pointsFor) setPoints(record.pointsFor, *pointsFor);
    if (pointsAgainst) setPoints(record.pointsAgainst, *pointsAgainst);
    if (date) setFieldText(record.matchDate, *date);
    if (formation) setFieldText(record.formation, *formation);
    deriveGoals(record);
    if (!saveSeason(options.file, problems)) return problems.report(std::cerr);
    std::cout << tr("matchday {1}: goals {2}-{3}", options.matchday, std::string(1, record.goalsFor),
                    std::string(1, record.goalsAgainst))
              << "\n";
    return exitDone;
}

}  // namespace

void declareMatchday(CLI::App& command, int& exitCode) {
    command.require_subcommand(1);
    auto options = std::make_shared<MatchdayOptions>();
    CLI::App* set =
        command.add_subcommand("set", tr("set fields of matchday N; the goal digits follow from the points "
                                         "as the matchday entry derives them"));
    set->add_option("FILE", options->file, tr("the league file"))->required();
    addWaitOption(*set, options->wait);
    set->add_option("N", options->matchday, tr("the matchday, 1 to 40"))->required();
    set->add_option("--opponent", options->opponent, tr("the opponent's name, at most 19 characters"));
    CLI::Option* home = set->add_flag("--home", options->home, tr("a home match (venue C)"));
    set->add_flag("--away", options->away, tr("an away match (venue T)"))->excludes(home);
    set->add_option("--for", options->pointsFor,
                    tr("the team's points, such as 72.5 (more than 0, at most 99.9)"));
    set->add_option("--against", options->pointsAgainst,
                    tr("the opponent's points, such as 65 (at most 99.9)"));
    set->add_option("--date", options->date, tr("the date, free text of at most 10 characters (dd-mm-yyyy)"));
    set->add_option("--formation", options->formation,
                    tr("the formation: 4 4 2, 4 3 3, 5 4 1, 5 3 2, 6 3 1, 3 4 3 or 3 5 2, also written 4-4-2 "
                       "or 442"));
    set->add_flag("--force", options->force, tr("store a formation other than the seven, as typed"));
    set->callback([options, &exitCode] { exitCode = runMatchdaySet(*options); });
}
