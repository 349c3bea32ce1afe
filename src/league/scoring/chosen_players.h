// The best and the most present player as the team statistics choose them: one pass over indexes 0
// to n, a figure strictly above the one held so far winning, so that ties go to the lowest index and
// index 0 (no player) stays with the value 0 when nobody has a figure above 0.
#pragma once

#include <cstdint>

struct ChosenPlayer {
    std::int16_t value = 0;
    int index = 0;
};
ChosenPlayer bestPlayer();         // by playerAverage100
ChosenPlayer mostPresentPlayer();  // by presenceCount
