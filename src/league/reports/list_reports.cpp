// The two lists of the main screen on paper: every matchday with its result, and the squad with
// its presences and average.
#include "league/reports/list_reports.h"

#include <string>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/reports/report_texts.h"
#include "league/scoring/marks.h"

namespace {

constexpr int presenceMatchdays = 30;

// An opponent counts when its text before the first NUL holds more than blanks.
bool hasOpponent(const MatchdayRecord& matchday) {
    return !recordText(fieldText(matchday.opponent)).empty();
}

const std::string& resultWord(const MatchdayRecord& matchday) {
    const double goalsFor = readNumber(std::string_view(&matchday.goalsFor, 1));
    const double goalsAgainst = readNumber(std::string_view(&matchday.goalsAgainst, 1));
    if (goalsFor < goalsAgainst) return reportTexts().matchdaysLost;
    if (goalsFor > goalsAgainst) return reportTexts().matchdaysWon;
    return reportTexts().matchdaysDrawn;
}

std::string matchdayLine(int number) {
    const MatchdayRecord& matchday = league.matchdays[number];
    std::string text = formatUsing("  ##  ", number) + fieldText(matchday.opponent);
    if (hasOpponent(matchday)) {
        text += "  " + fieldText(matchday.pointsFor) + "  " + fieldText(matchday.pointsAgainst);
        text += "  " + std::string(1, matchday.goalsFor) + "  " + std::string(1, matchday.goalsAgainst);
        text += resultWord(matchday);
    }
    return text + "   ";
}

// "*" fielded, "+" a mark in the championship only, blank nothing at all, for matchdays 1 to 30.
std::string presenceMarks(const PlayerRecord& player) {
    std::string marks;
    for (int k = 1; k <= presenceMatchdays; ++k) {
        const MarkEntry& entry = player.marks[k - 1];
        marks += entry.markByte == 0 ? ' ' : (isFielded(entry) ? '*' : '+');
    }
    return marks;
}

std::string squadLine(int index) {
    const PlayerRecord& player = league.squad[index];
    std::string text = "  " + fieldText(player.number) + "  " + fieldText(player.name) + " " +
                       std::string(1, player.role) + "   " + presenceMarks(player);
    const SquadAverage figures = squadPrintAverage(index);
    text += formatUsing(" ## ", figures.count);
    if (figures.count > 0) text += formatUsing("   ##.##", figures.average);
    return text + "   ";
}

}  // namespace

void writeMatchdayListReport(ReportSink& sink) {
    writePageHeader(sink);
    sink.line(reportTexts().matchdaysTitle);
    sink.line("   ");
    sink.line(reportTexts().matchdaysColumns);
    writeSeparator(sink);
    for (int number = 1; number <= matchdayCount; ++number) sink.line(matchdayLine(number));
    writeSeparator(sink);
    sink.line(reportTexts().matchdaysLegend);
}

void writeSquadListReport(ReportSink& sink) {
    writePageHeader(sink);
    sink.line(reportTexts().squadTitle);
    sink.line("   ");
    sink.line(reportTexts().squadColumns);
    writeSeparator(sink);
    for (int index = 1; index <= squadSize(); ++index) sink.line(squadLine(index));
    writeSeparator(sink);
    sink.line(reportTexts().squadLegend);
}
