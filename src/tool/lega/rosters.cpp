// rose.csv read row by row into one roster a team, and each team's file name.
#include "tool/lega/rosters.h"

#include <array>
#include <set>

#include "league/model/name_rule.h"
#include "league/model/player_records.h"
#include "league/model/record_text.h"
#include "league/model/squad_index.h"
#include "text/text_case.h"
#include "text/translate.h"
#include "tool/io/csv_table.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"
#include "tool/lega/league_folder.h"

namespace lega {

namespace {

constexpr std::size_t fewestTeams = 2;
constexpr std::size_t mostTeams = 20;
constexpr std::size_t fileNameLength = 8;

// Each column by its English or its Italian heading.
struct Column {
    std::string_view english;
    std::string_view italian;
};
constexpr std::array<Column, 5> columns{Column{"team", "squadra"}, Column{"number", "numero"},
                                        Column{"name", "nome"}, Column{"role", "ruolo"},
                                        Column{"capped", "tetto"}};
constexpr std::array<std::string_view, 10> headings{"team", "squadra", "number", "numero", "name",
                                                    "nome", "role",    "ruolo",  "capped", "tetto"};

std::string_view fieldOf(const CsvTable& table, const CsvRow& row, const Column& column) {
    return table.hasColumn(column.english) ? table.field(row, column.english)
                                           : table.field(row, column.italian);
}

// The Italian yes besides the flags every CSV takes.
std::optional<bool> readCapped(std::string_view text, std::string& error) {
    std::string_view value = trimmed(text);
    if (textcase::equalIgnoringCase(value, "si") || value == "sì" || value == "SÌ" || value == "Sì")
        return true;
    return readFlag(value, error);
}

std::optional<std::string> readTeamName(std::string_view text, std::string& error) {
    auto name = readRecordText(trimmed(text), opponentWidth, trLater("team name"), error);
    if (name && name->empty()) {
        error = tr("the team name is empty");
        return std::nullopt;
    }
    if (name && sameTeam(*name, restName)) {
        error = tr("'{1}' is the name of the rest, no team's", restName);
        return std::nullopt;
    }
    return name;
}

// Two names of one team that a published name could both mean ("Rossi", "Rossi Mario") are refused.
bool checkNamesTold(const std::string& path, const Roster& roster, Problems& problems) {
    NameWordIndex words;
    words.build(static_cast<int>(roster.players.size()), [&](int player) {
        const PlayerRecord& record = roster.players[static_cast<std::size_t>(player - 1)];
        return std::string_view(record.name, sizeof record.name);
    });
    bool good = true;
    for (std::size_t i = 0; i < roster.players.size(); ++i) {
        std::string_view name(roster.players[i].name, sizeof roster.players[i].name);
        for (int other : words.sharingAWord(foldedName(name))) {
            const std::size_t j = static_cast<std::size_t>(other - 1);
            if (j >= i) break;
            std::string_view otherName(roster.players[j].name, sizeof roster.players[j].name);
            if (!namesTooAlike(name, otherName)) continue;
            problems.addAt(
                path, roster.lines[i],
                tr("'{1}' and '{2}' of line {3} are too alike to be told apart in {4}", shownText(name),
                   shownText(otherName), roster.lines[j], shownText(roster.name)));
            good = false;
            break;
        }
    }
    return good;
}

// A name twice in one team is refused as `new` refuses it in a squad.
bool checkNamesApart(const std::string& path, const Roster& roster, Problems& problems) {
    resetLeague();
    league.squad.insert(league.squad.end(), roster.players.begin(), roster.players.end());
    SquadIndex index;
    bool good = true;
    for (int i = 1; i <= squadSize(); ++i) {
        if (!index.nameShared(i)) continue;
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        int first = index.byName(std::string_view(player.name, sizeof player.name));
        if (first == i) continue;
        problems.addAt(path, roster.lines[static_cast<std::size_t>(i - 1)],
                       tr("the name '{1}' is already in {2} on line {3}",
                          shownText(std::string_view(player.name, sizeof player.name)),
                          shownText(roster.name), roster.lines[static_cast<std::size_t>(first - 1)]));
        good = false;
    }
    return good && checkNamesTold(path, roster, problems);
}

}  // namespace

bool readRosters(const std::string& path, char separator, std::vector<Roster>& rosters, Problems& problems) {
    rosters.clear();
    CsvTable table;
    bool good = true;
    bool headerChecked = false;
    bool headerGood = false;
    auto checkHeader = [&] {
        headerChecked = true;
        headerGood = true;
        for (const Column& column : columns)
            if (!table.hasColumn(column.english) && !table.hasColumn(column.italian)) {
                problems.add(path,
                             tr("the column '{1}' (or '{2}') is missing", column.english, column.italian));
                headerGood = false;
            }
    };
    auto eachRow = [&](const CsvRow& row) {
        if (!headerChecked) checkHeader();
        if (!headerGood) return;
        auto refuse = [&](const std::string& what) {
            problems.addAt(path, row.line, what);
            good = false;
        };
        std::string error;
        auto team = readTeamName(fieldOf(table, row, columns[0]), error);
        if (!team) refuse(error);
        auto name =
            readRecordText(trimmed(fieldOf(table, row, columns[2])), nameWidth, trLater("name"), error);
        if (name && name->empty()) {
            name.reset();
            error = tr("the name is empty");
        }
        if (!name) refuse(error);
        auto number = readListNumber(fieldOf(table, row, columns[1]), error);
        if (!number) refuse(error);
        auto role = readRole(fieldOf(table, row, columns[3]), error);
        if (!role) refuse(error);
        auto capped = readCapped(fieldOf(table, row, columns[4]), error);
        if (!capped) refuse("capped " + error);
        if (!team || !name || !number || !role || !capped) return;
        Roster* roster = nullptr;
        for (Roster& known : rosters)
            if (sameTeam(known.name, *team)) roster = &known;
        if (roster == nullptr) roster = &rosters.emplace_back(Roster{*team, row.line, {}, {}});
        roster->players.push_back(makePlayer(*name, *number, *role, *capped));
        roster->lines.push_back(row.line);
    };
    if (!table.read(path, separator, {}, headings, problems, eachRow)) return false;
    if (!headerChecked) checkHeader();
    if (!headerGood) return false;
    if (!good) return false;
    if (rosters.size() < fewestTeams || rosters.size() > mostTeams) {
        problems.add(path, tr("a league has 2 to 20 teams, not {1}", rosters.size()));
        return false;
    }
    for (const Roster& roster : rosters) good = checkNamesApart(path, roster, problems) && good;
    resetLeague();
    return good;
}

std::vector<std::string> teamFileNames(const std::vector<std::string>& names) {
    std::vector<std::string> files;
    std::set<std::string> taken;
    for (const std::string& name : names) {
        std::string base;
        for (char c : name)
            if (((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) &&
                base.size() < fileNameLength)
                base += textcase::upperAscii(c);
        if (base.empty()) base = "SQUADRA";
        std::string chosen = base;
        for (int k = 2; taken.count(chosen) != 0; ++k) {
            std::string number = std::to_string(k);
            chosen = base.substr(0, std::min(base.size(), fileNameLength - number.size())) + number;
        }
        taken.insert(chosen);
        files.push_back(chosen + ".QDL");
    }
    return files;
}

}  // namespace lega
