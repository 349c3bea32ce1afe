// The league's page, section by section, written through the season page's HTML writer.
#include "tool/lega/league_page.h"

#include <sstream>

#include "tool/lega/rosters.h"
#include "tool/lega/table_texts.h"
#include "tool/season_report/html_out.h"

namespace lega {

namespace {

using seasonReport::HtmlOut;

constexpr std::string_view styleSheet = R"(
:root { color-scheme: light; }
body { font-family: "DejaVu Sans", system-ui, sans-serif; color: #1b1b1b; background: #fff;
  max-width: 64rem; margin: 0 auto; padding: 0.75rem; line-height: 1.4; }
h1 { font-size: 1.5rem; margin: 0.5rem 0; color: #17406d; }
h2 { font-size: 1.25rem; color: #17406d; border-bottom: 2px solid #17406d; padding-bottom: 0.2rem; }
h3 { font-size: 1.05rem; margin: 1rem 0 0.3rem; }
.scorre { overflow-x: auto; }
table { border-collapse: collapse; font-size: 0.88rem; }
th, td { padding: 0.2rem 0.45rem; border-bottom: 1px solid #dde3ea; text-align: right; white-space: nowrap; }
th { background: #eef3f8; }
.testo { text-align: left; }
.giornate { display: grid; grid-template-columns: repeat(auto-fill, minmax(27rem, 1fr)); gap: 0.5rem 1.5rem; }
.giornata { overflow-x: auto; }
.riposo { color: #555; font-size: 0.88rem; margin: 0.2rem 0; }
a { color: #17406d; }
svg { max-width: 100%; height: auto; }
svg text { font-family: "DejaVu Sans", sans-serif; fill: #333; font-size: 11px; }
.asse { stroke: #666; stroke-width: 1; }
.griglia { stroke: #e3e8ee; stroke-width: 1; }
.linea { fill: none; stroke-width: 2; }
@media (max-width: 40rem) { body { padding: 0.4rem; } table { font-size: 0.8rem; } }
@page { size: A4; margin: 14mm; }
@media print {
  body { max-width: none; padding: 0; font-size: 9.5pt; }
  section { break-before: page; }
  section:first-of-type { break-before: auto; }
  .scorre { overflow: visible; }
  tr, .giornata { break-inside: avoid; }
  th { background: none; border-bottom: 1.5px solid #333; }
  a { color: inherit; text-decoration: none; }
  .linea { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
}
)";

// Twenty colours told apart on screen and on paper, one a team.
constexpr std::string_view colours[] = {"#17406d", "#c62828", "#2e7d32", "#c77700", "#6a1b9a",
                                        "#00838f", "#8d6e63", "#ad1457", "#558b2f", "#283593",
                                        "#ef6c00", "#00695c", "#4e342e", "#9e9d24", "#5d4037",
                                        "#1565c0", "#d84315", "#37474f", "#7b1fa2", "#2e4d1f"};

struct Pairing {
    int home;
    int away;
};

std::vector<Pairing> pairingsOf(const LeagueResults& results, std::size_t day) {
    std::vector<Pairing> pairings;
    for (std::size_t team = 0; team < results.days.size(); ++team) {
        const TeamDay& d = results.days[team][day];
        if (d.home && d.opponentTeam >= 0) pairings.push_back({static_cast<int>(team), d.opponentTeam});
    }
    return pairings;
}

void teamLink(HtmlOut& html, const LeagueResults& results, const std::vector<std::string>& pages, int team) {
    html.raw("<a href=\"").text(pages[static_cast<std::size_t>(team)]).raw("\">");
    html.recordText(results.folder.teams[static_cast<std::size_t>(team)].name).raw("</a>");
}

void writeRestLine(HtmlOut& html, const LeagueResults& results, std::size_t day) {
    for (std::size_t team = 0; team < results.days.size(); ++team)
        if (sameTeam(results.days[team][day].opponent, restName))
            html.raw("<p class=\"riposo\">Riposa: ")
                .recordText(results.folder.teams[team].name)
                .raw("</p>\n");
}

void writeTableSection(HtmlOut& html, const LeagueResults& results, const std::vector<std::string>& pages) {
    auto names = results.names();
    auto rows = standings(names, results.playedMatches(), results.folder.matchdays);
    html.raw("<section id=\"classifica\">\n<h2>Classifica</h2>\n<p>Giornate giocate: ")
        .integer(static_cast<long long>(results.playedMatchdays.size()))
        .raw(" di ")
        .integer(results.folder.matchdays)
        .raw(
            ". Tre punti la vittoria, uno il pareggio; a pari punti contano i punti totali, la differenza "
            "reti, "
            "i gol fatti, il nome.</p>\n<div class=\"scorre\"><table>\n<thead><tr><th>Pos</th>"
            "<th class=\"testo\">Squadra</th><th>Pt</th><th>G</th><th>V</th><th>N</th><th>P</th><th>GF</th>"
            "<th>GS</th><th>DR</th><th>Punti totali</th></tr></thead>\n<tbody>\n");
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const StandingRow& row = rows[at];
        html.raw("<tr><td>").integer(static_cast<long long>(at) + 1).raw("</td><td class=\"testo\">");
        teamLink(html, results, pages, row.team);
        html.raw("</td><td>").integer(row.points).raw("</td><td>").integer(row.played).raw("</td><td>");
        html.integer(row.won).raw("</td><td>").integer(row.drawn).raw("</td><td>").integer(row.lost);
        html.raw("</td><td>")
            .integer(row.goalsFor)
            .raw("</td><td>")
            .integer(row.goalsAgainst)
            .raw("</td><td>");
        html.text(differenceText(row.goalDifference())).raw("</td><td>").text(tenthsText(row.fantasyPoints));
        html.raw("</td></tr>\n");
    }
    html.raw("</tbody>\n</table></div>\n</section>\n");
}

// One line a team over the played matchdays, the first place at the top.
void writeTrendSection(HtmlOut& html, const LeagueResults& results) {
    html.raw("<section id=\"andamento\">\n<h2>Andamento</h2>\n");
    const auto& played = results.playedMatchdays;
    if (played.empty()) {
        html.raw("<p>Nessuna giornata giocata.</p>\n</section>\n");
        return;
    }
    auto positions = positionsAfter(results.names(), results.playedMatches(), played);
    const int teams = static_cast<int>(results.folder.teams.size());
    const int left = 40, top = 20, step = 44, rowHeight = 26;
    const int width = left + step * static_cast<int>(played.size()) + 20;
    const int height = top + rowHeight * (teams - 1) + 30;
    html.raw("<p>La posizione di ogni squadra in classifica dopo ogni giornata giocata.</p>\n");
    html.raw("<svg id=\"grafico-classifica\" width=\"").integer(width).raw("\" height=\"").integer(height);
    html.raw("\" viewBox=\"0 0 ").integer(width).raw(" ").integer(height);
    html.raw("\" role=\"img\" aria-label=\"Posizione in classifica giornata per giornata\">\n");
    for (int place = 1; place <= teams; ++place) {
        int y = top + rowHeight * (place - 1);
        html.raw("<line class=\"griglia\" x1=\"").integer(left).raw("\" y1=\"").integer(y).raw("\" x2=\"");
        html.integer(width - 10).raw("\" y2=\"").integer(y).raw("\"/><text x=\"").integer(left - 8);
        html.raw("\" y=\"").integer(y + 4).raw("\" text-anchor=\"end\">").integer(place).raw("</text>\n");
    }
    for (std::size_t k = 0; k < played.size(); ++k) {
        html.raw("<text x=\"").integer(left + step * static_cast<int>(k) + step / 2).raw("\" y=\"");
        html.integer(height - 8).raw("\" text-anchor=\"middle\">").integer(played[k]).raw("</text>\n");
    }
    for (int team = 0; team < teams; ++team) {
        html.raw("<polyline class=\"linea\" stroke=\"").raw(colours[team % 20]).raw("\" points=\"");
        for (std::size_t k = 0; k < played.size(); ++k) {
            int x = left + step * static_cast<int>(k) + step / 2;
            int y = top + rowHeight * (positions[k][static_cast<std::size_t>(team)] - 1);
            html.integer(x).raw(",").integer(y).raw(k + 1 < played.size() ? " " : "");
        }
        html.raw("\"><title>").recordText(results.folder.teams[static_cast<std::size_t>(team)].name);
        html.raw("</title></polyline>\n");
    }
    html.raw("</svg>\n<p>");
    for (int team = 0; team < teams; ++team) {
        html.raw("<span style=\"color:").raw(colours[team % 20]).raw("\">&#9632; ");
        html.recordText(results.folder.teams[static_cast<std::size_t>(team)].name).raw("</span> ");
    }
    html.raw("</p>\n</section>\n");
}

void writeResultsSection(HtmlOut& html, const LeagueResults& results, const std::vector<std::string>& pages) {
    html.raw("<section id=\"risultati\">\n<h2>Risultati</h2>\n<div class=\"giornate\">\n");
    if (results.playedMatchdays.empty()) html.raw("<p>Nessuna giornata giocata.</p>\n");
    for (int matchday : results.playedMatchdays) {
        const std::size_t day = static_cast<std::size_t>(matchday - 1);
        html.raw("<div class=\"giornata\">\n<h3>Giornata ").integer(matchday).raw("</h3>\n<table>\n");
        html.raw(
            "<thead><tr><th class=\"testo\">Casa</th><th class=\"testo\">Ospite</th><th>Punti</th>"
            "<th>Gol</th></tr></thead>\n<tbody>\n");
        for (const Pairing& pairing : pairingsOf(results, day)) {
            const TeamDay& home = results.days[static_cast<std::size_t>(pairing.home)][day];
            html.raw("<tr><td class=\"testo\">");
            teamLink(html, results, pages, pairing.home);
            html.raw("</td><td class=\"testo\">");
            teamLink(html, results, pages, pairing.away);
            html.raw("</td>");
            if (home.played) {
                html.raw("<td>")
                    .text(tenthsText(home.pointsFor))
                    .raw(" &ndash; ")
                    .text(tenthsText(home.pointsAgainst));
                html.raw("</td><td>")
                    .integer(home.goalsFor)
                    .raw(" &ndash; ")
                    .integer(home.goalsAgainst)
                    .raw("</td>");
            } else {
                html.raw("<td></td><td></td>");
            }
            html.raw("</tr>\n");
        }
        html.raw("</tbody>\n</table>\n");
        writeRestLine(html, results, day);
        html.raw("</div>\n");
    }
    html.raw("</div>\n</section>\n");
}

void writeCalendarSection(HtmlOut& html, const LeagueResults& results,
                          const std::vector<std::string>& pages) {
    html.raw("<section id=\"calendario\">\n<h2>Calendario</h2>\n<div class=\"giornate\">\n");
    int last = results.playedMatchdays.empty() ? 0 : results.playedMatchdays.back();
    if (last == results.folder.matchdays) html.raw("<p>Il campionato è finito.</p>\n");
    for (int matchday = last + 1; matchday <= results.folder.matchdays; ++matchday) {
        const std::size_t day = static_cast<std::size_t>(matchday - 1);
        html.raw("<div class=\"giornata\">\n<h3>Giornata ")
            .integer(matchday)
            .raw("</h3>\n<table>\n<tbody>\n");
        for (const Pairing& pairing : pairingsOf(results, day)) {
            html.raw("<tr><td class=\"testo\">");
            teamLink(html, results, pages, pairing.home);
            html.raw("</td><td class=\"testo\">");
            teamLink(html, results, pages, pairing.away);
            html.raw("</td></tr>\n");
        }
        html.raw("</tbody>\n</table>\n");
        writeRestLine(html, results, day);
        html.raw("</div>\n");
    }
    html.raw("</div>\n</section>\n");
}

}  // namespace

std::string leaguePageHtml(const LeagueResults& results, const std::vector<std::string>& teamPages,
                           const std::string& title) {
    std::ostringstream page;
    {
        HtmlOut html(page);
        html.raw("<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n")
            .raw(
                "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Classifica "
                "- ")
            .text(title)
            .raw("</title>\n<style>")
            .raw(styleSheet)
            .raw("</style>\n</head>\n<body>\n<header><h1>Classifica: ")
            .text(title)
            .raw("</h1></header>\n<main>\n");
        writeTableSection(html, results, teamPages);
        writeResultsSection(html, results, teamPages);
        writeCalendarSection(html, results, teamPages);
        writeTrendSection(html, results);
        html.raw("</main>\n</body>\n</html>\n");
    }
    return std::move(page).str();
}

}  // namespace lega
