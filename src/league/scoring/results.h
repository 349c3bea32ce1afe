// The team's season: played matchdays, results, the points average and the English average. Team
// figures read matchdays 0 to 40; a matchday outside the table counts as one not played.
#pragma once

enum class ResultKind { won, lost, drawn };

bool isPlayed(int matchday);  // pointsFor is not 0
// The result of a matchday, from its goal digits read as numbers and rounded; drawn for a matchday
// outside the table. Whether it was played is isPlayed's to say.
ResultKind matchResult(int matchday);
// The same as a step of the team's trend: +1 won, -1 lost, 0 drawn.
int resultStep(int matchday);
double countResults(ResultKind kind);
double teamPointsAverage();  // 0 when no matchday is played
double englishAverage();
