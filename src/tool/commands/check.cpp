// `check` lists what the program would show wrongly or refuse in a league file.
#include <iostream>
#include <memory>

#include "league/format/league_check.h"
#include "tool/io/season_file.h"
#include "tool/subcommands.h"

namespace {

int runCheck(const std::string& file) {
    Problems problems;
    SeasonFileFacts facts;
    // A file that cannot be read at all is a problem of the input, named once as every command names it.
    if (!loadSeason(file, problems, false, &facts)) return problems.report(std::cerr);
    const std::vector<std::string> findings = checkLeague(facts.size, facts.version);
    for (const std::string& finding : findings) std::cout << file << ": " << finding << "\n";
    if (findings.empty()) std::cout << file << ": nothing to report\n";
    return findings.empty() ? exitDone : exitRefused;
}

}  // namespace

void declareCheck(CLI::App& command, int& exitCode) {
    auto file = std::make_shared<std::string>();
    command.add_option("FILE", *file, "the league file")->required();
    command.footer(
        "Lists the old version, a length that is not a whole number of records, control characters in "
        "texts,\n"
        "points that are not whole tenths, goal digits that are not those of the points, formations other\n"
        "than the program's seven, lineup names of no squad player, players of the same name, roles other\n"
        "than P, D, C, A, and bonus or penalty bytes above 127. Exit status 1 when anything is listed.");
    command.callback([file, &exitCode] { exitCode = runCheck(*file); });
}
