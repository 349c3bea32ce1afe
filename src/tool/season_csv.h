// The season as CSV tables for a spreadsheet: the squad (the columns `new` reads), the matchdays,
// the lineups and the marks (the columns `marks import` reads). With the separator ";" points are
// written with the Italian decimal comma.
#pragma once

#include <string>

std::string squadCsv(char separator);
std::string matchdaysCsv(char separator);
std::string lineupsCsv(char separator);
// Every mark entry of matchdays 1 to 40 with a byte that is not 0. A player is named by his name
// when no other player has it, else by his list number when that is his alone.
std::string marksCsv(char separator);
