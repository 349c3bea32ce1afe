// The season from export's CSV tables: the squad first, then the matchdays, the lineups and the marks.
#include "tool/io/season_csv_folder.h"

#include <array>
#include <filesystem>

#include "league/model/league.h"
#include "league/model/matchday_fields.h"
#include "league/model/player_records.h"
#include "league/model/squad_index.h"
#include "text/translate.h"
#include "tool/io/csv_table.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"

namespace {

constexpr std::array<std::string_view, 4> tableNames{"squad.csv", "matchdays.csv", "lineups.csv",
                                                     "marks.csv"};
constexpr int markByteLimit = 255;  // export writes bonus and penalty bytes whole

std::string tablePath(const std::string& folder, std::string_view name) {
    return (std::filesystem::path(folder) / name).string();
}

bool readSquad(const std::string& path, char separator, Problems& problems) {
    static constexpr std::array<std::string_view, 4> columns{"number", "name", "role", "capped"};
    CsvTable table;
    bool good = true;
    auto eachRow = [&](const CsvRow& row) {
        auto refuse = [&](const std::string& what) {
            problems.addAt(path, row.line, what);
            good = false;
        };
        std::string error;
        auto name = readRecordText(trimmed(table.field(row, "name")), nameWidth, trLater("name"), error);
        if (!name) refuse(error);
        // A player without a list number is exported with an empty one.
        std::optional<std::string> number = std::string("  ");
        if (!trimmed(table.field(row, "number")).empty() &&
            !(number = readListNumber(table.field(row, "number"), error)))
            refuse(error);
        auto role = readRole(table.field(row, "role"), error);
        if (!role) refuse(error);
        auto capped = readFlag(table.field(row, "capped"), error);
        if (!capped) refuse("capped " + error);
        if (name && number && role && capped)
            league.squad.push_back(makePlayer(*name, *number, *role, *capped));
    };
    return table.read(path, separator, columns, {}, problems, eachRow) && good;
}

// A points field as tenths, 0 for an empty one.
std::optional<int> pointsField(std::string_view text, int limit, std::string_view what, std::string& error) {
    if (trimmed(text).empty()) return 0;
    return readPoints(text, limit, what, error);
}

std::optional<std::string> textField(std::string_view utf8, int width, std::string_view what,
                                     std::string& error) {
    return readRecordText(trimmed(utf8), width, what, error);
}

// Writes a text into a field of NUL bytes only when there is one, as the command writes only the
// fields it is given.
template <std::size_t N>
void setGiven(char (&field)[N], const std::string& text) {
    if (!text.empty()) setFieldText(field, text);
}

bool readMatchdays(const std::string& path, char separator, Problems& problems) {
    static constexpr std::array<std::string_view, 1> required{"matchday"};
    static constexpr std::array<std::string_view, 9> optional{"opponent",       "home",      "points_for",
                                                              "points_against", "goals_for", "goals_against",
                                                              "date",           "formation", "played"};
    CsvTable table;
    bool good = true;
    auto eachRow = [&](const CsvRow& row) {
        auto refuse = [&](const std::string& what) {
            problems.addAt(path, row.line, what);
            good = false;
        };
        std::string error;
        auto day = readMatchday(table.field(row, "matchday"), error);
        if (!day) return refuse(error);
        auto opponent = textField(table.field(row, "opponent"), opponentWidth, trLater("opponent"), error);
        if (!opponent) refuse(error);
        auto home = readFlag(table.field(row, "home"), error);
        if (!home) refuse("home " + error);
        auto pointsFor =
            pointsField(table.field(row, "points_for"), pointsLimit, trLater("points for"), error);
        if (!pointsFor) refuse(error);
        auto pointsAgainst =
            pointsField(table.field(row, "points_against"), pointsLimit, trLater("points against"), error);
        if (!pointsAgainst) refuse(error);
        auto goalsFor = pointsField(table.field(row, "goals_for"), 90, trLater("goals for"), error);
        if (!goalsFor) refuse(error);
        auto goalsAgainst =
            pointsField(table.field(row, "goals_against"), 90, trLater("goals against"), error);
        if (!goalsAgainst) refuse(error);
        auto date = textField(table.field(row, "date"), dateWidth, trLater("date"), error);
        if (!date) refuse(error);
        auto formation =
            textField(table.field(row, "formation"), formationWidth, trLater("formation"), error);
        if (!formation) refuse(error);
        if (!opponent || !home || !pointsFor || !pointsAgainst || !goalsFor || !goalsAgainst || !date ||
            !formation)
            return;
        MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(*day)];
        const bool touched = !opponent->empty() || *home || *pointsFor > 0 || *pointsAgainst > 0 ||
                             !date->empty() || !formation->empty();
        if (!touched) return;
        setGiven(record.opponent, *opponent);
        record.venue = *home ? 'C' : 'T';
        if (*pointsFor > 0) setPoints(record.pointsFor, *pointsFor);
        if (*pointsAgainst > 0) setPoints(record.pointsAgainst, *pointsAgainst);
        record.goalsFor = static_cast<char>('0' + *goalsFor / 10);
        record.goalsAgainst = static_cast<char>('0' + *goalsAgainst / 10);
        setGiven(record.matchDate, *date);
        setGiven(record.formation, *formation);
    };
    return table.read(path, separator, required, optional, problems, eachRow) && good;
}

