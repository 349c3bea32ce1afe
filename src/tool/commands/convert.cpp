// `convert` turns a league file of version 1.1 to 1.3 into version 1.4, as the program's load
// converts it, without asking.
#include <filesystem>
#include <iostream>
#include <memory>

#include "league/format/league_file.h"
#include "league/model/league.h"
#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/season_file.h"
#include "tool/io/season_lock.h"

namespace {

struct ConvertOptions {
    double wait = defaultLockWait;  // seconds for the league file's lock
    std::string old;
    std::string converted;  // empty: the old file itself
    bool force = false;
};

int runConvert(const ConvertOptions& options) {
    Problems problems;
    disk::FileLock lock;  // from the read to the rename
    if (!lockSeason(options.converted.empty() ? options.old : options.converted, options.wait, lock,
                    problems))
        return problems.report(std::cerr);
    SeasonFileFacts facts;
    if (!loadSeason(options.old, problems, false, &facts)) return problems.report(std::cerr);
    const std::string& target = options.converted.empty() ? options.old : options.converted;
    if (target != options.old && std::filesystem::exists(leagueFilePath(target)) && !options.force) {
        problems.add(target, tr("exists already; give --force to replace it"));
        return problems.report(std::cerr);
    }
    if (facts.version == leagueFileVersion && target == options.old) {
        std::cout << options.old << ": " << tr("already version 1.4; nothing to do") << "\n";
        return exitDone;
    }
    if (!saveSeason(target, problems)) return problems.report(std::cerr);
    std::cout << target << ": " << tr("version 1.4, {1} players", squadSize()) << "\n";
    return exitDone;
}

}  // namespace

void declareConvert(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<ConvertOptions>();
    command.add_option("OLD", options->old, tr("the league file of an old version"))->required();
    command.add_option("NEW", options->converted,
                       tr("where to write version 1.4 (default: over OLD, safely)"));
    command.add_flag("--force", options->force, tr("replace NEW when it exists"));
    addWaitOption(command, options->wait);
    command.footer(tr(
        "Matchdays 31 to 40 come out empty; a version 1.1 or 1.2 file gets the date \"  -  -    \", and a\n"
        "version 1.1 file blank bench slots 17 and 18, as the program's conversion gives."));
    command.callback([options, &exitCode] { exitCode = runConvert(*options); });
}
