// The CSV tables of a season, and the squad CSV read into a new season.
#include "tool/io/season_csv.h"

#include <array>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/model/name_rule.h"
#include "league/model/player_records.h"
#include "league/model/record_text.h"
#include "league/model/squad_index.h"
#include "league/scoring/results.h"
#include "text/text_case.h"
#include "text/translate.h"
#include "tool/io/closest_text.h"
#include "tool/io/csv_table.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"

namespace {

template <std::size_t N>
std::string field(const char (&text)[N]) {
    return shownText(std::string_view(text, N));
}

bool decimalComma(char separator) {
    return separator == ';';
}

std::string_view yesNo(bool value) {
    return value ? "yes" : "no";
}

// playerNumber without a string of its own.
std::string_view numberText(const PlayerRecord& player) {
    const std::string_view number(player.number, sizeof player.number);
    return trimmed(number.substr(0, number.find('\0')));
}

// Room enough for the marks table, so that it is never copied as it grows: each mark's row holds
// its player's name and at most 40 bytes more.
std::size_t marksCsvRoom() {
    std::size_t room = 64;
    for (int i = 1; i <= squadSize(); ++i) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        std::size_t entries = 0;
        for (const MarkEntry& entry : player.marks)
            entries += entry.markByte != 0 || entry.bonus != 0 || entry.penalty != 0;
        room += entries * (recordText(std::string_view(player.name, sizeof player.name)).size() + 40);
    }
    return room;
}

// A table written whole into one text, with room for it taken first when its size is known.
std::string wholeText(void (*write)(char, disk::OutputBuffer&), char separator, std::size_t room) {
    std::string text;
    text.reserve(room);
    disk::OutputBuffer out(text);
    write(separator, out);
    return text;
}

}  // namespace

void squadCsv(char separator, disk::OutputBuffer& out) {
    CsvWriter csv(out.text(), separator);
    csv.row({"number", "name", "role", "capped"});
    for (int i = 1; i <= squadSize(); ++i) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        csv.field(numberText(player));
        csv.recordField(std::string_view(player.name, sizeof player.name));
        const char role = textcase::upperAscii(player.role);
        csv.field(std::string_view(&role, 1));
        csv.field(yesNo(isCapped(player)));
        csv.endRow();
        out.boundary();
    }
}

std::string squadCsv(char separator) {
    return wholeText(squadCsv, separator,
                     static_cast<std::size_t>(squadSize()) * (sizeof(PlayerRecord::name) + 16) + 64);
}

void matchdaysCsv(char separator, disk::OutputBuffer& out) {
    CsvWriter csv(out.text(), separator);
    csv.row({"matchday", "opponent", "home", "points_for", "points_against", "goals_for", "goals_against",
             "date", "formation", "played"});
    for (int day = 1; day <= matchdayCount; ++day) {
        const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(day)];
        auto points = [&](const char(&text)[3]) {
            double value = readNumber(std::string_view(text, 3));
            return pointsText(static_cast<int>(roundHalfEven(value)), decimalComma(separator));
        };
        csv.row({std::to_string(day), field(record.opponent),
                 std::string(yesNo(textcase::upperAscii(record.venue) == 'C')), points(record.pointsFor),
                 points(record.pointsAgainst),
                 std::to_string(static_cast<int>(readNumber(std::string_view(&record.goalsFor, 1)))),
                 std::to_string(static_cast<int>(readNumber(std::string_view(&record.goalsAgainst, 1)))),
                 field(record.matchDate), field(record.formation), std::string(yesNo(isPlayed(day)))});
        out.boundary();
    }
}

std::string matchdaysCsv(char separator) {
    return wholeText(matchdaysCsv, separator, 0);
}

void lineupsCsv(char separator, disk::OutputBuffer& out) {
    CsvWriter csv(out.text(), separator);
    csv.row({"matchday", "slot", "player"});
    for (int day = 1; day <= matchdayCount; ++day) {
        const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(day)];
        for (int slot = 1; slot < lineupSlots; ++slot) {
            std::string name = field(record.lineup[slot]);
            if (!name.empty()) csv.row({std::to_string(day), std::to_string(slot), name});
        }
        out.boundary();
    }
}

