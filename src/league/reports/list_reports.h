// The two lists of the main screen on paper, each with the page heading: every matchday with its
// result, and the squad with its presences and average.
#pragma once

#include "league/reports/report_frame.h"

void writeMatchdayListReport(ReportSink& sink);
void writeSquadListReport(ReportSink& sink);
