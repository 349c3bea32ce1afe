// A season read back from the folder of CSV tables that `export` writes: squad.csv, matchdays.csv,
// lineups.csv and marks.csv, into the one league.
#pragma once

#include <string>

#include "tool/io/problems.h"

// Whether folder is a folder holding any of export's four tables (then it is read as the season's
// tables, and told of those it lacks; any other folder is no season).
bool isSeasonCsvFolder(const std::string& folder);

// Reads the four tables of folder into the league (reset first); every problem goes to problems
// (file:line: what), and then the league is unspecified. The squad comes back as it was listed,
// names that repeat included (their marks are named by list number); a matchday that the tables
// leave empty stays all NUL bytes, as a new season has it, and the fields of one they fill are
// written as the season command writes them, so that a season the command made comes back byte
// for byte. Mark entries after matchday 40 (a sale) are not in the tables and come back 0.
bool readSeasonCsvFolder(const std::string& folder, char separator, Problems& problems);
