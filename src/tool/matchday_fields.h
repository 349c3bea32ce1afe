// A matchday's points as the matchday entry stores them: the points text, then both goal digits
// derived from the points texts with goalsFromPoints.
#pragma once

#include <string>

#include "league/league.h"
#include "league/scoring.h"

// Tenths of a point as the 3-character points text ("725"; "60 " for 6.0 points).
inline void setPoints(char (&field)[3], int tenths) {
    setFieldText(field, std::to_string(tenths));
}

inline void deriveGoals(MatchdayRecord& record) {
    record.goalsFor = goalsFromPoints(std::string_view(record.pointsFor, sizeof record.pointsFor))[0];
    record.goalsAgainst =
        goalsFromPoints(std::string_view(record.pointsAgainst, sizeof record.pointsAgainst))[0];
}
