// The three statistics reports on paper: the goal-scorer ranking, one player's marks as a bar chart
// and the team's trend as a column chart lying on its side.
#include "league/reports/stats_reports.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/reports/line_pieces.h"
#include "league/reports/stats_report_texts.h"
#include "league/scoring/goals.h"
#include "league/scoring/marks.h"
#include "league/scoring/results.h"
#include "text/text_case.h"

namespace {

using line_pieces::putBlanks;
using line_pieces::putField;

constexpr int graphMatchdays = 30;
constexpr int trendStarColumnOffset = 35;  // blanks before "*" at a balance of 0

// ---- Goal-scorer ranking ----

bool isGoalkeeper(const PlayerRecord& player) {
    return textcase::upperAscii(player.role) == 'P';
}

// A whole number of goals as formatFree writes it: a blank for the sign ("-" below 0), the digits,
// a blank.
char* putGoals(char* out, double goals) {
    const auto whole = static_cast<long long>(goals);
    *out++ = whole < 0 ? '-' : ' ';
    out = std::to_chars(out, out + 20, whole < 0 ? -whole : whole).ptr;
    *out++ = ' ';
    return out;
}

// The longest line, with room for any count of goals.
constexpr std::size_t rankingLineRoom = 2 + 2 + 2 + 19 + 12 + 1 + 7 + 22 + 5 + 22;

// A player's line, laid out at out (rankingLineRoom bytes) without a string made or freed, as a
// squad of a million players is printed: the number, the name, the role, the goals a goalkeeper
// conceded and those scored. Returns the end.
char* putRankingLine(char* out, int index) {
    const PlayerRecord& player = league.squad[static_cast<std::size_t>(index)];
    out = putBlanks<2>(out);
    out = putField(out, player.number);
    out = putBlanks<2>(out);
    out = putField(out, player.name);
    out = putBlanks<12>(out);
    *out++ = player.role;
    out = putBlanks<7>(out);
    out = isGoalkeeper(player) ? putGoals(out, goalsConceded(index)) : putBlanks<3>(out);
    out = putBlanks<5>(out);
    return putGoals(out, goalsScored(index));
}

// The bytes of a player's record that a ranking line reads: the name and the marks.
constexpr std::size_t rankingLineReads = offsetof(PlayerRecord, marks) + sizeof(MarkEntry) * matchdayCount;

// ---- Player graph ----

// The scale under the heading: runs of "-" each followed by its mark, 76 characters in all, so that
// the marks fall at columns 6, 11, 17, ... and "10" at 60 and 61.
struct ScalePiece {
    int dashes;
    std::string_view mark;
};
constexpr ScalePiece scalePieces[] = {
    {5, "0"}, {4, "1"}, {5, "2"}, {5, "3"}, {4, "4"},  {4, "5"},
    {5, "6"}, {5, "7"}, {4, "8"}, {4, "9"}, {4, "10"}, {15, ""},
};

std::string scaleLine() {
    std::string text;
    for (const ScalePiece& piece : scalePieces) {
        text += std::string(static_cast<std::size_t>(piece.dashes), '-');
        text += piece.mark;
    }
    return text;
}

// round(v x 0.55) with a half rounded up, in whole numbers so that no product is misjudged.
int barLength(int value) {
    return (value * 55 + 50) / 100;
}

// A negative value has no bar and no value: there is nothing to draw for it on paper.
std::string graphLine(int player, int matchday, char barSymbol) {
    const int value = effectiveMark(player, matchday);
    std::string text = formatUsing("   ## ", matchday);
    if (value > 0) {
        text += std::string(static_cast<std::size_t>(barLength(value)), barSymbol);
        text += formatUsing(" ##.#", value / 10.0);
    }
    return text;  // a bar past column 80 goes out whole: the printer breaks the line
}

// ---- Team trend ----

bool hasOpponent(const MatchdayRecord& matchday) {
    return !recordText(fieldText(matchday.opponent)).empty();
}

}  // namespace

void writeGoalRankingReport(ReportSink& sink, const std::vector<int>& rankingOrder) {
    writePageHeader(sink);
    sink.line(statsReportTexts().rankingTitle);
    sink.line("");
    writeSeparator(sink);
    // The ranking visits the squad out of its order: the cache lines of the record a few lines on are
    // asked for ahead, a byte every 64 and the last one read, so that each line it reads is among them.
    // (Here rather than in a function, which the compiler would drop, seeing it do nothing it must keep.)
    constexpr std::size_t ahead = 16;
    constexpr std::size_t cacheLine = 64;
    char line[rankingLineRoom];
    for (std::size_t position = 1; position < rankingOrder.size(); ++position) {
        if (position + ahead < rankingOrder.size()) {
            const auto* record = reinterpret_cast<const char*>(
                &league.squad[static_cast<std::size_t>(rankingOrder[position + ahead])]);
            for (std::size_t offset = 0; offset < rankingLineReads; offset += cacheLine)
                __builtin_prefetch(record + offset);
            __builtin_prefetch(record + rankingLineReads - 1);
        }
        const char* end = putRankingLine(line, rankingOrder[position]);
        sink.line(std::string_view(line, static_cast<std::size_t>(end - line)));
    }
    writeSeparator(sink);
}

void writePlayerGraphReport(ReportSink& sink) {
    const bool complete = league.averageMode != 0;
    const char barSymbol = complete ? '+' : '*';
    const int player = league.currentPlayer;
    writePageHeader(sink);
    const StatsReportTexts& texts = statsReportTexts();
    sink.line(texts.graphTitle);
    sink.line(texts.graphPlayer + fieldText(league.squad[static_cast<std::size_t>(player)].name));
    sink.line("");
    sink.line(texts.graphColumns);
    sink.line(scaleLine());
    for (int matchday = 1; matchday <= graphMatchdays; ++matchday)
        sink.line(graphLine(player, matchday, barSymbol));
    writeSeparator(sink);
    sink.line(complete ? texts.graphComplete : texts.graphNet);
}

void writeTeamTrendReport(ReportSink& sink) {
    writePageHeader(sink);
    sink.line(statsReportTexts().trendTitle);
    sink.line("");
    sink.line(statsReportTexts().trendColumns);
    writeSeparator(sink);
    std::int16_t trendValue = 0;
    for (int matchday = 1; matchday <= graphMatchdays; ++matchday) {
        const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(matchday)];
        std::string text = formatFree(matchday);
        if (hasOpponent(record)) {
            trendValue = static_cast<std::int16_t>(trendValue + resultStep(matchday));
            text += std::string(static_cast<std::size_t>(trendValue + trendStarColumnOffset), ' ') + "*";
        }
        sink.line(text);
    }
    writeSeparator(sink);
}
