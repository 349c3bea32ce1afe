// The marks file read once, in the published layout (CSV, xlsx or ods, its events valued by the
// rulebook) or in the command's own (player,mark,bonus,penalty), and each team's players found in it
// by the rulebook's aliases and the rule of names.
#include "tool/lega/matchday_marks.h"

#include <array>

#include "disk/whole_files.h"
#include "league/model/name_rule.h"
#include "league/model/squad_index.h"
#include "text/cp437.h"
#include "text/translate.h"
#include "tool/io/closest_text.h"
#include "tool/io/csv_table.h"
#include "tool/io/published_table.h"
#include "tool/io/season_file.h"
#include "tool/io/spreadsheet_rows.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"

namespace lega {

namespace {

std::optional<int> rowPoints(std::string_view text, int limit, std::string_view what, std::string& error) {
    if (trimmed(text).empty()) return 0;
    return readPoints(text, limit, what, error);
}

// A published name in code page 437: a letter the code page lacks as its closest letters (ğ is g).
std::string publishedName(std::string_view utf8) {
    std::string bytes;
    std::vector<std::string> notes;
    std::string error;
    return cp437Closest(utf8, bytes, notes, error) ? bytes : cp437::fromUtf8(utf8);
}

// A published row's mark, bonus and penalty under the rulebook.
bool publishedMarks(const PublishedRow& row, const rules::Rulebook& rulebook, MarksRow& marks,
                    std::string& error) {
    std::optional<int> vote;
    if (!readVote(row.vote, vote, error)) return false;
    std::vector<rules::EventCount> events;
    for (const auto& [heading, text] : row.columns) {
        if (rules::eventValue(rulebook, heading) == nullptr) continue;
        auto count = readEventCount(text, heading, error);
        if (!count) return false;
        events.push_back({heading, *count});
    }
    rules::EventPoints points;
    if (!rules::eventPoints(rulebook, events, points, error)) return false;
    marks =
        MarksRow{row.line, publishedName(row.name), vote ? *vote : rules::markWithoutVote(rulebook, events),
                 points.bonusTenths, points.penaltyTenths};
    return true;
}

bool readOwnLayout(const std::string& path, char separator, std::vector<MarksRow>& rows, Problems& problems) {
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
        auto mark = rowPoints(table.field(row, "mark"), markLimit, trLater("mark"), error);
        if (!mark) return refuse(error);
        auto bonus = rowPoints(table.field(row, "bonus"), bonusPenaltyLimit, trLater("bonus"), error);
        if (!bonus) return refuse(error);
        auto penalty = rowPoints(table.field(row, "penalty"), bonusPenaltyLimit, trLater("penalty"), error);
        if (!penalty) return refuse(error);
        marks.mark = *mark;
        marks.bonus = *bonus;
        marks.penalty = *penalty;
        rows.push_back(std::move(marks));
    };
    return table.read(path, separator, required, optional, problems, eachRow) && good;
}

// The player of the one league's squad a row names: by an alias of the rulebook, else by the rule of
// names; 0 for none; -1 when the name fits several players (a problem).
int playerOf(const MarksRow& row, const rules::Rulebook& rulebook, const SquadIndex& index,
             const std::string& where, Problems& problems) {
    const std::string folded = foldedName(row.name);
    for (const rules::NameAlias& alias : rulebook.aliases)
        if (foldedName(publishedName(alias.published)) == folded)
            return index.byName(publishedName(alias.squadName));
    std::vector<int> candidates;
    if (int player = index.byRule(row.name, candidates); player != 0) return player;
    if (candidates.size() < 2) return 0;
    problems.add(where, ambiguityText(row.name, candidates) + tr("; settle it in the rulebook's [nomi]"));
    return -1;
}

}  // namespace

bool readMarksRows(const std::string& path, std::optional<char> separator, const std::string& sheet,
                   const rules::Rulebook& rulebook, std::vector<MarksRow>& rows, Problems& problems) {
    std::string bytes;
    if (!disk::readWholeText(path, bytes)) {
        problems.add(path, tr("cannot be read"));
        return false;
    }
    std::vector<CsvRow> fileRows;
    std::string error;
    if (!readTableRows(
            bytes, TableOptions{separator, sheet}, [&](const CsvRow& row) { fileRows.push_back(row); },
            error)) {
        problems.add(path, error);
        return false;
    }
    bool published = false;
    for (const CsvRow& row : fileRows) published = published || isPublishedHeader(row);
    if (!published) return readOwnLayout(path, separator.value_or(detectSeparator(bytes)), rows, problems);
    bool good = true;
    PublishedTable table(path, problems, [&](const PublishedRow& row) {
        MarksRow marks;
        if (publishedMarks(row, rulebook, marks, error)) {
            rows.push_back(std::move(marks));
        } else {
            problems.addAt(path, row.line, error);
            good = false;
        }
    });
    table.csvFile = spreadsheetKind(bytes) == SpreadsheetKind::none;
    for (const CsvRow& row : fileRows) table.take(row);
    return table.finish() && good;
}

bool teamMarks(const std::vector<MarksRow>& rows, const rules::Rulebook& rulebook, const std::string& path,
               const std::string& team, std::vector<MarkEntry>& entries, std::vector<std::string>& takenBy,
               Problems& problems) {
    entries.assign(league.squad.size(), MarkEntry{});
    takenBy.assign(rows.size(), std::string());
    std::vector<long> namedOn(league.squad.size(), 0);
    SquadIndex index;
    bool good = true;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const MarksRow& row = rows[r];
        const std::string where = path + ":" + std::to_string(row.line) + ": " + team;
        int player = playerOf(row, rulebook, index, where, problems);
        if (player < 0) good = false;
        if (player <= 0) continue;
        const std::size_t at = static_cast<std::size_t>(player);
        if (namedOn[at] != 0) {
            problems.add(where, tr("{1} is already on line {2}", cp437::toUtf8(playerName(league.squad[at])),
                                   namedOn[at]));
            good = false;
            continue;
        }
        namedOn[at] = row.line;
        takenBy[r] = playerName(league.squad[at]);
        entries[at] = makeMarkEntry(row.mark, false, row.bonus, row.penalty);
    }
    return good;
}

}  // namespace lega
