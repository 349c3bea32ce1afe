// The analyses on the page: points left on the bench matchday by matchday, the record against each
// opponent with the last five, the averages by role; the same figures the terminal command prints.
#include <cstddef>
#include <string>
#include <string_view>

#include "league/format/numbers.h"
#include "tool/analysis/analysis.h"
#include "tool/season_report/report_texts.h"
#include "tool/season_report/sections.h"

namespace seasonReport {

namespace {

namespace text = seasonReportText;
using namespace analysis;

// Writes one section of the page as four blocks: the bench table, the opponents table, the list of
// recent results and the role table. writeAnalysisSection opens the section, calls the blocks in
// page order and closes it. The bench and role figures come ready in the SeasonAnalysis, while the
// opponents and the recent results are fetched by their own blocks. Points arrive as tenths and
// are divided only when a cell is written. Names from the league file go through recordText, which
// converts their code page; the page's own wording goes through text or raw.
template <std::size_t N>
void writeHeadings(HtmlOut& html, const std::string_view (&headings)[N], std::size_t textColumns,
                   std::string_view groupRow = {}) {
    // groupRow is written unescaped, so it must be complete markup; left empty, it adds nothing
    // and the headings are the only row.
    html.raw("<thead>").raw(groupRow).raw("<tr>");
    // The first textColumns headings get the class that aligns left, to stand over text cells:
    // with 3, columns 0 to 2 get it and the rest stay aligned right as figures.
    for (std::size_t column = 0; column < N; ++column)
        html.raw(column < textColumns ? "<th class=\"testo\">" : "<th>").text(headings[column]).raw("</th>");
    html.raw("</tr></thead>\n");
}

// Dividing by 10.0 keeps the last digit: 725 tenths are 72.5 and show as 72,5, where a division of
// integers would give 72.
void pointsCell(HtmlOut& html, int tenths) {
    html.raw("<td>").text(pagePoints(tenths / 10.0, 1)).raw("</td>");
}

void writeBench(HtmlOut& html, const BenchSeason& season) {
    html.raw("<h3>")
        .text(text::benchHeading)
        .raw("</h3>\n<p class=\"nota\">")
        .text(text::benchExplanation)
        .raw("</p>\n");
    // Returns before the table is opened, so a season without matchdays shows the heading, the
    // explanation and one sentence.
    if (season.matchdays.empty()) {
        html.raw("<p>").text(text::noMatchday).raw("</p>\n");
        return;
    }
    html.raw("<div class=\"scorre\"><table id=\"tabella-panchina\">\n");
    writeHeadings(html, text::benchColumns, 3);
    html.raw("<tbody>\n");
    for (const BenchMatchday& bench : season.matchdays) {
        html.raw("<tr><td class=\"testo\">").integer(bench.matchday).raw("</td><td class=\"testo\">");
        html.recordText(opponentName(bench.matchday))
            .raw("</td><td class=\"testo\">")
            .recordText(bench.formation);
        html.raw("</td>");
        pointsCell(html, bench.fieldedPoints);
        // Each row must fill six columns: three of text, the fielded points, the best points and
        // what was left on the bench. Without a known formation the last two cannot be worked out,
        // and one cell spanning both holds the reason.
        if (bench.knownFormation) {
            pointsCell(html, bench.bestPoints);
            const std::string note = fieldedNote(bench);
            html.raw("<td>").text(pagePoints(bench.leftOnBench() / 10.0, 1));
            if (!note.empty()) html.raw(" <small class=\"nota\">").text(note).raw("</small>");
            html.raw("</td>");
        } else {
            html.raw("<td colspan=\"2\">").text(text::unknownFormation).raw("</td>");
        }
        html.raw("</tr>\n");
    }
    // The label spans the three text columns, so that the totals stand under their own figures.
    html.raw("</tbody>\n<tfoot><tr><td class=\"testo\" colspan=\"3\">").text(text::benchTotal).raw("</td>");
    pointsCell(html, season.fieldedPoints);
    pointsCell(html, season.bestPoints);
    pointsCell(html, season.leftOnBench());
    html.raw("</tr></tfoot></table></div>\n");
}

// Five cells in a fixed order; the headings and the colspan of 5 in writeOpponents depend on both
// the number and the order.
void recordCells(HtmlOut& html, const Record& record) {
    for (int figure : {record.won, record.drawn, record.lost, record.goalsFor, record.goalsAgainst})
        html.raw("<td>").integer(figure).raw("</td>");
}

void writeOpponents(HtmlOut& html) {
    html.raw("<h3>").text(text::opponentsHeading).raw("</h3>\n");
    const std::vector<OpponentRecord> records = recordsByOpponent();
    if (records.empty()) {
        html.raw("<p>").text(text::noMatchday).raw("</p>\n");
        return;
    }
    html.raw("<div class=\"scorre\"><table id=\"tabella-avversari\">\n");
    // An empty cell stands over the name, then two groups of five, which makes the eleven columns
    // of each row below. The two words go into markup as they stand, so they must hold no
    // character that needs escaping.
    const std::string groups = "<tr><th></th><th colspan=\"5\">" + std::string(text::home) +
                               "</th><th colspan=\"5\">" + std::string(text::away) + "</th></tr>\n";
    writeHeadings(html, text::opponentsColumns, 1, groups);
    html.raw("<tbody>\n");
    for (const OpponentRecord& record : records) {
        html.raw("<tr><td class=\"testo\">").recordText(record.name).raw("</td>");
        recordCells(html, record.home);
        recordCells(html, record.away);
        html.raw("</tr>\n");
    }
    html.raw("</tbody></table></div>\n");
}

void writeForm(HtmlOut& html) {
    html.raw("<h3>").text(text::formHeading).raw("</h3>\n");
    const std::vector<int> lastFive = lastFivePlayed();
    if (lastFive.empty()) {
        html.raw("<p>").text(text::noMatchday).raw("</p>\n");
        return;
    }
    html.raw("<ol id=\"forma\">\n");
    for (int matchday : lastFive) {
        // The result serves as an index into both resultNames and resultLetters, so those arrays
        // must keep the order of the enumeration.
        const int result = static_cast<int>(resultOf(matchday));
        // The name becomes a CSS class beside esito; the style sheet colours the pairs with vinta,
        // pareggiata and persa, and another name would show without a background.
        html.raw("<li><span class=\"esito ")
            .raw(text::resultNames[result])
            .raw("\">")
            .text(text::resultLetters[result]);
        html.raw("</span> ").text(text::matchdayAxis).raw(" ").integer(matchday).raw(", ");
        html.recordText(opponentName(matchday))
            .raw(" (")
            .text(isHomeMatch(matchday) ? text::home : text::away);
        // Goals for come first even in an away match, so 2-1 is a win wherever it was played.
        html.raw(") ")
            .integer(goalsForOf(matchday))
            .raw("-")
            .integer(goalsAgainstOf(matchday))
            .raw("</li>\n");
    }
    html.raw("</ol>\n");
}

// Nobody to average leaves the cell empty instead of showing a zero, but the cell is still written
// to keep the columns in line. The average is in tenths: 62.5 shows as 6,25.
void averageCell(HtmlOut& html, int count, double average) {
    html.raw("<td>");
    if (count > 0) html.text(pagePoints(average / 10, 2));  // tenths as points
    html.raw("</td>");
}

void writeRoles(HtmlOut& html, const std::vector<RoleFigures>& roles) {
    html.raw("<h3>")
        .text(text::rolesHeading)
        .raw("</h3>\n<div class=\"scorre\"><table id=\"tabella-ruoli\">\n");
    writeHeadings(html, text::rolesColumns, 1);
    html.raw("<tbody>\n");
    // Counted by index because the role's name is found by its place in the list: roles must come
    // in the order of roleNames and not outnumber them.
    for (std::size_t index = 0; index < roles.size(); ++index) {
        const RoleFigures& role = roles[index];
        html.raw("<tr><td class=\"testo\">")
            .text(text::roleNames[index])
            .raw("</td><td>")
            .integer(role.players);
        html.raw("</td><td>").integer(role.presences).raw("</td>");
        averageCell(html, role.completeCount, role.completeAverage);
        averageCell(html, role.netCount, role.netAverage);
        html.raw("<td>").text(trimmed(formatFree(role.goals))).raw("</td><td>");
        // Only role P has goals conceded to show; the other rows keep an empty last cell.
        if (role.role == 'P') html.text(trimmed(formatFree(role.conceded)));
        html.raw("</td></tr>\n");
    }
    html.raw("</tbody></table></div>\n");
}

}  // namespace

void writeAnalysisSection(HtmlOut& html, const SeasonAnalysis& season) {
    openSection(html, "analisi", text::analysisTitle,
                std::string(text::analysisNoteStart) + playerSpan() + std::string(text::analysisNoteEnd));
    writeBench(html, season.bench);
    writeOpponents(html);
    writeForm(html);
    writeRoles(html, season.roles);
    closeSection(html);
}

}  // namespace seasonReport
