// The command line of vividav-league: the subcommands of the table under one CLI11 application, the
// usage errors (exit 2), --help and --version.
#pragma once

// Runs the command line; the exit code: 0 done, 1 refused input (nothing written), 2 usage.
int runLeagueCommand(int argc, char** argv);
