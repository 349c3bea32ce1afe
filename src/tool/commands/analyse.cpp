// `analyse`: the analyses as aligned text on standard output; it only reads the league file.
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "league/model/league.h"
#include "league/scoring/results.h"
#include "text/cp437.h"
#include "text/translate.h"
#include "tool/analysis/analysis.h"
#include "tool/commands/subcommands.h"
#include "tool/io/rulebook_toml.h"
#include "tool/io/season_file.h"
#include "tool/io/values.h"

namespace {

struct AnalyseOptions {
    std::string file;
    std::string rules;
    std::optional<int> matchday;
};

int runAnalyse(const AnalyseOptions& options) {
    Problems problems;
    std::string error;
    if (options.matchday && !matchdayInRange(*options.matchday, error)) problems.add("", error);
    rules::Rulebook rulebook;
    if (!problems.any()) loadRulebook(options.rules, options.file, rulebook, problems);
    if (problems.any() || !loadSeason(options.file, problems, false)) return problems.report(std::cerr);
    league.playerMatchdays = rulebook.playerMatchdays;
    if (options.matchday && !isPlayed(*options.matchday)) {
        problems.add("", tr("matchday {1} is not played (its points are 0)", *options.matchday));
        return problems.report(std::cerr);
    }
    league.averageMode = -1;  // points are mark + bonus - penalty, whatever the program shows
    const std::vector<std::string> lines = analysis::analysisLines(options.matchday.value_or(0));
    std::string text;  // the whole output, written at once
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() * 3 + 1;  // a glyph is at most 3 bytes of UTF-8
    text.reserve(size);
    for (const std::string& line : lines) text.append(cp437::toUtf8(line)).push_back('\n');
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    return exitDone;
}

}  // namespace

void declareAnalyse(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<AnalyseOptions>();
    command.add_option("FILE", options->file, tr("the league file"))->required();
    command.add_option("--matchday", options->matchday,
                       tr("also list that played matchday's two elevens player by player, 1 to 40"));
    command.add_option(
        "--rules", options->rules,
        tr("the rulebook, a TOML file (its giornate_giocatore); else regolamento.toml in the league "
           "file's folder, else the defaults"));
    command.footer(
        tr("Points left on the bench (the best eleven of the formation played against the players fielded), "
           "the record against each opponent at home and away with the last five, and the averages by "
           "role, as aligned text in Italian."));
    command.callback([options, &exitCode] { exitCode = runAnalyse(*options); });
}
