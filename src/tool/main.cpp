// vividav-league, the season command: everything happens in its command line.
#include "tool/cli.h"

int main(int argc, char** argv) {
    return runLeagueCommand(argc, argv);
}
