// The page around the sections: the head with its style sheet (screen, phone and A4 print), the
// title, the sections in order.
#include <cstddef>
#include <string>

#include "league/model/league.h"
#include "tool/season_report/report_texts.h"
#include "tool/season_report/season_report.h"
#include "tool/season_report/sections.h"

namespace seasonReport {

namespace {

// Light colours only, so that the page prints as it shows; on paper each section starts a page.
constexpr std::string_view styleSheet = R"(
:root { color-scheme: light; }
body { font-family: "DejaVu Sans", system-ui, sans-serif; color: #1b1b1b; background: #fff;
  max-width: 64rem; margin: 0 auto; padding: 0.75rem; line-height: 1.4; }
h1 { font-size: 1.5rem; margin: 0.5rem 0; color: #17406d; }
h2 { font-size: 1.25rem; color: #17406d; border-bottom: 2px solid #17406d; padding-bottom: 0.2rem; }
h3 { font-size: 1.05rem; margin: 1.2rem 0 0.4rem; }
.nota { color: #555; font-size: 0.9rem; }
.cifre { display: grid; grid-template-columns: repeat(auto-fill, minmax(9.5rem, 1fr)); gap: 0.5rem;
  margin: 0; }
.cifra { border: 1px solid #c8d3df; border-radius: 6px; padding: 0.4rem 0.6rem; }
.cifra dt { font-size: 0.85rem; color: #444; }
.cifra dd { margin: 0; font-size: 1.2rem; font-weight: bold; }
.cifra dd small { font-weight: normal; font-size: 0.8rem; color: #555; }
.scorre { overflow-x: auto; }
table { border-collapse: collapse; font-size: 0.88rem; }
th, td { padding: 0.2rem 0.45rem; border-bottom: 1px solid #dde3ea; text-align: right; white-space: nowrap; }
th { background: #eef3f8; }
.testo { text-align: left; }
tfoot td { font-weight: bold; border-top: 2px solid #17406d; }
svg { max-width: 100%; height: auto; }
#grafico-andamento { min-width: 34rem; }
@media print { #grafico-andamento { min-width: 0; } }
svg text { font-family: "DejaVu Sans", sans-serif; fill: #333; }
.grafici { display: flex; flex-wrap: wrap; gap: 1rem; }
.grafici figure { flex: 1 1 20rem; margin: 0; }
figcaption { font-weight: bold; margin-bottom: 0.3rem; }
.asse { stroke: #666; stroke-width: 1; }
.soglia { stroke: #9aa7b4; stroke-width: 0.8; stroke-dasharray: 4 3; }
.linea { fill: none; stroke-width: 1.6; }
.linea.fatti { stroke: #17406d; }
.linea.subiti { stroke: #c77700; stroke-dasharray: 5 3; }
.punto.subiti { fill: #c77700; }
.vinta { fill: #2e7d32; } .pareggiata { fill: #8d8d8d; } .persa { fill: #c62828; }
.esito.vinta, .esito.pareggiata, .esito.persa { color: #fff; font-weight: bold; border-radius: 3px;
  padding: 0 0.3rem; }
.esito.vinta { background: #2e7d32; } .esito.pareggiata { background: #8d8d8d; } .esito.persa { background: #c62828; }
rect.barra { fill: #17406d; } #grafico-portieri rect.barra { fill: #c77700; }
.voti { stroke: #17406d; stroke-width: 2.4; }
.mini { width: 15rem; max-width: 100%; height: auto; background: #f6f8fa; }
.mini text { fill: #555; }
.sufficienza { stroke: #9aa7b4; stroke-width: 0.5; stroke-dasharray: 2 1.5; }
#forma { list-style: none; padding-left: 0; }
.tetto { color: #8a5a00; font-weight: bold; }
.legenda span { margin-right: 1rem; white-space: nowrap; }
.legenda i { display: inline-block; width: 0.8rem; height: 0.8rem; border-radius: 50%; vertical-align: middle;
  margin-right: 0.25rem; }
@media (max-width: 40rem) {
  body { padding: 0.4rem; } table { font-size: 0.8rem; }
  #grafico-andamento { min-width: 0; }
  /* The squad as a card a player: number, name and role, then his figures under their headings, then
     his chart, so that nothing needs scrolling sideways. */
  table.rosa thead { display: none; }
  table.rosa, table.rosa tbody { display: block; }
  table.rosa tr { display: grid; grid-template-columns: repeat(4, minmax(0, 1fr)); column-gap: 0.3rem;
    border-bottom: 1px solid #c8d3df; padding: 0.3rem 0; }
  table.rosa td { border: none; padding: 0.1rem 0; text-align: left; white-space: normal; }
  table.rosa td.nome { grid-column: span 2; font-weight: bold; }
  table.rosa td[data-voce]::before { content: attr(data-voce); display: block; font-size: 0.7rem;
    color: #555; }
  table.rosa td.grafico { grid-column: 1 / -1; }
  .mini { width: 100%; }
}
@page { size: A4; margin: 14mm; }
@media print {
  body { max-width: none; padding: 0; font-size: 9.5pt; }
  section { break-before: page; }
  section:first-of-type { break-before: auto; }
  .scorre { overflow: visible; }
  tr, figure, .cifra { break-inside: avoid; }
  th { background: none; border-bottom: 1.5px solid #333; }
  .esito.vinta, .esito.pareggiata, .esito.persa { background: none; color: #000; border: 1px solid #333; }
  .legenda i, .mini { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
}
)";

// Writes the same page for both entry points below and leaves flushing to them. The squad is read
// once, before any markup, and the figures are passed to the sections that need them, so their
// numbers agree and a large squad is not gone through again for each.
void writePage(HtmlOut& html, std::string_view title, bool fullSquad) {
    namespace text = seasonReportText;
    // A squad of exactly squadSummaryFrom players is still listed in full; one more and it is
    // summarised, unless fullSquad asks for every player. seasonReportHtml makes the same choice
    // in its opposite form to size its text, so the two conditions must change together.
    const bool summary = !fullSquad && squadSize() > squadSummaryFrom;
    const SquadFigures figures = readSquad(summary);
    // The charset comes before the title, so that a browser knows the encoding by the time it
    // meets the first text that may go beyond ASCII.
    html.raw("<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n")
        .raw("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>")
        .text(text::pageHeading);
    // The title comes from the caller and goes through text, so a < or & in it shows as itself and
    // cannot break the head. When it is empty the separator goes too, and the fixed heading stands
    // alone; the h1 below follows the same rule with a colon.
    if (!title.empty()) html.raw(" - ").text(title);
    // Written raw because a browser does not decode entities inside a style element: escaped
    // quotes would reach the CSS as they stand and spoil the font names and the content rule.
    html.raw("</title>\n<style>")
        .raw(styleSheet)
        .raw("</style>\n</head>\n<body>\n<header><h1>")
        .text(text::pageHeading);
    if (!title.empty()) html.raw(": ").text(title);
    html.raw("</h1></header>\n<main>\n");
    // The calls set the order on screen and on paper. In print each section starts a new page
    // except the first in main, so whichever is called first shares its page with the h1.
    writeSeasonSection(html, figures);
    writeTrendSection(html);
    writeScorersSection(html, figures);
    writeSquadSection(html, fullSquad, figures);
    writeAnalysisSection(html, figures.analysis);
    html.raw("</main>\n</body>\n</html>\n");
}

}  // namespace

// Returns false when the stream failed at any point. A page beyond 64 KB leaves in pieces, so by
// then part of it may already have been written, and the caller must not take what is there for a
// whole page.
bool writeSeasonReport(std::ostream& out, std::string_view title, bool fullSquad) {
    HtmlOut html(out);
    writePage(html, title, fullSquad);
    // Flushed here and not left to the destructor, which would write the rest but has no way to
    // return the result.
    return html.flush();
}

// Room for the whole page at once: what is reserved and never written costs nothing.
std::string seasonReportHtml(std::string_view title, bool fullSquad) {
    const bool listed = fullSquad || squadSize() <= squadSummaryFrom;
    // A summarised squad is counted as twice summaryRows, however many players it has, so that a
    // huge squad does not reserve room for rows that are not written.
    const std::size_t rows = listed ? static_cast<std::size_t>(squadSize()) : 2 * summaryRows;
    std::string page;
    // An estimate, not a limit: 256 KB for the fixed parts, and for each row 700 bytes plus 24 for
    // each matchday. With 30 rows and 38 matchdays that is 262144 + 30 * 1612 = 310504 bytes. If
    // the page grows beyond it the string only reallocates, which does no harm because HtmlOut
    // refers to the string and not to its characters.
    page.reserve((std::size_t{1} << 18) +
                 rows * (700 + 24 * static_cast<std::size_t>(analysis::lastPlayerMatchday())));
    // The writer appends straight to page, so the text is complete once writePage returns and
    // needs no flush. html is still alive at the return, but without a stream its destructor
    // changes nothing.
    HtmlOut html(page);
    writePage(html, title, fullSquad);
    return page;
}

}  // namespace seasonReport
