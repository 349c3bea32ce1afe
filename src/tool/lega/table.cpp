// `lega table`: the standings over the played matchdays, as aligned text or CSV on standard output,
// and the league's page with each team's season page beside it.
#include <filesystem>
#include <iostream>

#include "disk/whole_files.h"
#include "league/model/league.h"
#include "league/rules/rulebook.h"
#include "text/cp437.h"
#include "text/text_case.h"
#include "text/translate.h"
#include "tool/io/rulebook_toml.h"
#include "tool/io/season_file.h"
#include "tool/lega/league_page.h"
#include "tool/lega/league_results.h"
#include "tool/lega/lega.h"
#include "tool/lega/table_texts.h"
#include "tool/season_report/season_report.h"

namespace lega {

namespace {

// Each team's season page: its league file's name with .html.
std::vector<std::string> teamPageNames(const LeagueFolder& folder) {
    std::vector<std::string> pages;
    for (const LeagueTeam& team : folder.teams)
        pages.push_back(std::filesystem::path(team.file).replace_extension(".html").string());
    return pages;
}

bool checkPage(const std::string& page, const LeagueFolder& folder, const std::vector<std::string>& pages,
               Problems& problems) {
    std::error_code error;
    const std::filesystem::path beside = std::filesystem::path(page).parent_path();
    if (!beside.empty() && !std::filesystem::is_directory(beside, error)) {
        problems.add(page, tr("its folder {1} does not exist", beside.string()));
        return false;
    }
    const std::string name = std::filesystem::path(page).filename().string();
    for (std::size_t team = 0; team < folder.teams.size(); ++team) {
        bool isLeague = std::filesystem::equivalent(page, folder.pathOf(folder.teams[team]), error);
        if (isLeague || textcase::equalIgnoringCase(name, pages[team])) {
            problems.add(
                page, isLeague ? tr("is a team's league file; the page needs a name of its own")
                               : tr("is the name of a team's season page; give the league's page another"));
            return false;
        }
    }
    return true;
}

// "Team - title" with the rulebook's title, the team's name alone without one.
std::string withTitle(const std::string& name, const rules::Rulebook& rulebook) {
    return rulebook.title.empty() ? name : name + " - " + rulebook.title;
}

// The league's page at page, and beside it the season page of every team, each loaded in turn and
// made as report makes it under the league's rulebook (its title and giornate_giocatore).
bool writePages(const std::string& page, const LeagueResults& results, Problems& problems) {
    const LeagueFolder& folder = results.folder;
    std::vector<std::string> pages = teamPageNames(folder);
    if (!checkPage(page, folder, pages, problems)) return false;
    rules::Rulebook rulebook;
    if (!loadRulebook("", folder.pathOf(folder.teams.front()), rulebook, problems)) return false;
    const std::filesystem::path beside = std::filesystem::path(page).parent_path();
    std::string error;
    for (std::size_t team = 0; team < folder.teams.size(); ++team) {
        if (!loadSeason(leagueFilePath(folder.pathOf(folder.teams[team])), problems, false)) return false;
        league.playerMatchdays = rulebook.playerMatchdays;
        const std::string html =
            seasonReport::seasonReportHtml(withTitle(cp437::toUtf8(folder.teams[team].name), rulebook));
        const std::string path = (beside / pages[team]).string();
        if (!disk::writeFileSafely(path, html, error)) {
            problems.add(path, error);
            return false;
        }
    }
    std::string title =
        rulebook.title.empty() ? std::filesystem::path(folder.folder).filename().string() : rulebook.title;
    if (title.empty()) title = std::filesystem::path(folder.folder).parent_path().filename().string();
    const std::string html = leaguePageHtml(results, pages, title);
    if (!disk::writeFileSafely(page, html, error)) problems.add(page, error);
    return !problems.any();
}

}  // namespace

int runTable(const TableOptions& options) {
    Problems problems;
    LeagueResults results;
    if (!readLeagueResults(options.folder, results, problems)) return problems.report(std::cerr);
    for (const std::string& line : disagreements(results)) std::cerr << tr("warning: {1}", line) << "\n";
    const auto names = results.names();
    const auto rows = standings(names, results.playedMatches(), results.folder.matchdays);
    std::cout << (options.csv ? standingsCsv(rows, names) : standingsText(rows, names));
    if (!options.html.empty() && !writePages(options.html, results, problems))
        return problems.report(std::cerr);
    return exitDone;
}

}  // namespace lega
