// The season as CSV tables for a spreadsheet: the squad (the columns `new` reads), the matchdays,
// the lineups and the marks (the columns `marks import` reads). With the separator ";" points are
// written with the Italian decimal comma. And the other way: the squad CSV read into a new season.
#pragma once

#include <string>
#include <vector>

#include "disk/output_buffer.h"
#include "league/model/league.h"
#include "tool/io/problems.h"

// Each table written into out a row at a time (a boundary after each player or matchday), or made
// as one text.
void squadCsv(char separator, disk::OutputBuffer& out);
std::string squadCsv(char separator);
void matchdaysCsv(char separator, disk::OutputBuffer& out);
std::string matchdaysCsv(char separator);
void lineupsCsv(char separator, disk::OutputBuffer& out);
std::string lineupsCsv(char separator);
// Every mark entry of matchdays 1 to 40 with a byte that is not 0. A player is named by his name
// when no other player has it, else by his list number when that is his alone.
void marksCsv(char separator, disk::OutputBuffer& out);
std::string marksCsv(char separator);

// Reads the squad CSV at path into the squad of an empty league (the league is reset first); every
// problem goes to problems (file:line: what), two names too alike to be told apart among them. A
// character of a name outside code page 437 is stored as its closest letters, told in notes, unless
// strict.
bool readSquadCsv(const std::string& path, char separator, bool strict, std::vector<std::string>& notes,
                  Problems& problems);

// Why player's name may not stand beside other's (a squad player, on otherLine of the squad CSV when
// above 0): one published name could mean either.
std::string tooAlikeText(const PlayerRecord& player, long otherLine, int other);
