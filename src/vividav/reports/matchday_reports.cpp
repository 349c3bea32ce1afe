// The two reports of one matchday, printed from its dialogs: the lineup and every player's marks.
#include <string>

#include "league/league.h"
#include "league/numbers.h"
#include "vividav/reports/report_texts.h"
#include "vividav/reports/reports.h"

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

void printSlots(ReportRun& run, const MatchdayRecord& matchday, int first, int last) {
    for (int slot = first; slot <= last; ++slot) {
        run.line("   " + std::string(matchday.lineup[slot], lineupSlotWidth));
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

void printLineup() {
    runReport([](ReportRun& run) {
        const MatchdayRecord& matchday = currentMatchdayRecord();
        run.line(reportTexts().lineupTitle + formatFree(league.currentMatchday));
        run.line(reportTexts().lineupFormation + fieldText(matchday.formation));
        run.line("");
        run.line(reportTexts().lineupPlayers);
        printSeparator(run);
        printSlots(run, matchday, 1, lastFieldedSlot);
        printSeparator(run);
        printSlots(run, matchday, lastFieldedSlot + 1, lastPrintedBenchSlot);
        printSeparator(run);
    });
}

void printMatchdayMarks() {
    runReport([](ReportRun& run) {
        const int matchday = league.currentMatchday;
        run.line(reportTexts().marksTitle + formatFree(matchday));
        run.line(reportTexts().marksSubtitle);
        run.line("");
        run.line(reportTexts().marksColumns);
        printSeparator(run);
        for (int index = 1; index <= squadSize(); ++index) run.line(marksLine(index, matchday));
        printSeparator(run);
    });
}
