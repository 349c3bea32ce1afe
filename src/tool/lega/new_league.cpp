// `lega new`: the folder of a league made from rose.csv, each team's league file holding its squad
// and its calendar, lega.toml naming them and the rulebook beside them.
#include <filesystem>
#include <iostream>

#include "disk/whole_files.h"
#include "league/lega/calendar.h"
#include "league/model/league.h"
#include "text/cp437.h"
#include "text/translate.h"
#include "tool/io/rulebook_toml.h"
#include "tool/io/season_file.h"
#include "tool/io/values.h"
#include "tool/lega/default_rulebook.h"
#include "tool/lega/league_folder.h"
#include "tool/lega/lega.h"
#include "tool/lega/rosters.h"

namespace lega {

namespace {

constexpr char homeVenue = 'C';
constexpr char awayVenue = 'F';
constexpr char restVenue = ' ';

// The matchday records of team in the one league: the opponent's name and the venue of each
// matchday of the calendar, "Riposo" on its rest.
void layOutCalendar(const std::vector<CalendarMatchday>& calendar, int team,
                    const std::vector<Roster>& rosters) {
    for (std::size_t day = 0; day < calendar.size(); ++day) {
        MatchdayRecord& record = league.matchdays[day + 1];
        TeamFixture fixture = fixtureOf(calendar[day], team);
        if (fixture.opponent == noTeam) {
            setFieldText(record.opponent, restName);
            record.venue = restVenue;
        } else {
            setFieldText(record.opponent, rosters[static_cast<std::size_t>(fixture.opponent)].name);
            record.venue = fixture.home ? homeVenue : awayVenue;
        }
    }
}

bool checkOptions(const NewOptions& options, std::string& rulebook, Problems& problems) {
    if (options.matchdays < firstMatchday || options.matchdays > lastMatchday)
        problems.add("--matchdays", tr("a season has 1 to 40 matchdays, not {1}", options.matchdays));
    std::error_code error;
    if (std::filesystem::exists(options.folder, error) && !options.force)
        problems.add(options.folder, tr("exists already; give --force to write the league into it"));
    else if (std::filesystem::exists(options.folder, error) &&
             !std::filesystem::is_directory(options.folder, error))
        problems.add(options.folder, tr("is no folder"));
    rulebook = defaultRulebookText;
    rules::Rulebook checked;
    if (!options.rules.empty() && !disk::readWholeText(options.rules, rulebook))
        problems.add(options.rules, tr("cannot be read"));
    else if (!options.rules.empty())
        parseRulebook(rulebook, options.rules, checked, problems);
    return !problems.any();
}

}  // namespace

int runNew(const NewOptions& options) {
    Problems problems;
    std::string rulebook;
    std::vector<Roster> rosters;
    bool good = checkOptions(options, rulebook, problems);
    good = readRosters(options.squads, options.separator, rosters, problems) && good;
    if (!good) return problems.report(std::cerr);

    LeagueFolder folder{options.folder, options.matchdays, {}};
    std::vector<std::string> names;
    names.reserve(rosters.size());
    for (const Roster& roster : rosters) names.push_back(roster.name);
    std::vector<std::string> files = teamFileNames(names);
    for (std::size_t team = 0; team < rosters.size(); ++team)
        folder.teams.push_back({names[team], files[team]});
    const auto calendar = roundRobinCalendar(static_cast<int>(rosters.size()), options.matchdays);

    std::error_code made;
    std::filesystem::create_directories(options.folder, made);
    if (made) {
        problems.add(options.folder, tr("cannot be made: {1}", made.message()));
        return problems.report(std::cerr);
    }
    for (std::size_t team = 0; team < rosters.size(); ++team) {
        resetLeague();
        league.squad.insert(league.squad.end(), rosters[team].players.begin(), rosters[team].players.end());
        layOutCalendar(calendar, static_cast<int>(team), rosters);
        if (!saveSeason(folder.pathOf(folder.teams[team]), problems)) return problems.report(std::cerr);
    }
    std::string error;
    if (!disk::writeFileSafely(folder.pathOf(rulebookToml), rulebook, error))
        problems.add(folder.pathOf(rulebookToml), error);
    if (!problems.any() && !disk::writeFileSafely(folder.pathOf(leagueToml), leagueTomlText(folder), error))
        problems.add(folder.pathOf(leagueToml), error);
    if (problems.any()) return problems.report(std::cerr);
    for (std::size_t team = 0; team < rosters.size(); ++team)
        std::cout << folder.teams[team].file << ": " << cp437::toUtf8(names[team]) << ", "
                  << rosters[team].players.size() << " players\n";
    std::cout << options.folder << ": " << rosters.size() << " teams, " << options.matchdays
              << " matchdays\n";
    return exitDone;
}

}  // namespace lega
