// The two reports of one matchday, each with the page heading: the lineup and every player's marks
// of the matchday at currentMatchday (an empty record outside 1..40).
#pragma once

#include "league/reports/report_frame.h"

void writeLineupReport(ReportSink& sink);
void writeMatchdayMarksReport(ReportSink& sink);
