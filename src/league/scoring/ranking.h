// The ideal-lineup score and the rankings of the squad.
#pragma once

#include <cstdint>
#include <vector>

enum class RankCriterion { byGoals, byWeightedScore };

// The ideal-lineup score: average weighed by 100 - presenceWeight plus presenceWeight per presence.
std::int16_t weightedScore(int player);
// Positions 1..n of the result hold the player indices, highest score first (index 0 unused).
std::vector<int> rankPlayers(RankCriterion criterion);
