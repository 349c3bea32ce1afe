// The seven printed reports as lines: each writes the page heading and its body to a sink, one line
// at a time in code page 437 without its line end. The printer, standard output or a test takes them.
#pragma once

#include <string_view>
#include <vector>

struct ReportSink {
    virtual ~ReportSink() = default;
    virtual void line(std::string_view text) = 0;
};

// The heading of every report: the title, the copyright line and an empty line.
void writePageHeader(ReportSink& sink);
// The separator line of every report: 75 "-".
void writeSeparator(ReportSink& sink);

// The two lists of the main screen.
void writeMatchdayListReport(ReportSink& sink);
void writeSquadListReport(ReportSink& sink);
// The lineup and the marks of the matchday at currentMatchday (an empty record outside 1..40).
void writeLineupReport(ReportSink& sink);
void writeMatchdayMarksReport(ReportSink& sink);
// Positions 1..n of rankingOrder, the order rankPlayers gives byGoals.
void writeGoalRankingReport(ReportSink& sink, const std::vector<int>& rankingOrder);
// The player at currentPlayer (never 0) over the graphs' matchdays, and the team's trend.
void writePlayerGraphReport(ReportSink& sink);
void writeTeamTrendReport(ReportSink& sink);
