// The season report: one self-contained HTML page (inline style sheet and SVG charts, no script,
// nothing fetched) of the one league, in Italian, readable on a phone and printable on A4 a section
// a page. Every figure the program also shows comes from the same scoring operations.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace seasonReport {

// Writes the page in pieces, so that a huge squad never needs the whole page in memory. title
// (UTF-8, usually the league file's name) heads the page. False when the stream failed.
bool writeSeasonReport(std::ostream& out, std::string_view title);

// The whole page as one text.
std::string seasonReportHtml(std::string_view title);

}  // namespace seasonReport
