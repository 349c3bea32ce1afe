// The two lists of the main screen on paper: every matchday with its result, and the squad with
// its presences and average.
#include "league/reports/list_reports.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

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

// " ## " of a count of presences, made once for each count a player may have.
const std::string& countText(int count) {
    static const std::array<std::string, marksPerPlayer + 1> texts = [] {
        std::array<std::string, marksPerPlayer + 1> made;
        for (int k = 0; k <= marksPerPlayer; ++k) made[static_cast<std::size_t>(k)] = formatUsing(" ## ", k);
        return made;
    }();
    return texts[static_cast<std::size_t>(count)];
}

// "   ##.##" of an average. A squad of a million players holds a few thousand averages at most, so
// each text is made once and kept in a small table of those last seen, by the average's bits.
std::string_view averageText(double average) {
    struct Kept {
        std::uint64_t bits = 0;
        bool made = false;
        std::string text;
    };
    constexpr int slotBits = 12;
    static std::array<Kept, std::size_t{1} << slotBits> kept;
    const auto bits = std::bit_cast<std::uint64_t>(average);
    Kept& slot = kept[(bits * 0x9E3779B97F4A7C15u) >> (64 - slotBits)];  // the top bits of a mixed product
    if (!slot.made || slot.bits != bits) slot = {bits, true, formatUsing("   ##.##", average)};
    return slot.text;
}

// A player's line, put together in text, which keeps its storage from line to line: a squad of a
// million players is printed without strings made and freed for the pieces of each line. "*"
// fielded, "+" a mark in the championship only, blank nothing at all, for matchdays 1 to 30.
void putSquadLine(std::string& text, int index) {
    const PlayerRecord& player = league.squad[index];
    text.assign("  ");
    text.append(player.number, sizeof player.number);
    text += "  ";
    text.append(player.name, sizeof player.name);
    text += ' ';
    text += player.role;
    text += "   ";
    char presences[presenceMatchdays];
    for (int k = 1; k <= presenceMatchdays; ++k) {
        const MarkEntry& entry = player.marks[k - 1];
        presences[k - 1] = entry.markByte == 0 ? ' ' : (isFielded(entry) ? '*' : '+');
    }
    text.append(presences, sizeof presences);
    const SquadAverage figures = squadPrintAverage(index);
    text += countText(figures.count);
    if (figures.count > 0) text += averageText(figures.average);
    text += "   ";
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
    std::string line;
    for (int index = 1; index <= squadSize(); ++index) {
        putSquadLine(line, index);
        sink.line(line);
    }
    writeSeparator(sink);
    sink.line(reportTexts().squadLegend);
}
