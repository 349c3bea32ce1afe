// Player records from typed values and from the squad CSV.
#include "tool/squad_records.h"

#include <array>
#include <cstring>
#include <unordered_map>

#include "text/text_case.h"
#include "tool/csv_table.h"
#include "tool/squad_lookup.h"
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

int playerWithNumber(std::string_view number, int except) {
    const std::string key = textcase::inCapitals(trimmed(number));
    for (int i = 1; i <= squadSize(); ++i) {
        if (i != except &&
            textcase::inCapitals(playerNumber(league.squad[static_cast<std::size_t>(i)])) == key)
            return i;
    }
    return 0;
}

bool readSquadCsv(const std::string& path, char separator, std::vector<PlayerRecord>& players,
                  Problems& problems) {
    static constexpr std::array<std::string_view, 4> columns{"number", "name", "role", "capped"};
    CsvTable table;
    if (!table.read(path, separator, columns, {}, problems)) return false;
    std::unordered_map<std::string, long> nameLines;
    std::unordered_map<std::string, long> numberLines;
    bool good = true;
    for (const CsvRow& row : table.rows()) {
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
        if (name) {
            auto [seen, fresh] = nameLines.try_emplace(nameKey(*name), row.line);
            if (!fresh)
                refuse("the name '" + std::string(trimmed(table.field(row, "name"))) +
                       "' is already on line " + std::to_string(seen->second));
        }
        if (number) {
            auto [seen, fresh] = numberLines.try_emplace(textcase::inCapitals(trimmed(*number)), row.line);
            if (!fresh)
                refuse("the list number " + std::string(trimmed(*number)) + " is already on line " +
                       std::to_string(seen->second));
        }
        if (name && number && role && capped) players.push_back(makePlayer(*name, *number, *role, *capped));
    }
    return good;
}
