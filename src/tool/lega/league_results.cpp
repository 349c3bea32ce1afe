// The league read back from its files: each team's file loaded in turn into the one league and its
// matchday records kept as the table needs them.
#include "tool/lega/league_results.h"

#include <algorithm>
#include <cctype>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "text/cp437.h"
#include "text/translate.h"
#include "tool/io/season_file.h"
#include "tool/io/utf8_text.h"

namespace lega {

namespace {

bool holdsDigit(std::string_view field) {
    for (char c : field)
        if (std::isdigit(static_cast<unsigned char>(c))) return true;
    return false;
}

int digitOf(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : 0;
}

TeamDay teamDayOf(const MatchdayRecord& record, const LeagueFolder& folder) {
    TeamDay day;
    day.opponent = recordText(fieldText(record.opponent));
    for (std::size_t team = 0; team < folder.teams.size(); ++team)
        if (sameTeam(folder.teams[team].name, day.opponent)) day.opponentTeam = static_cast<int>(team);
    day.home = record.venue == 'C' || record.venue == 'c';
    day.played = holdsDigit(fieldText(record.pointsFor)) || holdsDigit(fieldText(record.pointsAgainst));
    day.pointsFor = static_cast<int>(roundHalfEven(readNumber(fieldText(record.pointsFor))));
    day.pointsAgainst = static_cast<int>(roundHalfEven(readNumber(fieldText(record.pointsAgainst))));
    day.goalsFor = digitOf(record.goalsFor);
    day.goalsAgainst = digitOf(record.goalsAgainst);
    return day;
}

}  // namespace

std::vector<std::string> LeagueResults::names() const {
    std::vector<std::string> names;
    for (const LeagueTeam& team : folder.teams) names.push_back(team.name);
    return names;
}

std::vector<std::vector<PlayedMatch>> LeagueResults::playedMatches() const {
    std::vector<std::vector<PlayedMatch>> matches(days.size());
    for (std::size_t team = 0; team < days.size(); ++team)
        for (std::size_t day = 0; day < days[team].size(); ++day) {
            const TeamDay& d = days[team][day];
            if (d.played)
                matches[team].push_back(
                    {static_cast<int>(day) + 1, d.pointsFor, d.pointsAgainst, d.goalsFor, d.goalsAgainst});
        }
    return matches;
}

bool readLeagueResults(const std::string& folder, LeagueResults& results, Problems& problems) {
    results = LeagueResults{};
    if (!readLeagueFolder(folder, results.folder, problems)) return false;
    bool good = true;
    std::vector<bool> played(static_cast<std::size_t>(results.folder.matchdays), false);
    for (const LeagueTeam& team : results.folder.teams) {
        std::vector<TeamDay>& days = results.days.emplace_back();
        if (!loadSeason(leagueFilePath(results.folder.pathOf(team)), problems, false)) {
            good = false;
            continue;
        }
        for (int day = 1; day <= results.folder.matchdays; ++day) {
            days.push_back(teamDayOf(league.matchdays[static_cast<std::size_t>(day)], results.folder));
            if (days.back().played) played[static_cast<std::size_t>(day - 1)] = true;
        }
    }
    for (int day = 1; day <= results.folder.matchdays; ++day)
        if (played[static_cast<std::size_t>(day - 1)]) results.playedMatchdays.push_back(day);
    return good;
}

std::vector<std::string> disagreements(const LeagueResults& results) {
    std::vector<std::string> lines;
    const auto& teams = results.folder.teams;
    for (std::size_t team = 0; team < results.days.size(); ++team)
        for (std::size_t day = 0; day < results.days[team].size(); ++day) {
            const TeamDay& ours = results.days[team][day];
            if (!ours.played || ours.opponentTeam < 0) continue;
            const TeamDay& theirs = results.days[static_cast<std::size_t>(ours.opponentTeam)][day];
            // Each pairing once: from its first team, or from the other when the first has no result.
            bool firstSide = static_cast<int>(team) < ours.opponentTeam;
            if (!firstSide && theirs.played && theirs.opponentTeam == static_cast<int>(team)) continue;
            bool agree = theirs.opponentTeam == static_cast<int>(team) && theirs.home != ours.home &&
                         theirs.played && theirs.pointsFor == ours.pointsAgainst &&
                         theirs.pointsAgainst == ours.pointsFor && theirs.goalsFor == ours.goalsAgainst &&
                         theirs.goalsAgainst == ours.goalsFor;
            if (!agree) {
                std::size_t first = std::min(team, static_cast<std::size_t>(ours.opponentTeam));
                std::size_t second = std::max(team, static_cast<std::size_t>(ours.opponentTeam));
                lines.push_back(tr("matchday {1}: the files of {2} and {3} disagree", day + 1,
                                   cp437::toUtf8(teams[first].name), cp437::toUtf8(teams[second].name)));
            }
        }
    return lines;
}

}  // namespace lega
