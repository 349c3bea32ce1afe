// The goal-scorer ranking as a bar chart in the program's ranking order, and beside it the goals
// conceded by the goalkeepers who played.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "tool/season_report/report_texts.h"
#include "tool/season_report/sections.h"

namespace seasonReport {

namespace {

namespace text = seasonReportText;

constexpr int chartWidth = 420, rowHeight = 22, labelWidth = 150, barSpace = 230;

void writeChart(HtmlOut& html, std::string_view id, std::string_view caption, const ShownRanking& ranking,
                std::string_view empty) {
    const std::vector<Bar>& bars = ranking.bars;
    html.raw("<figure><figcaption>").text(caption).raw("</figcaption>\n");
    if (bars.empty()) {
        html.raw("<p>").text(empty).raw("</p></figure>\n");
        return;
    }
    const std::size_t shown = bars.size();
    if (shown < ranking.total)
        html.raw("<p class=\"nota\">")
            .text(text::firstOf)
            .integer(static_cast<long long>(shown))
            .text(text::ofTotal);
    if (shown < ranking.total) html.integer(static_cast<long long>(ranking.total)).raw(".</p>\n");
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

void writeScorersSection(HtmlOut& html, const SquadFigures& figures) {
    openSection(html, "marcatori", text::scorersTitle,
                std::string(text::scorersNoteStart) + playerSpan(text::scorersNoteProgram) +
                    std::string(text::scorersNoteEnd));
    html.raw("<div class=\"grafici\">\n");
    writeChart(html, "grafico-marcatori", text::scorersChart, figures.scorers, text::noScorer);
    writeChart(html, "grafico-portieri", text::keepersChart, figures.keepers, text::noKeeper);
    html.raw("</div>\n");
    closeSection(html);
}

}  // namespace seasonReport
