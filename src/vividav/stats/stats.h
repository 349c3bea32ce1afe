// The statistics windows: team statistics, the goal-scorer ranking, the player and team graphs.
#pragma once

namespace vividav::stats {

void showTeamStatistics();
void showGoalRanking();
void showPlayerGraph();
void showTeamTrend();

}  // namespace vividav::stats