std::string lineupsCsv(char separator) {
    return wholeText(lineupsCsv, separator, 0);
}

void marksCsv(char separator, disk::OutputBuffer& out) {
    const SquadIndex index;
    const bool comma = decimalComma(separator);
    CsvWriter csv(out.text(), separator);
    csv.row({"matchday", "player", "mark", "bonus", "penalty", "fielded"});
    // The few values of the rows, each written once: the matchdays, the points of a byte, yes and no.
    std::vector<std::string> days(matchdayCount + 1), tenths(256);
    for (int day = 1; day <= matchdayCount; ++day)
        days[static_cast<std::size_t>(day)] = csv.cell(std::to_string(day));
    for (int value = 0; value < 256; ++value)
        tenths[static_cast<std::size_t>(value)] = csv.cell(pointsText(value, comma));
    const std::string yes = csv.cell("yes"), no = csv.cell("no");
    std::string who;
    for (int i = 1; i <= squadSize(); ++i) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        who.clear();
        for (int day = 1; day <= matchdayCount; ++day) {
            const MarkEntry& entry = player.marks[day - 1];
            if (entry.markByte == 0 && entry.bonus == 0 && entry.penalty == 0) continue;
            if (who.empty()) {
                const bool byNumber = index.nameShared(i) && !index.numberShared(i);
                who = csv.cell(byNumber ? playerNumber(player) : field(player.name));
            }
            csv.cellRow({days[static_cast<std::size_t>(day)], who,
                         tenths[static_cast<std::size_t>(markOf(entry))], tenths[entry.bonus],
                         tenths[entry.penalty], isFielded(entry) ? yes : no});
        }
        out.boundary();
    }
}

std::string marksCsv(char separator) {
    return wholeText(marksCsv, separator, marksCsvRoom());
}

std::string tooAlikeText(const PlayerRecord& player, long otherLine, int other) {
    const PlayerRecord& alike = league.squad[static_cast<std::size_t>(other)];
    const std::string name = shownText(std::string_view(player.name, sizeof player.name));
    const std::string alikeName = shownText(std::string_view(alike.name, sizeof alike.name));
    if (otherLine > 0)
        return tr(
            "the name '{1}' is too alike to '{2}' on line {3}: a published name could mean either; tell "
            "them apart (a first name or an initial)",
            name, alikeName, otherLine);
    return tr(
        "the name '{1}' is too alike to '{2}': a published name could mean either; tell them apart (a "
        "first name or an initial)",
        name, alikeName);
}

bool readSquadCsv(const std::string& path, char separator, bool strict, std::vector<std::string>& notes,
                  Problems& problems) {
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
        std::vector<std::string> changes;
        auto name =
            readNameText(trimmed(table.field(row, "name")), nameWidth, "name", strict, changes, error);
        for (const std::string& change : changes)
            notes.push_back(path + ":" + std::to_string(row.line) + ": " + change);
        if (name && name->empty()) {
            name.reset();
            error = tr("the name is empty");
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
                       tr("the name '{1}' is already on line {2}",
                          shownText(std::string_view(player.name, sizeof player.name)),
                          lines[static_cast<std::size_t>(first)]));
        good = false;
    }
    // Names too alike: each pair is found from the name whose words the other holds, and told there.
    for (int i = 1; i <= squadSize(); ++i) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        int other = index.holdingTheWordsOf(std::string_view(player.name, sizeof player.name), i);
        if (other == 0) continue;
        const PlayerRecord& alike = league.squad[static_cast<std::size_t>(other)];
        bool sameWords = foldedName(std::string_view(player.name, sizeof player.name)) ==
                         foldedName(std::string_view(alike.name, sizeof alike.name));
        if (sameWords && other > i) continue;  // found again from the other side
        problems.addAt(path, lines[static_cast<std::size_t>(i)],
                       tooAlikeText(player, lines[static_cast<std::size_t>(other)], other));
        good = false;
    }
    return good;
}