bool readLineups(const std::string& path, char separator, Problems& problems) {
    static constexpr std::array<std::string_view, 3> columns{"matchday", "slot", "player"};
    CsvTable table;
    bool good = true;
    auto eachRow = [&](const CsvRow& row) {
        auto refuse = [&](const std::string& what) {
            problems.addAt(path, row.line, what);
            good = false;
        };
        std::string error;
        auto day = readMatchday(table.field(row, "matchday"), error);
        if (!day) return refuse(error);
        const std::string_view slotText = trimmed(table.field(row, "slot"));
        const int slot =
            slotText.size() == 1 || slotText.size() == 2 ? std::atoi(std::string(slotText).c_str()) : 0;
        if (slot < 1 || slot >= lineupSlots || std::to_string(slot) != slotText)
            return refuse(tr("slot '{1}' is not a lineup slot from 1 to 18", std::string(slotText)));
        auto name = textField(table.field(row, "player"), lineupSlotWidth, trLater("player"), error);
        if (!name) return refuse(error);
        MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(*day)];
        // A lineup set writes every slot: the first one named makes them all blank.
        bool fresh = true;
        for (int k = 1; k < lineupSlots; ++k)
            if (record.lineup[k][0] != '\0') fresh = false;
        if (fresh)
            for (int k = 1; k < lineupSlots; ++k) setFieldText(record.lineup[k], "");
        setFieldText(record.lineup[slot], *name);
    };
    return table.read(path, separator, columns, {}, problems, eachRow) && good;
}

bool readMarks(const std::string& path, char separator, Problems& problems) {
    static constexpr std::array<std::string_view, 6> columns{"matchday", "player",  "mark",
                                                             "bonus",    "penalty", "fielded"};
    CsvTable table;
    const SquadIndex index;
    bool good = true;
    auto eachRow = [&](const CsvRow& row) {
        auto refuse = [&](const std::string& what) {
            problems.addAt(path, row.line, what);
            good = false;
        };
        std::string error;
        auto day = readMatchday(table.field(row, "matchday"), error);
        if (!day) return refuse(error);
        std::string name;
        int player = 0;
        if (!cp437FromUtf8(table.field(row, "player"), name, error) ||
            (player = index.find(name, error)) == 0)
            return refuse(error);
        auto mark = pointsField(table.field(row, "mark"), markLimit, trLater("mark"), error);
        if (!mark) refuse(error);
        auto bonus = pointsField(table.field(row, "bonus"), markByteLimit, trLater("bonus"), error);
        if (!bonus) refuse(error);
        auto penalty = pointsField(table.field(row, "penalty"), markByteLimit, trLater("penalty"), error);
        if (!penalty) refuse(error);
        auto fielded = readFlag(table.field(row, "fielded"), error);
        if (!fielded) refuse("fielded " + error);
        if (!mark || !bonus || !penalty || !fielded) return;
        league.squad[static_cast<std::size_t>(player)].marks[*day - 1] =
            makeMarkEntry(*mark, *fielded, *bonus, *penalty);
    };
    return table.read(path, separator, columns, {}, problems, eachRow) && good;
}

}  // namespace

bool isSeasonCsvFolder(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return false;
    for (std::string_view name : tableNames)
        if (std::filesystem::exists(tablePath(folder, name), error)) return true;
    return false;
}

bool readSeasonCsvFolder(const std::string& folder, char separator, Problems& problems) {
    resetLeague();
    bool good = true;
    for (std::string_view name : tableNames)
        if (!std::filesystem::exists(tablePath(folder, name))) {
            problems.add(tablePath(folder, name), tr("is missing: export writes the four tables squad.csv, "
                                                     "matchdays.csv, lineups.csv and marks.csv"));
            good = false;
        }
    if (!good) return false;
    // The squad first: the marks name its players.
    if (!readSquad(tablePath(folder, tableNames[0]), separator, problems)) return false;
    good = readMatchdays(tablePath(folder, tableNames[1]), separator, problems);
    good = readLineups(tablePath(folder, tableNames[2]), separator, problems) && good;
    return readMarks(tablePath(folder, tableNames[3]), separator, problems) && good;
}
