// The season at a glance: matches played, won, drawn and lost, the two averages, goals for and
// against, the best and the most present player, as the team statistics window shows them.
#include <cstdint>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/scoring/chosen_players.h"
#include "league/scoring/results.h"
#include "tool/analysis/analysis.h"
#include "tool/season_report/report_texts.h"
#include "tool/season_report/sections.h"

namespace seasonReport {

namespace {

namespace text = seasonReportText;

void openFigure(HtmlOut& html, std::string_view label) {
    html.raw("<div class=\"cifra\"><dt>").text(label).raw("</dt><dd>");
}

void figure(HtmlOut& html, std::string_view label, std::string_view value) {
    openFigure(html, label);
    html.text(value).raw("</dd></div>\n");
}

void playerFigure(HtmlOut& html, std::string_view label, const ChosenPlayer& chosen, std::string_view shown) {
    openFigure(html, label);
    if (chosen.index == 0)
        html.text(text::nobody);
    else
        writePlayerName(html, chosen.index);
    html.raw(" <small>(").text(shown).raw(")</small></dd></div>\n");
}

}  // namespace

void writeSeasonSection(HtmlOut& html, const SquadFigures& figures) {
    openSection(html, "stagione", text::seasonTitle,
                std::string(text::seasonNoteStart) + playerSpan(text::seasonNoteProgram) +
                    std::string(text::seasonNoteEnd));
    analysis::Record season;
    int played = 0;
    for (int matchday = 1; matchday <= analysis::lastTeamMatchday; ++matchday)
        if (isPlayed(matchday)) ++played, season.add(matchday);
    html.raw("<dl class=\"cifre\">\n");
    figure(html, text::played, std::to_string(played));
    figure(html, text::won, trimmed(formatFree(countResults(ResultKind::won))));
    figure(html, text::drawn, trimmed(formatFree(countResults(ResultKind::drawn))));
    figure(html, text::lost, trimmed(formatFree(countResults(ResultKind::lost))));
    openFigure(html, text::pointsAverage);
    html.text(pagePoints(teamPointsAverage() / 10, 2))
        .raw(" <small>")
        .text(text::pointsAverageUnit)
        .raw("</small></dd></div>\n");
    figure(html, text::englishAverage, trimmed(formatFree(englishAverage())));
    figure(html, text::goalsFor, std::to_string(season.goalsFor));
    figure(html, text::goalsAgainst, std::to_string(season.goalsAgainst));
    // The program's best player figure is his average in hundredths of its tenths: 6.25 points is 6250.
    const ChosenPlayer &best = figures.best, &mostPresent = figures.mostPresent;
    playerFigure(html, text::bestPlayer, best, pagePoints(best.value / 1000.0, 2));
    playerFigure(html, text::mostPresent, mostPresent, trimmed(formatFree(mostPresent.value)));
    html.raw("</dl>\n");
    closeSection(html);
}

}  // namespace seasonReport
