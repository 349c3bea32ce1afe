// Squad players as they are made and checked: a player record from the four values a user gives, and
// the rule every squad change keeps (a name no other player has).
#pragma once

#include <string_view>

#include "league/model/league.h"

// A player without marks: name blank-padded, list number right-aligned, role letter, "S" when capped.
PlayerRecord makePlayer(std::string_view cp437Name, std::string_view number, char role, bool capped);

bool isCapped(const PlayerRecord& player);  // quotaFlag "S"

// Index of another player than except (0 for none) whose name equals the given one without regard
// to case; 0 when none. Names are kept apart because lineups name players; list numbers may repeat
// (a squad has no limit, two characters do), and a number two players share finds neither.
int playerWithName(std::string_view cp437Name, int except);
