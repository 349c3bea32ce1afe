// The squads of a whole league from one CSV, rose.csv: a player a line with his team,
// `team,number,name,role,capped` (or the Italian `squadra,numero,nome,ruolo,tetto`), rows in any
// order; the teams in the order of their first row. And the league file name each team gets.
#pragma once

#include <string>
#include <vector>

#include "league/model/league.h"
#include "tool/io/problems.h"

namespace lega {

struct Roster {
    std::string name;  // code page 437, at most 19 characters
    long line = 0;     // its first row
    std::vector<PlayerRecord> players;
    std::vector<long> lines;  // the row of each player
};

// Reads the CSV at path; every problem (file:line: what) goes to problems. Checks each value as
// `new` checks a squad's, team names (at most 19 characters, "Riposo" being the rest), 2 to 20 teams,
// and a name twice in a team. Uses the one league to check each team's squad.
bool readRosters(const std::string& path, char separator, std::vector<Roster>& rosters, Problems& problems);

// The league file names of the teams, in their order: the letters and digits of the name in upper
// case, at most 8, a number at the end where two would be the same, ".QDL".
std::vector<std::string> teamFileNames(const std::vector<std::string>& names);

// The opponent of the team that rests on a matchday.
inline constexpr std::string_view restName = "Riposo";

}  // namespace lega
