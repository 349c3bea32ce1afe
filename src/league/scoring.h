// The scoring arithmetic every figure rests on: effective marks, averages, presences, goals, results,
// the team's averages and the rankings of the squad. All read the league and change nothing, but for
// deriveGoals, which fills in the goal digits of the record it is given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"

enum class ResultKind { won, lost, drawn };
enum class RankCriterion { byGoals, byWeightedScore };

// Marks are in tenths; per-player figures read matchdays 1 to 30, team figures matchdays 0 to 40.
// A player or matchday outside the tables counts as one without marks.

// mark, or in complete mode mark + bonus - penalty (each of 7 bits).
std::int16_t effectiveMark(int player, int matchday);
// 100 x the average of the non-zero effective marks (6750 is 67.5 tenths); 0 without any.
std::int16_t playerAverage100(int player);
// Matchdays with a non-zero mark.
std::int16_t presenceCount(int player);
double goalsScored(int player);                        // bonus / 30 per matchday, remainders dropped
double goalsConceded(int player);                      // penalty / 10 per matchday, remainders dropped
std::string goalsFromPoints(std::string_view points);  // "0" below 66 points .. "6" from 96
// Both goal digits of a matchday from its points texts, as a stored matchday holds them.
void deriveGoals(MatchdayRecord& record);
bool isPlayed(int matchday);  // pointsFor is not 0
// The result of a matchday, from its goal digits read as numbers and rounded; drawn for a matchday
// outside the table. Whether it was played is isPlayed's to say.
ResultKind matchResult(int matchday);
// The same as a step of the team's trend: +1 won, -1 lost, 0 drawn.
int resultStep(int matchday);
double countResults(ResultKind kind);
double teamPointsAverage();  // 0 when no matchday is played
double englishAverage();
// The ideal-lineup score: average weighed by 100 - presenceWeight plus presenceWeight per presence.
std::int16_t weightedScore(int player);
// Positions 1..n of the result hold the player indices, highest score first (index 0 unused).
std::vector<int> rankPlayers(RankCriterion criterion);

// The best and the most present player as the team statistics choose them: one pass over indexes 0
// to n, a figure strictly above the one held so far winning, so that ties go to the lowest index and
// index 0 (no player) stays with the value 0 when nobody has a figure above 0.
struct ChosenPlayer {
    std::int16_t value = 0;
    int index = 0;
};
ChosenPlayer bestPlayer();         // by playerAverage100
ChosenPlayer mostPresentPlayer();  // by presenceCount

struct SquadAverage {
    int count = 0;         // matchdays 1..30 whose byte 0 is not 0
    double average = 0.0;  // meaningful only when count > 0
};
SquadAverage squadListAverage(int player);
SquadAverage squadPrintAverage(int player);

std::string textBeforeNul(std::string_view text);
