// The lineups CSV read row by row, and a row's lineup stored as `lineup set` stores one.
#include "tool/lega/lineups_csv.h"

#include <array>
#include <set>

#include "league/model/league.h"
#include "league/model/squad_index.h"
#include "text/cp437.h"
#include "text/translate.h"
#include "tool/io/csv_table.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"

namespace lega {

namespace {

constexpr std::size_t starterSlots = 11;
constexpr std::size_t benchSlots = 7;

std::vector<std::string> namesOf(std::string_view field) {
    std::vector<std::string> names;
    field = trimmed(field);
    if (field.empty()) return names;
    for (std::size_t start = 0;;) {
        std::size_t bar = field.find('|', start);
        names.emplace_back(trimmed(field.substr(start, bar == std::string_view::npos ? bar : bar - start)));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return names;
}

std::vector<int> lineupPlayers(const std::vector<std::string>& typed, std::string_view part,
                               const SquadIndex& index, std::set<int>& taken, const std::string& where,
                               Problems& problems) {
    std::vector<int> players;
    for (std::size_t k = 0; k < typed.size(); ++k) {
        std::string place = where + ": " + tr("{1} {2}", tr(std::string(part).c_str()), k + 1);
        std::string bytes;
        std::string error;
        int player = cp437FromUtf8(typed[k], bytes, error) ? index.find(bytes, error) : 0;
        if (player == 0)
            problems.add(place, error);
        else if (!taken.insert(player).second)
            problems.add(place, tr("'{1}' is in the lineup twice", typed[k]));
        else
            players.push_back(player);
    }
    return players;
}

}  // namespace

bool readLineupsCsv(const std::string& path, const LeagueFolder& folder,
                    std::vector<std::optional<TeamLineup>>& byTeam, Problems& problems) {
    static constexpr std::array<std::string_view, 4> columns{"team", "formation", "starters", "bench"};
    byTeam.assign(folder.teams.size(), std::nullopt);
    CsvTable table;
    bool good = true;
    auto eachRow = [&](const CsvRow& row) {
        auto refuse = [&](const std::string& what) {
            problems.addAt(path, row.line, what);
            good = false;
        };
        std::string name;
        std::string error;
        if (!cp437FromUtf8(trimmed(table.field(row, "team")), name, error)) return refuse(error);
        std::size_t team = 0;
        while (team < folder.teams.size() && !sameTeam(folder.teams[team].name, name)) ++team;
        if (team == folder.teams.size())
            return refuse(tr("'{1}' is no team of the league", trimmed(table.field(row, "team"))));
        if (byTeam[team])
            return refuse(tr("the lineup of {1} is already on line {2}",
                             cp437::toUtf8(folder.teams[team].name), byTeam[team]->line));
        TeamLineup lineup{row.line, std::string(trimmed(table.field(row, "formation"))),
                          namesOf(table.field(row, "starters")), namesOf(table.field(row, "bench"))};
        if (lineup.starters.size() != starterSlots)
            refuse(tr("the lineup needs 11 starters, not {1}", lineup.starters.size()));
        if (lineup.bench.size() > benchSlots)
            refuse(tr("the bench holds at most 7 players, not {1}", lineup.bench.size()));
        if (!readRecordText(lineup.formation, formationWidth, trLater("formation"), error)) refuse(error);
        byTeam[team] = std::move(lineup);
    };
    return table.read(path, ',', columns, {}, problems, eachRow) && good;
}

bool setLineup(int matchday, const TeamLineup& lineup, const std::string& where, Problems& problems) {
    SquadIndex index;
    std::set<int> taken;
    const std::size_t before = problems.lines().size();
    std::vector<int> starters = lineupPlayers(lineup.starters, "starter", index, taken, where, problems);
    std::vector<int> bench = lineupPlayers(lineup.bench, "bench", index, taken, where, problems);
    if (problems.lines().size() != before) return false;
    std::string error;
    MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(matchday)];
    if (!lineup.formation.empty())
        setFieldText(record.formation,
                     *readRecordText(lineup.formation, formationWidth, trLater("formation"), error));
    for (int slot = 1; slot < lineupSlots; ++slot) {
        std::size_t k = static_cast<std::size_t>(slot);
        int player = k <= starterSlots
                         ? starters[k - 1]
                         : (k - starterSlots - 1 < bench.size() ? bench[k - starterSlots - 1] : 0);
        setFieldText(record.lineup[slot], player == 0
                                              ? std::string()
                                              : playerName(league.squad[static_cast<std::size_t>(player)]));
    }
    return true;
}

}  // namespace lega
