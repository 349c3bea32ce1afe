// vividav-league, the season command: everything happens in its command line, in the user's language.
#include <csignal>

#include "text/translate.h"
#include "tool/catalogue_folder.h"
#include "tool/cli.h"

int main(int argc, char** argv) {
    // A write past the file-size limit (ulimit -f) fails with EFBIG, which the save reports with exit 1,
    // instead of killing the command with its temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    language::setUp(catalogueFolder().c_str());
    return runLeagueCommand(argc, argv);
}
