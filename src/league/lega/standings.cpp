// The table: the rows summed from each team's played matchdays, then sorted by the league's order.
#include "league/lega/standings.h"

#include <algorithm>
#include <tuple>

#include "league/scoring/goals.h"
#include "text/text_case.h"

namespace lega {

namespace {

constexpr int pointsForWin = 3;
constexpr int pointsForDraw = 1;

int goalsOf(int tenths) {
    return goalsFromPoints(std::to_string(tenths))[0] - '0';
}

StandingRow rowOf(int team, const std::vector<PlayedMatch>& matches, int throughMatchday) {
    StandingRow row;
    row.team = team;
    for (const PlayedMatch& match : matches) {
        if (match.matchday > throughMatchday) continue;
        ++row.played;
        row.goalsFor += match.goalsFor;
        row.goalsAgainst += match.goalsAgainst;
        row.fantasyPoints += match.pointsFor;
        if (match.goalsFor > match.goalsAgainst)
            ++row.won;
        else if (match.goalsFor == match.goalsAgainst)
            ++row.drawn;
        else
            ++row.lost;
    }
    row.points = pointsForWin * row.won + pointsForDraw * row.drawn;
    return row;
}

}  // namespace

PairingScore scorePairing(int homePoints, int awayPoints) {
    return PairingScore{homePoints, awayPoints, goalsOf(homePoints), goalsOf(awayPoints)};
}

std::vector<StandingRow> standings(const std::vector<std::string>& names,
                                   const std::vector<std::vector<PlayedMatch>>& matches,
                                   int throughMatchday) {
    std::vector<StandingRow> rows;
    std::vector<std::string> keys;
    for (std::size_t team = 0; team < names.size(); ++team) {
        rows.push_back(rowOf(static_cast<int>(team), matches[team], throughMatchday));
        keys.push_back(textcase::inCapitals(names[team]));
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const StandingRow& a, const StandingRow& b) {
        auto rank = [&](const StandingRow& row) {
            return std::make_tuple(-row.points, -row.fantasyPoints, -row.goalDifference(), -row.goalsFor,
                                   std::cref(keys[static_cast<std::size_t>(row.team)]));
        };
        return rank(a) < rank(b);
    });
    return rows;
}

std::vector<std::vector<int>> positionsAfter(const std::vector<std::string>& names,
                                             const std::vector<std::vector<PlayedMatch>>& matches,
                                             const std::vector<int>& matchdays) {
    std::vector<std::vector<int>> positions;
    for (int matchday : matchdays) {
        std::vector<int> position(names.size(), 0);
        std::vector<StandingRow> rows = standings(names, matches, matchday);
        for (std::size_t at = 0; at < rows.size(); ++at)
            position[static_cast<std::size_t>(rows[at].team)] = static_cast<int>(at) + 1;
        positions.push_back(std::move(position));
    }
    return positions;
}

}  // namespace lega
