// Player records from typed values and from the squad CSV.
#include "tool/squad_records.h"

#include <array>
#include <cstring>

#include "text/text_case.h"
#include "tool/csv_table.h"
#include "tool/squad_lookup.h"
#include "tool/utf8_text.h"
#include "tool/values.h"

PlayerRecord makePlayer(std::string_view cp437Name, std::string_view number, char role, bool capped) {
    PlayerRecord player{};
    setFieldText(player.name, cp437Name);
    setFieldText(player.number, number);
    player.role = role;
    player.quotaFlag = capped ? 'S' : ' ';
    return player;
}

bool isCapped(const PlayerRecord& player) {
    return textcase::upperAscii(player.quotaFlag) == 'S';
}

int playerWithName(std::string_view cp437Name, int except) {
    const std::string key = nameKey(cp437Name);
    for (int i = 1; i <= squadSize(); ++i) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        if (i != except && nameKey(std::string_view(player.name, sizeof player.name)) == key) return i;
    }
    return 0;
}

bool readSquadCsv(const std::string& path, char separator, Problems& problems) {
    static constexpr std::array<std::string_view, 4> columns{"number", "name", "role", "capped"};
    CsvTable table;
    resetLeague();
    std::vector<long> lines{0};  // the line of each player
    bool good = true;
    auto eachRow = [&](const CsvRow& row) {
        if (lines.size() == 1) {
            league.squad.reserve(table.lineCount() + 1);
            lines.reserve(table.lineCount() + 1);
        }
        auto refuse = [&](const std::string& what) {
            problems.addAt(path, row.line, what);
            good = false;
        };
        std::string error;
        auto name = readRecordText(trimmed(table.field(row, "name")), nameWidth, "name", error);
        if (name && name->empty()) {
            name.reset();
            error = "the name is empty";
        }
        if (!name) refuse(error);
        auto number = readListNumber(table.field(row, "number"), error);
        if (!number) refuse(error);
        auto role = readRole(table.field(row, "role"), error);
        if (!role) refuse(error);
        auto capped = readFlag(table.field(row, "capped"), error);
        if (!capped) refuse("capped " + error);
        if (!name || !number || !role || !capped) return;
        league.squad.push_back(makePlayer(*name, *number, *role, *capped));
        lines.push_back(row.line);
    };
    if (!table.read(path, separator, columns, {}, problems, eachRow)) return false;
    SquadIndex index;
    for (int i = 1; i <= squadSize(); ++i) {
        if (!index.nameShared(i)) continue;
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        int first = index.byName(std::string_view(player.name, sizeof player.name));
        if (first == i) continue;
        problems.addAt(path, lines[static_cast<std::size_t>(i)],
                       "the name '" + shownText(std::string_view(player.name, sizeof player.name)) +
                           "' is already on line " + std::to_string(lines[static_cast<std::size_t>(first)]));
        good = false;
    }
    return good;
}
