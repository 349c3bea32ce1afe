// A matchday's points as the matchday entry stores them: the points text (the goal digits then follow
// with the season library's deriveGoals).
#pragma once

#include <string>

#include "league/model/league.h"
#include "league/scoring/goals.h"

// Tenths of a point as the 3-character points text ("725"; "60 " for 6.0 points).
inline void setPoints(char (&field)[3], int tenths) {
    setFieldText(field, std::to_string(tenths));
}
