// `lega matchday`: every team of the league scored from one marks file. Each team's file is loaded
// in turn and kept in memory with its new marks, lineup and points; only when every team and every
// pairing is right is each file written, by the safe save.
#include <iostream>

#include "league/model/league.h"
#include "league/model/matchday_fields.h"
#include "league/model/record_text.h"
#include "league/rules/team_score.h"
#include "league/scoring/lineup_score.h"
#include "text/cp437.h"
#include "text/translate.h"
#include "tool/io/rulebook_toml.h"
#include "tool/io/season_file.h"
#include "tool/io/season_lock.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"
#include "tool/lega/league_results.h"
#include "tool/lega/lega.h"
#include "tool/lega/lineups_csv.h"
#include "tool/lega/matchday_marks.h"
#include "tool/lega/rosters.h"

namespace lega {

namespace {

struct TeamRun {
    std::string path;
    std::string name;  // UTF-8, for the messages
    League season;
    int opponent = -1;  // index in the league; -1 on a rest
    bool home = false;
    int total = 0;                     // tenths
    std::vector<std::string> takenBy;  // for each row of the marks file, the player it gave its marks to
};

// A published row is one footballer: two teams may take it only for players of the same name (a
// league whose squads share players); players of two names are two footballers, one of them wrong.
bool eachRowOnePlayer(const MatchdayOptions& options, const std::vector<MarksRow>& rows,
                      const std::vector<TeamRun>& runs, Problems& problems) {
    bool good = true;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TeamRun* first = nullptr;
        for (const TeamRun& run : runs) {
            if (r >= run.takenBy.size() || run.takenBy[r].empty()) continue;
            if (first == nullptr) {
                first = &run;
            } else if (!sameRecordName(first->takenBy[r], run.takenBy[r])) {
                problems.addAt(options.marks, rows[r].line,
                               tr("'{1}' is {2} of {3} and {4} of {5}; give the whole name or settle it in "
                                  "the rulebook's [nomi]",
                                  cp437::toUtf8(rows[r].name), cp437::toUtf8(first->takenBy[r]), first->name,
                                  cp437::toUtf8(run.takenBy[r]), run.name));
                good = false;
                break;
            }
        }
    }
    return good;
}

// The team's opponent on the matchday from its own record: a team of the league or the rest.
bool readFixture(const LeagueFolder& folder, int matchday, TeamRun& run, Problems& problems) {
    const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(matchday)];
    std::string opponent(record.opponent, sizeof record.opponent);
    run.home = record.venue == 'C' || record.venue == 'c';
    if (sameTeam(opponent, restName)) return true;
    for (std::size_t team = 0; team < folder.teams.size(); ++team)
        if (sameTeam(folder.teams[team].name, opponent)) run.opponent = static_cast<int>(team);
    if (run.opponent >= 0) return true;
    problems.add(run.path, "matchday " + std::to_string(matchday) + ": the opponent '" + shownText(opponent) +
                               "' is no team of the league");
    return false;
}

// Whether any starter's slot of the matchday names a player.
bool hasStarters(int matchday) {
    const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(matchday)];
    for (int slot = 1; slot <= 11; ++slot)  // slots 1 to 11; the bench follows
        if (!recordText(std::string_view(record.lineup[slot], lineupSlotWidth)).empty()) return true;
    return false;
}

// One team: its lineup, its marks and its points, in the one league; kept in run.season.
bool scoreTeam(const MatchdayOptions& options, const LeagueFolder& folder, const rules::Rulebook& rulebook,
               const std::vector<MarksRow>& rows, const std::optional<TeamLineup>& lineup, TeamRun& run,
               Problems& problems) {
    if (!loadSeason(run.path, problems, true)) return false;
    bool good = readFixture(folder, options.matchday, run, problems);
    if (lineup &&
        !setLineup(options.matchday, *lineup, options.lineups + ":" + std::to_string(lineup->line), problems))
        good = false;
    std::vector<MarkEntry> entries;
    if (!teamMarks(rows, rulebook, options.marks, run.name, entries, run.takenBy, problems)) good = false;
    if (!good) return false;
    for (std::size_t i = 1; i < league.squad.size(); ++i)
        league.squad[i].marks[options.matchday - 1] = entries[i];
    if (run.opponent < 0) {  // a rest: the marks of its players, no points
        run.season = league;
        return true;
    }
    if (!hasStarters(options.matchday)) {  // told once, not slot by slot
        problems.add(run.name, tr("matchday {1} has no lineup: set it with lineup set, or give them all with "
                                  "--lineups",
                                  options.matchday));
        return false;
    }
    ScoreBreakdown breakdown;
    std::vector<SlotProblem> lineupProblems;
    if (!workOutScore(options.matchday, rules::replacementRules(rulebook), breakdown, lineupProblems)) {
        for (const SlotProblem& problem : lineupProblems)
            problems.add(run.name, slotProblemText(options.matchday, problem));
        return false;
    }
    if (rules::fieldedMarks(breakdown).empty()) {  // the file of another matchday or league, say
        problems.add(run.name,
                     tr("no player of its lineup has a mark in {1}: is it the file of matchday {2}?",
                        options.marks, options.matchday));
        return false;
    }
    storeFielded(options.matchday, breakdown);
    run.total = rules::teamScore(options.matchday, breakdown, rulebook).total;  // modifier, home factor
    if (run.total == 0) {
        problems.add(run.name,
                     tr("its total is 0, which the full-screen program reads as a matchday not played"));
        return false;
    }
    if (run.total < 0 || run.total > pointsLimit) {
        problems.add(run.name, tr("the total {1} cannot be stored: the points of a matchday are 0 to {2}",
                                  shownPoints(run.total), shownPoints(pointsLimit)));
        return false;
    }
    run.season = league;
    return true;
}

