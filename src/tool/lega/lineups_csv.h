// The lineups of a matchday for every team from one CSV, `team,formation,starters,bench`, the names
// (or list numbers) of starters and bench separated by "|" in slot order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tool/io/problems.h"
#include "tool/lega/league_folder.h"

namespace lega {

struct TeamLineup {
    long line = 0;
    std::string formation;              // UTF-8 as typed
    std::vector<std::string> starters;  // UTF-8 as typed
    std::vector<std::string> bench;
};

// byTeam[team]: the row of that team of the league, none when the file has none. A team of no
// league, a team twice, a wrong count of starters or bench are problems (file:line: what).
bool readLineupsCsv(const std::string& path, const LeagueFolder& folder,
                    std::vector<std::optional<TeamLineup>>& byTeam, Problems& problems);

// Sets the lineup of matchday (1..40) of the one league, its names resolved in its squad (name or
// list number) and stored as the squad spells them; where names the problems ("lineups.csv:3").
bool setLineup(int matchday, const TeamLineup& lineup, const std::string& where, Problems& problems);

}  // namespace lega
