// The goal-scorer ranking as a bar chart in the program's ranking order, and beside it the goals
// conceded by the goalkeepers who played.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "league/model/league.h"
#include "league/scoring/goals.h"
#include "league/scoring/marks.h"
#include "league/scoring/ranking.h"
#include "text/text_case.h"
#include "tool/season_report/report_texts.h"
#include "tool/season_report/sections.h"

namespace seasonReport {

namespace {

namespace text = seasonReportText;

// A phone shows thirty bars well; a longer ranking is cut, and the page says so.
constexpr std::size_t barsShown = 30;
constexpr int chartWidth = 420, rowHeight = 22, labelWidth = 150, barSpace = 230;

struct Bar {
    int player;
    double value;
};

std::vector<Bar> scorers() {
    std::vector<Bar> bars;
    const std::vector<int> ranking = rankPlayers(RankCriterion::byGoals);
    for (std::size_t position = 1; position < ranking.size(); ++position) {
        const double goals = goalsScored(ranking[position]);
        if (goals <= 0) break;  // the ranking is by goals, highest first
        bars.push_back({ranking[position], goals});
    }
    return bars;
}

// Every goalkeeper with a presence, most goals conceded first, squad order among equals.
std::vector<Bar> keepers() {
    std::vector<Bar> bars;
    for (int player = 1; player <= squadSize(); ++player) {
        if (textcase::upperAscii(league.squad[static_cast<std::size_t>(player)].role) != 'P') continue;
        if (presenceCount(player) == 0) continue;
        bars.push_back({player, goalsConceded(player)});
    }
    std::stable_sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.value > b.value; });
    return bars;
}

void writeChart(HtmlOut& html, std::string_view id, std::string_view caption, const std::vector<Bar>& bars,
                std::string_view empty) {
    html.raw("<figure><figcaption>").text(caption).raw("</figcaption>\n");
    if (bars.empty()) {
        html.raw("<p>").text(empty).raw("</p></figure>\n");
        return;
    }
    const std::size_t shown = std::min(bars.size(), barsShown);
    if (shown < bars.size())
        html.raw("<p class=\"nota\">")
            .text(text::firstOf)
            .integer(static_cast<long long>(shown))
            .text(text::ofTotal);
    if (shown < bars.size()) html.integer(static_cast<long long>(bars.size())).raw(".</p>\n");
    double highest = 1;
    for (std::size_t i = 0; i < shown; ++i) highest = std::max(highest, bars[i].value);
    html.raw("<svg id=\"").raw(id).raw("\" viewBox=\"0 0 ").integer(chartWidth).raw(" ");
    html.integer(static_cast<long long>(shown) * rowHeight + 4)
        .raw("\" role=\"img\" aria-label=\"")
        .text(caption);
    html.raw("\">\n");
    for (std::size_t i = 0; i < shown; ++i) {
        const long long y = static_cast<long long>(i) * rowHeight + 2;
        const double length = bars[i].value / highest * barSpace;
        html.raw("<text x=\"")
            .integer(labelWidth - 6)
            .raw("\" y=\"")
            .integer(y + 15)
            .raw("\" font-size=\"12\" text-anchor=\"end\">");
        writePlayerName(html, bars[i].player);
        html.raw("</text><rect class=\"barra\" x=\"")
            .integer(labelWidth)
            .raw("\" y=\"")
            .integer(y + 3)
            .raw("\" height=\"16\" width=\"")
            .fixed(length, 1)
            .raw("\"/><text x=\"")
            .fixed(labelWidth + length + 5, 1);
        html.raw("\" y=\"")
            .integer(y + 15)
            .raw("\" font-size=\"12\">")
            .integer(std::llround(bars[i].value))
            .raw("</text>\n");
    }
    html.raw("</svg></figure>\n");
}

}  // namespace

void writeScorersSection(HtmlOut& html) {
    openSection(html, "marcatori", text::scorersTitle,
                std::string(text::scorersNoteStart) + playerSpan(text::scorersNoteProgram) +
                    std::string(text::scorersNoteEnd));
    html.raw("<div class=\"grafici\">\n");
    writeChart(html, "grafico-marcatori", text::scorersChart, scorers(), text::noScorer);
    writeChart(html, "grafico-portieri", text::keepersChart, keepers(), text::noKeeper);
    html.raw("</div>\n");
    closeSection(html);
}

}  // namespace seasonReport
