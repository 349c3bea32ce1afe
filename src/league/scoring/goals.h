// Goals: those a player scored or conceded, and those a match score in points is worth, as a stored
// matchday holds them. Marks are in tenths; per-player figures read matchdays 1 to
// league.playerMatchdays (30 in the program).
#pragma once

#include <string>
#include <string_view>

#include "league/model/league.h"

double goalsScored(int player);                        // bonus / 30 per matchday, remainders dropped
double goalsConceded(int player);                      // penalty / 10 per matchday, remainders dropped
std::string goalsFromPoints(std::string_view points);  // "0" below 66 points .. "6" from 96
// Both goal digits of a matchday from its points texts, as a stored matchday holds them; the only
// figure here that changes what it is given.
void deriveGoals(MatchdayRecord& record);
