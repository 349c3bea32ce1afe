// The application: one CLI11 command for each entry of the subcommand table.
#include "tool/cli.h"

#include <iostream>

#include "text/translate.h"
#include "tool/cli_language.h"
#include "tool/commands/subcommands.h"
#include "tool/io/problems.h"

#ifndef VIVIDAV_VERSION
#define VIVIDAV_VERSION "1.4"
#endif

int runLeagueCommand(int argc, char** argv) {
    CLI::App app{
        tr("vividav-league: the season command of vividav. It creates a season's league file from a squad,\n"
           "makes transfers, sets matchdays and lineups, imports marks, works out the team's score, exports "
           "and\n"
           "imports the season (CSV, lossless JSON), checks and converts league files and prints any "
           "report.\n"
           "Every writing subcommand checks all of its input first and writes nothing when any of it is "
           "wrong.\n"
           "Exit status: 0 done, 1 input refused (every problem is listed), 2 wrong command line."),
        "vividav-league"};
    translateCommandLine(app);
    app.set_version_flag("--version", "vividav-league " VIVIDAV_VERSION,
                         tr("Display program version information and exit"));
    app.require_subcommand(1);
    app.fallthrough(false);
    int exitCode = exitDone;
    for (const SubcommandEntry& entry : subcommandTable()) {
        CLI::App* command = app.add_subcommand(std::string(entry.name), tr(entry.summary));
        entry.declare(*command, exitCode);
    }
    translateGroups(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        int code = app.exit(error);
        return code == 0 ? exitDone : exitUsage;
    }
    return exitCode;
}
