// `check` lists what the program would show wrongly or refuse in a league file, and the matchdays
// whose stored points no longer follow their lineup and marks under the league's rulebook.
#include <iostream>
#include <memory>

#include "league/format/league_check.h"
#include "league/model/league.h"
#include "league/model/named_players.h"
#include "league/rules/team_score.h"
#include "league/scoring/results.h"
#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/rulebook_toml.h"
#include "tool/io/season_file.h"
#include "tool/io/values.h"

namespace {

struct CheckOptions {
    std::string file;
    std::string rules;
};

// A played matchday whose lineup scores other points than those stored (marks changed since, say).
std::vector<int> playedMatchdays() {
    std::vector<int> played;
    for (int day = 1; day <= matchdayCount; ++day)
        if (isPlayed(day)) played.push_back(day);
    return played;
}

std::vector<std::string> stalePoints(const rules::Rulebook& rulebook, const std::vector<int>& played,
                                     const NamedPlayers& players) {
    std::vector<std::string> findings;
    for (int day : played) {
        const int stored = rules::storedPoints(day);
        const std::optional<int> now = rules::lineupTotal(day, rulebook, players);
        if (!now || *now == stored) continue;
        findings.push_back(
            tr("matchday {1} points for: {2} stored, but its lineup and marks score {3} under the "
               "rulebook; `score {1} --write` stores them",
               day, shownPoints(stored), shownPoints(*now)));
    }
    return findings;
}

int runCheck(const CheckOptions& options) {
    Problems problems;
    SeasonFileFacts facts;
    rules::Rulebook rulebook;
    // A file that cannot be read at all is a problem of the input, named once as every command names it.
    if (!loadRulebook(options.rules, options.file, rulebook, problems) ||
        !loadSeason(options.file, problems, false, &facts))
        return problems.report(std::cerr);
    // The players of every played lineup are found in the check's own pass over the squad.
    const std::vector<int> played = playedMatchdays();
    NamedPlayers players = NamedPlayers::ofLineups(played, NamedPlayers::Pass::later);
    std::vector<std::string> findings = checkLeague(facts.size, facts.version, &players);
    for (std::string& finding : stalePoints(rulebook, played, players))
        findings.push_back(std::move(finding));
    for (const std::string& finding : findings) std::cout << options.file << ": " << finding << "\n";
    if (findings.empty()) std::cout << options.file << ": " << tr("nothing to report") << "\n";
    return findings.empty() ? exitDone : exitRefused;
}

}  // namespace

void declareCheck(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<CheckOptions>();
    command.add_option("FILE", options->file, tr("the league file"))->required();
    command.add_option(
        "--rules", options->rules,
        tr("the rulebook, a TOML file; else regolamento.toml in the league file's folder, else the "
           "defaults"));
    command.footer(tr(
        "Lists the old version, a length that is not a whole number of records, control characters in "
        "texts,\n"
        "points that are not whole tenths, goal digits that are not those of the points, formations other\n"
        "than the program's seven, lineup names of no squad player, players of the same name, roles other\n"
        "than P, D, C, A, bonus or penalty bytes above 127, and played matchdays whose stored points are\n"
        "not what their lineup and marks score under the rulebook. Exit status 1 when anything is listed."));
    command.callback([options, &exitCode] { exitCode = runCheck(*options); });
}
