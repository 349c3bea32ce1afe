// `report` and `analyse`: the HTML season report written to a file by the safe save, and the
// analyses as aligned text on standard output. Both only read the league file.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "league/league.h"
#include "league/scoring.h"
#include "text/cp437.h"
#include "tool/analysis/analysis.h"
#include "tool/season_file.h"
#include "tool/season_report/season_report.h"
#include "tool/subcommands.h"
#include "tool/values.h"

namespace {

struct ReportOptions {
    std::string file;
    std::string html;
};

// The page must never take the place of the league it is made from.
bool namesTheLeague(const std::string& page, const std::string& file) {
    std::error_code error;
    return std::filesystem::equivalent(page, file, error);
}

int runReport(const ReportOptions& options) {
    Problems problems;
    if (namesTheLeague(options.html, options.file))
        problems.add(options.html, "is the league file itself; the page needs a name of its own");
    if (problems.any() || !loadSeason(options.file, problems, false)) return problems.report(std::cerr);
    const std::string page =
        seasonReport::seasonReportHtml(std::filesystem::path(options.file).filename().string());
    std::string error;
    if (!writeFileSafely(options.html, page.data(), page.size(), error)) problems.add(options.html, error);
    return problems.report(std::cerr);
}

struct AnalyseOptions {
    std::string file;
    std::optional<int> matchday;
};

int runAnalyse(const AnalyseOptions& options) {
    Problems problems;
    std::string error;
    if (options.matchday && !matchdayInRange(*options.matchday, error)) problems.add("", error);
    if (problems.any() || !loadSeason(options.file, problems, false)) return problems.report(std::cerr);
    if (options.matchday && !isPlayed(*options.matchday)) {
        problems.add("",
                     "matchday " + std::to_string(*options.matchday) + " is not played (its points are 0)");
        return problems.report(std::cerr);
    }
    league.averageMode = -1;  // points are mark + bonus - penalty, whatever the program shows
    for (const std::string& line : analysis::analysisLines(options.matchday.value_or(0)))
        std::cout << cp437::toUtf8(line) << '\n';
    return exitDone;
}

}  // namespace

void declareReport(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<ReportOptions>();
    command.add_option("FILE", options->file, "the league file")->required();
    command.add_option("--html", options->html, "the page to write, for example season.html")->required();
    command.footer(
        "One self-contained HTML page in Italian (inline style sheet and SVG charts, no script, nothing "
        "fetched): the season's figures, the team's trend, the goal-scorer ranking, the squad and the "
        "analyses. It prints on A4, a section a page. The page is written beside its name and renamed over "
        "it only when complete.");
    command.callback([options, &exitCode] { exitCode = runReport(*options); });
}

void declareAnalyse(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<AnalyseOptions>();
    command.add_option("FILE", options->file, "the league file")->required();
    command.add_option("--matchday", options->matchday,
                       "also list that played matchday's two elevens player by player, 1 to 40");
    command.footer(
        "Points left on the bench (the best eleven of the formation played against the players fielded), "
        "the record against each opponent at home and away with the last five, and the averages by "
        "role, as aligned text in Italian.");
    command.callback([options, &exitCode] { exitCode = runAnalyse(*options); });
}