// Both records of every pairing: each names the other, one at home; then each gets both points.
bool storePairings(int matchday, std::vector<TeamRun>& runs, Problems& problems) {
    bool good = true;
    for (std::size_t team = 0; team < runs.size(); ++team) {
        TeamRun& run = runs[team];
        if (run.opponent < 0) continue;
        const TeamRun& other = runs[static_cast<std::size_t>(run.opponent)];
        if (other.opponent != static_cast<int>(team) || other.home == run.home) {
            problems.add(tr("matchday {1}", matchday),
                         tr("the calendars of {1} and {2} disagree", run.name, other.name));
            good = false;
            continue;
        }
        MatchdayRecord& record = run.season.matchdays[static_cast<std::size_t>(matchday)];
        setPoints(record.pointsFor, run.total);
        setPoints(record.pointsAgainst, other.total);
        deriveGoals(record);
    }
    return good;
}

}  // namespace

int runMatchday(const MatchdayOptions& options) {
    Problems problems;
    LeagueFolder folder;
    if (!readLeagueFolder(options.folder, folder, problems)) return problems.report(std::cerr);
    if (options.matchday < firstMatchday || options.matchday > folder.matchdays)
        problems.add("",
                     tr("the league's matchdays are 1 to {1}, not {2}", folder.matchdays, options.matchday));
    rules::Rulebook rulebook;
    std::vector<MarksRow> rows;
    std::vector<std::optional<TeamLineup>> lineups(folder.teams.size());
    if (!loadRulebook("", folder.pathOf(folder.teams.front()), rulebook, problems) ||
        !readMarksRows(options.marks, options.separator, options.sheet, rulebook, rows, problems) ||
        (!options.lineups.empty() && !readLineupsCsv(options.lineups, folder, lineups, problems)) ||
        problems.any())
        return problems.report(std::cerr);

    std::vector<TeamRun> runs(folder.teams.size());
    // Every team's file is locked from its read to its rename, as every writing subcommand locks its own.
    std::vector<disk::FileLock> locks(folder.teams.size());
    for (std::size_t team = 0; team < folder.teams.size(); ++team)
        if (!lockSeason(folder.pathOf(folder.teams[team]), options.wait, locks[team], problems))
            return problems.report(std::cerr);
    bool good = true;
    for (std::size_t team = 0; team < folder.teams.size(); ++team) {
        runs[team].path = leagueFilePath(folder.pathOf(folder.teams[team]));
        runs[team].name = cp437::toUtf8(folder.teams[team].name);
        good = scoreTeam(options, folder, rulebook, rows, lineups[team], runs[team], problems) && good;
    }
    if (!good || !eachRowOnePlayer(options, rows, runs, problems) ||
        !storePairings(options.matchday, runs, problems))
        return problems.report(std::cerr);
    for (TeamRun& run : runs) {
        league = std::move(run.season);
        if (!saveSeason(run.path, problems)) return problems.report(std::cerr);
    }
    for (const TeamRun& run : runs) {
        std::cout << run.name << ": ";
        if (run.opponent < 0)
            std::cout << restName << "\n";
        else
            std::cout << pointsText(run.total) << " - "
                      << pointsText(runs[static_cast<std::size_t>(run.opponent)].total) << " "
                      << runs[static_cast<std::size_t>(run.opponent)].name
                      << (run.home ? " (casa)" : " (fuori)") << "\n";
    }
    return exitDone;
}

}  // namespace lega
