// The three statistics reports on paper, each with the page heading: the goal-scorer ranking, one
// player's marks as a bar chart and the team's trend.
#pragma once

#include <vector>

#include "league/reports/report_frame.h"

// Positions 1..n of rankingOrder, the order rankPlayers gives byGoals.
void writeGoalRankingReport(ReportSink& sink, const std::vector<int>& rankingOrder);
// The player at currentPlayer (never 0) over the graphs' matchdays, and the team's trend.
void writePlayerGraphReport(ReportSink& sink);
void writeTeamTrendReport(ReportSink& sink);
