// The standings as text: the aligned Italian table and the CSV of fixed columns.
#pragma once

#include <string>
#include <vector>

#include "league/lega/standings.h"

namespace lega {

// Points in tenths with one decimal place and a decimal point: "215.5", "0.0".
std::string tenthsText(long tenths);
// A goal difference with its sign: "+5", "-3", "0".
std::string differenceText(int difference);

// The table under the headings Pos, Squadra, Pt, G, V, N, P, GF, GS, DR, Punti totali (UTF-8).
std::string standingsText(const std::vector<StandingRow>& rows, const std::vector<std::string>& names);
// pos,team,points,played,won,drawn,lost,goals_for,goals_against,goal_difference,fantasy_points
std::string standingsCsv(const std::vector<StandingRow>& rows, const std::vector<std::string>& names);

}  // namespace lega
