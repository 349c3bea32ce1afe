// Printed reports: the common frame (device, page heading, one message when anything failed) and
// the reports of the main screen and the dialogs.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/printer.h"

// The state of one report while it runs.
struct ReportRun {
    platform::PrinterChannel channel;
    bool reportFailed = false;
    void line(std::string_view text);  // text and "\r\n"; a failure sets reportFailed
};

// Runs a whole report: opens printerDevice, writes the page heading and the body, closes, and
// shows "Stampante non pronta" once when any step failed.
void runReport(const std::function<void(ReportRun&)>& body);

void printPageHeader(ReportRun& run);
// The separator line of every report: 75 "-".
void printSeparator(ReportRun& run);

void printLineup();
void printMatchdayList();
void printSquadList();
void printMatchdayMarks();

// The statistics reports. printGoalRanking prints positions 1..n of the order rankPlayers gives
// with byGoals; printPlayerGraph prints the player at currentPlayer (never 0).
void printGoalRanking(const std::vector<int>& rankingOrder);
void printPlayerGraph();
void printTeamTrend();
