// The squad: every player's presences and averages as the squad list shows them, complete and net,
// his goals, and a small bar chart of his marks over matchdays 1 to 30.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "league/model/entries.h"
#include "league/model/league.h"
#include "league/scoring/marks.h"
#include "tool/analysis/analysis.h"
#include "tool/season_report/report_texts.h"
#include "tool/season_report/season_report.h"
#include "tool/season_report/sections.h"

namespace seasonReport {

namespace {

namespace text = seasonReportText;

// The chart's scale runs from 3 to 12 points, where the marks differ; a mark outside is drawn at the
// nearest end, one of 3 or less as a stub. Each matchday is a bar of its own, 4 units apart, right of
// the scale's labels (3, 6 and 12 points) and the dashed line of a pass mark of 6.
constexpr int chartLow = 30, chartHigh = 120, chartHeight = 24;
constexpr int chartFoot = 27, chartLeft = 14, barStep = 4;

// A height on the scale in tenths of a unit, 10 to 240, for a mark in tenths of a point.
int barTenths(int mark) {
    const int shown = std::clamp(mark, chartLow, chartHigh) - chartLow;
    return 10 + shown * (chartHeight - 1) * 10 / (chartHigh - chartLow);
}

// A figure's cell, which carries its heading for the phone's cards (where the headings are hidden).
HtmlOut& labelledCell(HtmlOut& html, std::size_t column) {
    return html.raw("<td data-voce=\"").text(text::squadHeadings[column]).raw("\">");
}

void writeAverageCell(HtmlOut& html, std::size_t column, const SquadAverage& average) {
    labelledCell(html, column);
    if (average.count > 0) html.points(average.average / 10, 2);  // the list's tenths as points
    html.raw("</td>");
}

// The chart's frame up to its bars, the same for every player: made once.
std::string chartFrame() {
    std::string frame;
    HtmlOut html(frame);
    const int width = chartLeft + barStep * analysis::lastPlayerMatchday();
    html.raw("<svg class=\"mini\" viewBox=\"0 0 ").integer(width).raw(" 30\" role=\"img\" aria-label=\"");
    html.text(text::marksChart).raw("\">");
    for (int points : {3, 6, 12}) {
        const int tenths = barTenths(points * 10);
        html.raw("<text x=\"11\" y=\"")
            .fixed(chartFoot - tenths / 10.0 + 2.5, 1)
            .raw("\" font-size=\"7\" text-anchor=\"end\">")
            .integer(points)
            .raw("</text>");
    }
    const double pass = chartFoot - barTenths(60) / 10.0;
    html.raw("<path class=\"sufficienza\" d=\"M")
        .integer(chartLeft)
        .raw(" ")
        .fixed(pass, 1)
        .raw("H")
        .integer(width);
    html.raw("\"/><path class=\"voti\" d=\"");
    return frame;
}

// One vertical bar a matchday with a mark above 0 (mark + bonus - penalty), over its scale.
void writeMarksChart(HtmlOut& html, const PlayerRecord& record, std::string_view frame) {
    html.raw(frame);
    const int last = analysis::lastPlayerMatchday();
    for (int matchday = 1; matchday <= last; ++matchday) {
        const MarkEntry& entry = record.marks[matchday - 1];
        const int mark = markOf(entry) + scoring::bonusOf(entry) - scoring::penaltyOf(entry);
        if (mark <= 0) continue;
        const int tenths = barTenths(mark);  // 1 to 24 units
        html.raw("M").integer(chartLeft + barStep * (matchday - 1) + barStep / 2).raw(" ").integer(chartFoot);
        html.raw("v-").integer(tenths / 10);
        if (tenths % 10 != 0) html.raw(".").integer(tenths % 10);
    }
    html.raw("\"/></svg>");
}

void writePlayerRow(HtmlOut& html, int player, std::string_view chart) {
    const PlayerRecord& record = league.squad[static_cast<std::size_t>(player)];
    html.raw("<tr><td>")
        .recordText(std::string_view(record.number, sizeof record.number))
        .raw("</td><td class=\"testo nome\">");
    writePlayerName(html, player);
    if (record.quotaFlag == 'S') html.raw(" <small class=\"tetto\">").text(text::capped).raw("</small>");
    html.raw("</td><td class=\"testo\">").recordText(std::string_view(&record.role, 1));
    const analysis::PlayerTally tally = analysis::tallyOf(record);
    const SquadAverage complete = tally.listAverage(true);
    html.raw("</td>");
    labelledCell(html, 3).integer(complete.count).raw("</td>");
    writeAverageCell(html, 4, complete);
    writeAverageCell(html, 5, tally.listAverage(false));
    labelledCell(html, 6).integer(tally.goals).raw("</td><td class=\"grafico\">");
    writeMarksChart(html, record, chart);
    html.raw("</td></tr>\n");
}

// The players' rows: those listed, or with none listed every player of the squad.
void writeSquadTable(HtmlOut& html, std::string_view id, const std::vector<int>* listed) {
    html.raw("<div class=\"scorre\"><table class=\"rosa\" id=\"").raw(id).raw("\">\n<thead><tr>");
    for (std::size_t column = 0; column < std::size(text::squadHeadings); ++column)
        html.raw(column == 1 || column == 2 || column == 7 ? "<th class=\"testo\">" : "<th>")
            .text(text::squadHeadings[column])
            .raw("</th>");
    html.raw("</tr></thead>\n<tbody>\n");
    const std::string chart = chartFrame();
    if (listed != nullptr)
        for (int player : *listed) writePlayerRow(html, player, chart);
    else
        for (int player = 1; player <= squadSize(); ++player) writePlayerRow(html, player, chart);
    html.raw("</tbody></table></div>\n");
}

// A squad too large for a page: the best complete averages and the most presences, each a table of
// summaryRows, the rest counted, and the page says so.
void writeSquadSummary(HtmlOut& html, const SquadFigures& figures) {
    html.raw("<p class=\"nota\" id=\"rosa-riassunto\">")
        .text(text::summaryCount)
        .integer(squadSize())
        .text(text::summaryNote)
        .raw("</p>\n<h3>")
        .text(text::bestHeading)
        .raw("</h3>\n");
    writeSquadTable(html, "tabella-rosa", &figures.bestAverages);
    html.raw("<h3>").text(text::presentHeading).raw("</h3>\n");
    writeSquadTable(html, "tabella-presenti", &figures.mostPresences);
    html.raw("<p>").text(text::othersCount).integer(figures.others).raw("</p>\n");
}

}  // namespace

void writeSquadSection(HtmlOut& html, bool fullSquad, const SquadFigures& figures) {
    openSection(html, "rosa", text::squadTitle,
                std::string(text::squadNoteStart) + playerSpan() + std::string(text::squadNoteEnd));
    if (fullSquad || squadSize() <= squadSummaryFrom)
        writeSquadTable(html, "tabella-rosa", nullptr);
    else
        writeSquadSummary(html, figures);
    closeSection(html);
}

}  // namespace seasonReport
