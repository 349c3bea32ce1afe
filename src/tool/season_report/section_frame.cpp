// What the sections share: their frame, number texts without padding, players' names.
#include <cstddef>
#include <cstdio>

#include "league/model/league.h"
#include "tool/analysis/analysis.h"
#include "tool/season_report/report_texts.h"
#include "tool/season_report/sections.h"

namespace seasonReport {

std::string trimmed(std::string_view numberText) {
    const std::size_t first = numberText.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(numberText.substr(first, numberText.find_last_not_of(' ') - first + 1));
}

std::string pagePoints(double points, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, points);
    std::string shown = text;
    if (const std::size_t dot = shown.find('.'); dot != std::string::npos) shown[dot] = ',';
    return shown;
}

void writePlayerName(HtmlOut& html, int player) {
    const PlayerRecord& record = league.squad[static_cast<std::size_t>(player)];
    html.recordText(std::string_view(record.name, sizeof record.name));
}

std::string playerSpan(std::string_view sameAsProgram) {
    const int last = analysis::lastPlayerMatchday();
    return "dalla 1 alla " + std::to_string(last) +
           std::string(last == programPlayerMatchdays ? sameAsProgram : seasonReportText::notProgramsSpan);
}

void openSection(HtmlOut& html, std::string_view id, std::string_view title, std::string_view note) {
    html.raw("<section id=\"")
        .raw(id)
        .raw("\">\n<h2>")
        .text(title)
        .raw("</h2>\n<p class=\"nota\">")
        .text(note)
        .raw("</p>\n");
}

void closeSection(HtmlOut& html) {
    html.raw("</section>\n");
}

}  // namespace seasonReport
