// The two reports of one matchday, printed from its dialogs: the lineup and every player's marks.
#include "league/reports/matchday_reports.h"

#include <string>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/reports/report_texts.h"

namespace {

constexpr int lastFieldedSlot = 11;
constexpr int lastPrintedBenchSlot = 16;

// The matchday the dialogs work on; an empty record should the selection ever be out of 1..40
// (record 0 is never shown).
const MatchdayRecord& currentMatchdayRecord() {
    static const MatchdayRecord empty{};
    const int number = league.currentMatchday;
    return (number >= 1 && number <= matchdayCount) ? league.matchdays[number] : empty;
}

MarkEntry entryOf(const PlayerRecord& player, int matchday) {
    if (matchday < 1 || matchday > matchdayCount) return MarkEntry{};
    return player.marks[matchday - 1];
}

void printSlots(ReportSink& sink, const MatchdayRecord& matchday, int first, int last) {
    for (int slot = first; slot <= last; ++slot) {
        sink.line("   " + std::string(matchday.lineup[slot], lineupSlotWidth));
    }
}

std::string marksLine(int index, int matchday) {
    const PlayerRecord& player = league.squad[index];
    const MarkEntry entry = entryOf(player, matchday);
    std::string text = "   " + fieldText(player.number) + "  " + fieldText(player.name);
    text += formatUsing(" ## ", markOf(entry)) + formatUsing(" ## ", entry.bonus) +
            formatUsing(" ## ", entry.penalty);
    // Fielded with a mark of at least 0.1.
    if (entry.markByte > 128) text += reportTexts().marksFielded;
    return text;
}

}  // namespace

void writeLineupReport(ReportSink& sink) {
    writePageHeader(sink);
    const MatchdayRecord& matchday = currentMatchdayRecord();
    sink.line(reportTexts().lineupTitle + formatFree(league.currentMatchday));
    sink.line(reportTexts().lineupFormation + fieldText(matchday.formation));
    sink.line("");
    sink.line(reportTexts().lineupPlayers);
    writeSeparator(sink);
    printSlots(sink, matchday, 1, lastFieldedSlot);
    writeSeparator(sink);
    printSlots(sink, matchday, lastFieldedSlot + 1, lastPrintedBenchSlot);
    writeSeparator(sink);
}

void writeMatchdayMarksReport(ReportSink& sink) {
    writePageHeader(sink);
    const int matchday = league.currentMatchday;
    sink.line(reportTexts().marksTitle + formatFree(matchday));
    sink.line(reportTexts().marksSubtitle);
    sink.line("");
    sink.line(reportTexts().marksColumns);
    writeSeparator(sink);
    for (int index = 1; index <= squadSize(); ++index) sink.line(marksLine(index, matchday));
    writeSeparator(sink);
}
