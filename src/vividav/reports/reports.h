// The reports on the printer: each report's lines handed to the printer channel of printerDevice,
// and "Stampante non pronta" shown once when any step failed.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "league/reports/report_frame.h"

namespace vividav::reports {

// Runs a whole report on the printer: opens printerDevice for a job of the title (the report's name
// in the spooler's queue), hands the channel to write as a sink, closes, and shows the message once
// when any step failed. A failed step is skipped, never retried.
void runReport(std::string_view title, const std::function<void(ReportSink&)>& write);

void printLineup();
void printMatchdayList();
void printSquadList();
void printMatchdayMarks();
void printGoalRanking(const std::vector<int>& rankingOrder);
void printPlayerGraph();
void printTeamTrend();

}  // namespace vividav::reports
