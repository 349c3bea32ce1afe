// The statistics windows: team statistics, the goal-scorer ranking, the player and team graphs.
#pragma once

void showTeamStatistics();
void showGoalRanking();
void showPlayerGraph();
void showTeamTrend();
