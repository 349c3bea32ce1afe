// The league's page: one self-contained HTML page in Italian (inline style sheet and SVG, no script,
// nothing fetched, a print style) with the table, each matchday's results, the calendar ahead, the
// trend of each team's position and a link to each team's season page.
#pragma once

#include <string>
#include <vector>

#include "tool/lega/league_results.h"

namespace lega {

// teamPages: the file name of each team's season page, beside the league's page, in league order.
std::string leaguePageHtml(const LeagueResults& results, const std::vector<std::string>& teamPages,
                           const std::string& title);

}  // namespace lega
