// The season report: one self-contained HTML page (inline style sheet and SVG charts, no script,
// nothing fetched) of the one league, in Italian, readable on a phone and printable on A4 a section
// a page. Every figure the program also shows comes from the same scoring operations.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace seasonReport {

// A squad larger than this is listed in summary (the best averages and the most presences, the rest
// counted) unless the whole squad is asked for: a page of every player of a huge squad is more than a
// phone opens.
constexpr int squadSummaryFrom = 300;

// Writes the page in pieces, so that a huge squad never needs the whole page in memory. title
// (UTF-8, usually the league file's name) heads the page; fullSquad lists every player however many.
// False when the stream failed.
bool writeSeasonReport(std::ostream& out, std::string_view title, bool fullSquad = false);

// The whole page as one text.
std::string seasonReportHtml(std::string_view title, bool fullSquad = false);

}  // namespace seasonReport
