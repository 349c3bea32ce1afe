// The team's trend: points for and against of every played matchday as two lines over the matchdays
// played or scheduled (those with an opponent), at most 1 to 40, the goal thresholds drawn across,
// each matchday's point coloured by its result.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/scoring/results.h"
#include "tool/analysis/analysis.h"
#include "tool/season_report/report_texts.h"
#include "tool/season_report/sections.h"

namespace seasonReport {

namespace {

namespace text = seasonReportText;

constexpr int width = 660, height = 330;
constexpr int left = 56, right = 640, top = 16, bottom = 290;
constexpr int inset = 12;  // matchday 1 stands clear of the vertical axis
constexpr int firstThreshold = 660, thresholdStep = 60, thresholdCount = 6;  // 66 points a goal, 6 more each

struct Played {
    int matchday;
    double pointsFor, pointsAgainst;  // tenths
};

std::vector<Played> playedMatchdays() {
    std::vector<Played> played;
    for (int matchday = 1; matchday <= analysis::lastTeamMatchday; ++matchday) {
        if (!isPlayed(matchday)) continue;
        const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(matchday)];
        played.push_back(
            {matchday, readNumber(fieldText(record.pointsFor)), readNumber(fieldText(record.pointsAgainst))});
    }
    return played;
}

// The last matchday of the axis: the last one played or given an opponent (a calendar), so that a
// season of 38 rounds is not drawn over 40 and a season begun is drawn over what is to come.
int lastShownMatchday() {
    int last = 1;
    for (int matchday = 1; matchday <= analysis::lastTeamMatchday; ++matchday)
        if (isPlayed(matchday) ||
            !recordText(fieldText(league.matchdays[static_cast<std::size_t>(matchday)].opponent)).empty())
            last = matchday;
    return last;
}

// The scale, in tenths, always shows every goal threshold and is widened in steps of 10 points; the
// matchdays run from 1 to last.
struct Scale {
    double low = 600, high = 1000;
    int last = analysis::lastTeamMatchday;
    double x(int matchday) const {
        return left + inset +
               (matchday - 1) * (right - left - inset) / static_cast<double>(std::max(last - 1, 1));
    }
    double y(double tenths) const { return bottom - (tenths - low) * (bottom - top) / (high - low); }
};

Scale scaleFor(const std::vector<Played>& played) {
    Scale scale;
    scale.last = lastShownMatchday();
    for (const Played& day : played)
        for (double value : {day.pointsFor, day.pointsAgainst}) {
            scale.low = std::min(scale.low, std::floor(value / 100) * 100);
            scale.high = std::max(scale.high, std::ceil(value / 100) * 100);
        }
    return scale;
}

void writeAxes(HtmlOut& html, const Scale& scale) {
    html.raw("<line class=\"asse\" x1=\"")
        .integer(left)
        .raw("\" y1=\"")
        .integer(bottom)
        .raw("\" x2=\"")
        .integer(right);
    html.raw("\" y2=\"")
        .integer(bottom)
        .raw("\"/>\n<line class=\"asse\" x1=\"")
        .integer(left)
        .raw("\" y1=\"");
    html.integer(top).raw("\" x2=\"").integer(left).raw("\" y2=\"").integer(bottom).raw("\"/>\n");
    for (double tenths = scale.low; tenths <= scale.high; tenths += 100)
        html.raw("<text x=\"")
            .integer(left - 6)
            .raw("\" y=\"")
            .fixed(scale.y(tenths) + 4, 1)
            .raw("\" font-size=\"13\" text-anchor=\"end\">")
            .integer(std::lround(tenths / 10))
            .raw("</text>\n");
    for (int matchday = 1; matchday <= scale.last; ++matchday) {
        if (matchday != 1 && matchday != scale.last && matchday % 5 != 0) continue;
        if (matchday != scale.last && scale.last - matchday < 3 && matchday != 1) continue;  // kept apart
        html.raw("<text x=\"")
            .fixed(scale.x(matchday), 1)
            .raw("\" y=\"")
            .integer(bottom + 16)
            .raw("\" font-size=\"13\" text-anchor=\"middle\">")
            .integer(matchday)
            .raw("</text>\n");
    }
    html.raw("<text x=\"")
        .integer((left + right) / 2)
        .raw("\" y=\"")
        .integer(bottom + 34)
        .raw("\" font-size=\"12\" text-anchor=\"middle\">")
        .text(text::matchdayAxis)
        .raw("</text>\n");
}

void writeThresholds(HtmlOut& html, const Scale& scale) {
    for (int goals = 1; goals <= thresholdCount; ++goals) {
        const double y = scale.y(firstThreshold + (goals - 1) * thresholdStep);
        html.raw("<line class=\"soglia\" x1=\"")
            .integer(left)
            .raw("\" y1=\"")
            .fixed(y, 1)
            .raw("\" x2=\"")
            .integer(right);
        html.raw("\" y2=\"")
            .fixed(y, 1)
            .raw("\"/><text x=\"")
            .integer(right)
            .raw("\" y=\"")
            .fixed(y - 3, 1)
            .raw("\" font-size=\"12\" text-anchor=\"end\">")
            .integer(goals)
            .raw(" goal</text>\n");
    }
}

void writeLine(HtmlOut& html, const Scale& scale, const std::vector<Played>& played, bool forTeam) {
    html.raw("<polyline class=\"linea ").raw(forTeam ? "fatti" : "subiti").raw("\" points=\"");
    for (const Played& day : played)
        html.fixed(scale.x(day.matchday), 1)
            .raw(",")
            .fixed(scale.y(forTeam ? day.pointsFor : day.pointsAgainst), 1)
            .raw(" ");
    html.raw("\"/>\n");
}

void writePoints(HtmlOut& html, const Scale& scale, const std::vector<Played>& played, bool forTeam) {
    for (const Played& day : played) {
        const double points = forTeam ? day.pointsFor : day.pointsAgainst;
        html.raw("<circle class=\"punto ").raw(forTeam ? "fatti " : "subiti");
        if (forTeam) html.raw(text::resultNames[static_cast<int>(analysis::resultOf(day.matchday))]);
        html.raw("\" cx=\"").fixed(scale.x(day.matchday), 1).raw("\" cy=\"").fixed(scale.y(points), 1);
        html.raw(forTeam ? "\" r=\"4.5\"><title>" : "\" r=\"3\"><title>").text(text::matchdayAxis).raw(" ");
        html.integer(day.matchday).raw(", ").recordText(analysis::opponentName(day.matchday)).raw(": ");
        html.text(pagePoints(points / 10, 1)).raw(" (").integer(analysis::goalsForOf(day.matchday));
        html.raw("-").integer(analysis::goalsAgainstOf(day.matchday)).raw(")</title></circle>\n");
    }
}

void writeLegend(HtmlOut& html) {
    html.raw("<p class=\"legenda\"><span><i style=\"background:#2e7d32\"></i>").text(text::resultNames[0]);
    html.raw("</span><span><i style=\"background:#8d8d8d\"></i>").text(text::resultNames[1]);
    html.raw("</span><span><i style=\"background:#c62828\"></i>").text(text::resultNames[2]);
    html.raw("</span><span>&#8212; ")
        .text(text::pointsFor)
        .raw("</span><span>- - ")
        .text(text::pointsAgainst);
    html.raw("</span></p>\n");
}

}  // namespace

void writeTrendSection(HtmlOut& html) {
    openSection(html, "andamento", text::trendTitle, text::trendNote);
    const std::vector<Played> played = playedMatchdays();
    if (played.empty()) {
        html.raw("<p>").text(text::noMatchday).raw("</p>\n");
        closeSection(html);
        return;
    }
    const Scale scale = scaleFor(played);
    html.raw("<figure class=\"scorre\"><svg id=\"grafico-andamento\" viewBox=\"0 0 ")
        .integer(width)
        .raw(" ")
        .integer(height);
    html.raw("\" role=\"img\" aria-label=\"").text(text::trendTitle).raw("\">\n");
    writeAxes(html, scale);
    writeThresholds(html, scale);
    writeLine(html, scale, played, false);
    writeLine(html, scale, played, true);
    writePoints(html, scale, played, false);
    writePoints(html, scale, played, true);
    html.raw("</svg></figure>\n");
    writeLegend(html);
    closeSection(html);
}

}  // namespace seasonReport
