// The executable: its few arguments, then everything happens in the program's entry. --help and
// --version answer on standard output and touch no terminal; a league file named opens at start.
#include <CLI/CLI.hpp>
#include <string>

#include "text/cp437.h"
#include "vividav/vividav.h"

#ifndef VIVIDAV_VERSION
#define VIVIDAV_VERSION "1.4"
#endif

// CLI11 throws while the options are declared only for a wrongly declared option, which every run
// shows at once; parse errors are caught below.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App app{
        "vividav: the full-screen manager of one fantasy-football team's season, on an 80 x 25 terminal.\n"
        "Run it in the folder of a season. Without FILE it reopens the league file that Files.dat names;\n"
        "with FILE it opens that one instead, as the Carica command would, and Files.dat then names it.\n"
        "Seasons are made and changed from the command line with vividav-league.",
        "vividav"};
    app.set_version_flag("--version", "vividav " VIVIDAV_VERSION);
    std::string leagueFile;
    app.add_option("FILE", leagueFile, "the league file to open (.QDL is added when the name has no \".\")");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    vividav::openAtStart(cp437::fromUtf8(leagueFile));  // held, as a typed name is, in code page 437
    return vividav::runVividav();
}
