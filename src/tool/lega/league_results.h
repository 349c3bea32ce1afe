// What the teams' league files hold of the league: each team's matchdays (opponent, venue, points,
// goals), read from the folder that lega.toml names, and the files of every pairing compared.
#pragma once

#include <string>
#include <vector>

#include "league/lega/standings.h"
#include "tool/io/problems.h"
#include "tool/lega/league_folder.h"

namespace lega {

struct TeamDay {
    std::string opponent;   // code page 437, without trailing blanks
    int opponentTeam = -1;  // index in the league, -1 for the rest or a name of no team
    bool home = false;
    bool played = false;  // points are stored
    int pointsFor = 0;    // tenths
    int pointsAgainst = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
};

struct LeagueResults {
    LeagueFolder folder;
    std::vector<std::vector<TeamDay>> days;  // [team][matchday - 1], matchdays 1 to folder.matchdays
    std::vector<int> playedMatchdays;        // ascending: those with any played pairing
    std::vector<std::string> names() const;
    std::vector<std::vector<PlayedMatch>> playedMatches() const;
};

// Reads lega.toml and every team's file; false with problems when any cannot be read.
bool readLeagueResults(const std::string& folder, LeagueResults& results, Problems& problems);

// Each played matchday whose two files disagree (opponent, venue, points or goals), one line each.
std::vector<std::string> disagreements(const LeagueResults& results);

}  // namespace lega
