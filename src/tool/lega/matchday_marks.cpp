// The marks file read once, and each team's players found in it.
#include "tool/lega/matchday_marks.h"

#include <array>

#include "text/cp437.h"
#include "tool/csv_table.h"
#include "tool/squad_lookup.h"
#include "tool/utf8_text.h"
#include "tool/values.h"

namespace lega {

namespace {

std::optional<int> rowPoints(std::string_view text, int limit, std::string_view what, std::string& error) {
    if (trimmed(text).empty()) return 0;
    return readPoints(text, limit, what, error);
}

}  // namespace

bool readMarksRows(const std::string& path, const rules::Rulebook&, std::vector<MarksRow>& rows,
                   Problems& problems) {
    static constexpr std::array<std::string_view, 2> required{"player", "mark"};
    static constexpr std::array<std::string_view, 2> optional{"bonus", "penalty"};
    CsvTable table;
    bool good = true;
    auto eachRow = [&](const CsvRow& row) {
        std::string error;
        MarksRow marks;
        marks.line = row.line;
        auto refuse = [&](const std::string& what) {
            problems.addAt(path, row.line, what);
            good = false;
        };
        if (!cp437FromUtf8(trimmed(table.field(row, "player")), marks.name, error)) return refuse(error);
        auto mark = rowPoints(table.field(row, "mark"), markLimit, "mark", error);
        if (!mark) return refuse(error);
        auto bonus = rowPoints(table.field(row, "bonus"), bonusPenaltyLimit, "bonus", error);
        if (!bonus) return refuse(error);
        auto penalty = rowPoints(table.field(row, "penalty"), bonusPenaltyLimit, "penalty", error);
        if (!penalty) return refuse(error);
        marks.mark = *mark;
        marks.bonus = *bonus;
        marks.penalty = *penalty;
        rows.push_back(std::move(marks));
    };
    return table.read(path, ',', required, optional, problems, eachRow) && good;
}

bool teamMarks(const std::vector<MarksRow>& rows, const rules::Rulebook&, const std::string& path,
               const std::string& team, std::vector<MarkEntry>& entries, Problems& problems) {
    entries.assign(league.squad.size(), MarkEntry{});
    std::vector<long> namedOn(league.squad.size(), 0);
    SquadIndex index;
    bool good = true;
    for (const MarksRow& row : rows) {
        int player = index.byName(row.name);
        if (player == 0) continue;
        const std::size_t at = static_cast<std::size_t>(player);
        if (namedOn[at] != 0) {
            problems.addAt(path, row.line,
                           team + ": " + cp437::toUtf8(playerName(league.squad[at])) +
                               " is already on line " + std::to_string(namedOn[at]));
            good = false;
            continue;
        }
        namedOn[at] = row.line;
        entries[at] = makeMarkEntry(row.mark, false, row.bonus, row.penalty);
    }
    return good;
}

}  // namespace lega
