// `report`: the HTML season report, written to a file by the safe save; it only reads the league file.
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>

#include "disk/output_buffer.h"
#include "league/model/league.h"
#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/rulebook_toml.h"
#include "tool/io/season_file.h"
#include "tool/season_report/season_report.h"

namespace {

struct ReportOptions {
    std::string file;
    std::string html;
    std::string rules;
    bool full = false;
};

// The page's title: the rulebook's team and league, "Atletico Brianza - Fantalega 2026-27", or the
// league file's name when it names neither.
std::string pageTitle(const rules::Rulebook& rulebook, const std::string& file) {
    std::string title = rulebook.teamName;
    if (!title.empty() && !rulebook.title.empty()) title += " - ";
    title += rulebook.title;
    return title.empty() ? std::filesystem::path(file).filename().string() : title;
}

// The page must never take the place of the league it is made from.
bool namesTheLeague(const std::string& page, const std::string& file) {
    std::error_code error;
    return std::filesystem::equivalent(page, file, error);
}

int runReport(const ReportOptions& options) {
    Problems problems;
    if (namesTheLeague(options.html, options.file))
        problems.add(options.html, tr("is the league file itself; the page needs a name of its own"));
    rules::Rulebook rulebook;
    if (!problems.any()) loadRulebook(options.rules, options.file, rulebook, problems);
    if (problems.any() || !loadSeason(options.file, problems, false)) return problems.report(std::cerr);
    league.playerMatchdays = rulebook.playerMatchdays;
    // The page goes to its file a piece at a time: a page of a huge squad is never whole in memory.
    const std::string title = pageTitle(rulebook, options.file);
    auto page = [&](disk::OutputBuffer& out) {
        disk::OutputStreamBuffer pieces(out);
        std::ostream stream(&pieces);
        seasonReport::writeSeasonReport(stream, title, options.full);
    };
    std::string buffer, error;
    if (!disk::writeFileInPieces(options.html, buffer, page, error, fileio::Links::followOwnOnly))
        problems.add(options.html, error);
    return problems.report(std::cerr);
}

}  // namespace

void declareReport(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<ReportOptions>();
    command.add_option("FILE", options->file, tr("the league file"))->required();
    command.add_option("--html", options->html, tr("the page to write, for example season.html"))->required();
    command.add_flag(
        "--full", options->full,
        tr("list every player of the squad, however many (past 300 the page lists the best and the most "
           "present and counts the rest)"));
    command.add_option("--rules", options->rules,
                       tr("the rulebook, a TOML file (its team, title and giornate_giocatore); else "
                          "regolamento.toml in the league file's folder, else the defaults"));
    command.footer(tr(
        "One self-contained HTML page in Italian (inline style sheet and SVG charts, no script, nothing "
        "fetched): the season's figures, the team's trend, the goal-scorer ranking, the squad and the "
        "analyses. Player figures count the rulebook's giornate_giocatore matchdays (30, as the program, "
        "unless it says otherwise). It prints on A4, a section a page. The page is written beside its name "
        "and renamed over "
        "it only when complete."));
    command.callback([options, &exitCode] { exitCode = runReport(*options); });
}
