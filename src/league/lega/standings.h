// The standings of a whole league: each pairing's result from the two teams' points, and the table
// over the played matchdays, 3 points a win and 1 a draw, with its order.
#pragma once

#include <string>
#include <vector>

namespace lega {

// The goals of a pairing follow from each side's points as the program derives them (66 points a
// goal, then one more each 6); the result follows from the goals.
struct PairingScore {
    int homePoints = 0;  // tenths
    int awayPoints = 0;
    int homeGoals = 0;
    int awayGoals = 0;
};
PairingScore scorePairing(int homePoints, int awayPoints);

// One played matchday of one team, as its league file holds it.
struct PlayedMatch {
    int matchday = 0;
    int pointsFor = 0;  // tenths
    int pointsAgainst = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
};

struct StandingRow {
    int team = 0;  // index in the league's order
    int points = 0;
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    long fantasyPoints = 0;  // tenths, the season's total of the team's own points
    int goalDifference() const { return goalsFor - goalsAgainst; }
};

// The table of the teams (names in the league's order, matches[team] its played matchdays) over
// matchdays 1 to throughMatchday, ordered by points, then the fantasy points, then goal difference,
// then goals scored, then name (without regard to case).
std::vector<StandingRow> standings(const std::vector<std::string>& names,
                                   const std::vector<std::vector<PlayedMatch>>& matches, int throughMatchday);

// Each team's position (1 first) after each of the matchdays given, ascending: positions[k][team].
std::vector<std::vector<int>> positionsAfter(const std::vector<std::string>& names,
                                             const std::vector<std::vector<PlayedMatch>>& matches,
                                             const std::vector<int>& matchdays);

}  // namespace lega
