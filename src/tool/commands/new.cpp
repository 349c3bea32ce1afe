// `new`: a season made from a squad CSV, with 40 empty matchdays.
#include <filesystem>
#include <iostream>
#include <memory>

#include "disk/input_file.h"
#include "league/model/league.h"
#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/csv_table.h"
#include "tool/io/season_csv.h"
#include "tool/io/season_file.h"
#include "tool/io/season_lock.h"

namespace {

struct NewOptions {
    double wait = defaultLockWait;  // seconds for the league file's lock
    std::string file;
    std::string squadCsv;
    std::string separator = ",";
    bool force = false;
    bool strict = false;
};

int runNew(const NewOptions& options) {
    Problems problems;
    disk::FileLock lock;  // from the read to the rename
    if (!lockSeason(options.file, options.wait, lock, problems)) return problems.report(std::cerr);
    if (disk::sameFile(options.squadCsv, leagueFilePath(options.file))) {
        problems.add(options.file,
                     tr("is the squad CSV being read; the league file needs a name of its own"));
        return problems.report(std::cerr);
    }
    if (std::filesystem::exists(leagueFilePath(options.file)) && !options.force) {
        problems.add(options.file, tr("exists already; give --force to replace it"));
        return problems.report(std::cerr);
    }
    std::vector<std::string> notes;
    if (!readSquadCsv(options.squadCsv, *readSeparator(options.separator), options.strict, notes, problems))
        return problems.report(std::cerr);
    if (!saveSeason(options.file, problems)) return problems.report(std::cerr);
    std::cout << options.file << ": " << tr("{1} players, 40 empty matchdays", squadSize()) << "\n";
    for (const std::string& note : notes) std::cout << note << "\n";
    return exitDone;
}

}  // namespace

void declareNew(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<NewOptions>();
    command.add_option("FILE", options->file, tr("the league file to create (version 1.4)"))->required();
    command
        .add_option("--squad", options->squadCsv,
                    tr("the squad CSV: a header row, then the columns number,name,role,capped "
                       "(role P, D, C or A; capped yes or no)"))
        ->required();
    addSeparatorOption(command, options->separator);
    command.add_flag("--force", options->force, tr("replace FILE when it exists"));
    addWaitOption(command, options->wait);
    addStrictOption(command, options->strict);
    command.callback([options, &exitCode] { exitCode = runNew(*options); });
}
