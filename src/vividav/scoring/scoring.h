// The scoring arithmetic every figure rests on: effective marks, averages, presences, goals, results,
// the team's averages and the rankings of the squad. All read the league and change nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class ResultKind { won, lost, drawn };
enum class RankCriterion { byGoals, byWeightedScore };

std::int16_t effectiveMark(int player, int matchday);
std::int16_t playerAverage100(int player);
std::int16_t presenceCount(int player);
double goalsScored(int player);
double goalsConceded(int player);
std::string goalsFromPoints(std::string_view points);
bool isPlayed(int matchday);
double countResults(ResultKind kind);
double teamPointsAverage();  // 0 when no matchday is played
double englishAverage();
std::int16_t weightedScore(int player);
// Positions 1..n of the result hold the player indices, highest score first (index 0 unused).
std::vector<int> rankPlayers(RankCriterion criterion);

struct SquadAverage {
    int count = 0;         // matchdays 1..30 whose byte 0 is not 0
    double average = 0.0;  // meaningful only when count > 0
};
SquadAverage squadListAverage(int player);
SquadAverage squadPrintAverage(int player);

std::string textBeforeNul(std::string_view text);
