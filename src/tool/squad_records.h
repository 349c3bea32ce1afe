// Squad players as the season command makes and checks them: a player record from the four values a
// user gives, the squad CSV (number,name,role,capped) read into records, and the rules every squad
// change keeps (a name no other player has).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"
#include "tool/problems.h"

// A player without marks: name blank-padded, list number right-aligned, role letter, "S" when capped.
PlayerRecord makePlayer(std::string_view cp437Name, std::string_view number, char role, bool capped);

bool isCapped(const PlayerRecord& player);  // quotaFlag "S"

// Reads the squad CSV at path into the squad of an empty league (the league is reset first); every
// problem goes to problems (file:line: what).
bool readSquadCsv(const std::string& path, char separator, Problems& problems);

// Index of another player than except (0 for none) whose name equals the given one without regard
// to case; 0 when none. Names are kept apart because lineups name players; list numbers may repeat
// (a squad has no limit, two characters do), and a number two players share finds neither.
int playerWithName(std::string_view cp437Name, int except);
