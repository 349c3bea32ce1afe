// A player's marks as the figures count them: effective marks, his average, his presences and the
// two squad-list averages. Marks are in tenths; per-player figures read matchdays 1 to
// league.playerMatchdays (30 in the program), and a
// player outside the squad counts as one without marks. All read the league and change nothing.
#pragma once

#include <cstdint>

// mark, or in complete mode mark + bonus - penalty (each of 7 bits).
std::int16_t effectiveMark(int player, int matchday);
// 100 x the average of the non-zero effective marks (6750 is 67.5 tenths); 0 without any.
std::int16_t playerAverage100(int player);
// Matchdays with a non-zero mark.
std::int16_t presenceCount(int player);

struct SquadAverage {
    int count = 0;         // matchdays 1..playerMatchdays whose byte 0 is not 0
    double average = 0.0;  // meaningful only when count > 0
    int total = 0;         // the marks of those matchdays added up, in tenths: average x count
};
SquadAverage squadListAverage(int player);
SquadAverage squadPrintAverage(int player);
