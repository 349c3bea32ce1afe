// `marks import`: marks, bonus, penalty and fielded flags of one or more matchdays from a CSV
// (matchday,player,mark,bonus,penalty,fielded), every row checked before anything is written.
#include <array>
#include <iostream>
#include <memory>

#include "league/league.h"
#include "tool/csv_table.h"
#include "tool/season_file.h"
#include "tool/squad_lookup.h"
#include "tool/subcommands.h"
#include "tool/utf8_text.h"
#include "tool/values.h"

namespace {

struct MarksOptions {
    std::string file;
    std::string csv;
    std::optional<int> matchday;
    std::string separator = ",";
    bool dryRun = false;
};

struct MarkChange {
    int matchday;
    int player;
    MarkEntry entry;
};

// A value in points of one row; an empty field is 0.
std::optional<int> rowPoints(std::string_view text, std::string_view what, std::string& error) {
    if (trimmed(text).empty()) return 0;
    return readPoints(text, what == "mark" ? markLimit : bonusPenaltyLimit, what, error);
}

std::string entryText(const MarkEntry& entry) {
    return pointsText(markOf(entry)) + " +" + pointsText(entry.bonus) + " -" + pointsText(entry.penalty) +
           (isFielded(entry) ? " fielded" : "");
}

// Reads every row into changes; problems name the file and line.
bool readChanges(const MarksOptions& options, std::vector<MarkChange>& changes, Problems& problems) {
    // The mark is required: a file without it would wipe every mark it names.
    static constexpr std::array<std::string_view, 2> required{"player", "mark"};
    static constexpr std::array<std::string_view, 4> optional{"matchday", "bonus", "penalty", "fielded"};
    CsvTable table;
    SquadIndex index;
    // For each matchday met, the line of each player's row (a list as long as the squad).
    std::vector<std::vector<long>> seen(lastMatchday + 1);
    bool good = true;
    auto eachRow = [&](const CsvRow& row) {
        auto refuse = [&](const std::string& what) {
            problems.addAt(options.csv, row.line, what);
            good = false;
        };
        std::string error;
        std::optional<int> matchday = options.matchday;
        if (table.hasColumn("matchday")) {
            matchday = readMatchday(table.field(row, "matchday"), error);
            if (!matchday) return refuse(error);
            if (options.matchday && *matchday != *options.matchday) return;
        } else if (!matchday) {
            return;  // told once, below
        }
        std::string name;
        int player = 0;
        if (!cp437FromUtf8(table.field(row, "player"), name, error)) {
            refuse("player: " + error);
        } else if ((player = index.find(name, error)) == 0) {
            refuse(error);
        }
        auto mark = rowPoints(table.field(row, "mark"), "mark", error);
        if (!mark) refuse(error);
        auto bonus = rowPoints(table.field(row, "bonus"), "bonus", error);
        if (!bonus) refuse(error);
        auto penalty = rowPoints(table.field(row, "penalty"), "penalty", error);
        if (!penalty) refuse(error);
        auto fielded = readFlag(table.field(row, "fielded"), error);
        if (!fielded) refuse("fielded " + error);
        if (player == 0 || !mark || !bonus || !penalty || !fielded) return;
        std::vector<long>& lines = seen[static_cast<std::size_t>(*matchday)];
        if (lines.empty()) lines.resize(league.squad.size(), 0);
        long& earlier = lines[static_cast<std::size_t>(player)];
        if (earlier != 0)
            return refuse("player '" + std::string(trimmed(table.field(row, "player"))) +
                          "' is already in matchday " + std::to_string(*matchday) + " on line " +
                          std::to_string(earlier));
        earlier = row.line;
        changes.push_back(MarkChange{*matchday, player, makeMarkEntry(*mark, *fielded, *bonus, *penalty)});
    };
    if (!table.read(options.csv, *readSeparator(options.separator), required, optional, problems, eachRow))
        return false;
    if (!table.hasColumn("matchday") && !options.matchday) {
        problems.add(options.csv, "has no matchday column; give --matchday N");
        return false;
    }
    return good;
}

bool sameEntry(const MarkEntry& a, const MarkEntry& b) {
    return a.markByte == b.markByte && a.bonus == b.bonus && a.penalty == b.penalty;
}

int runMarksImport(const MarksOptions& options) {
    Problems problems;
    std::string error;
    if (options.matchday && !matchdayInRange(*options.matchday, error)) problems.add("", error);
    if (problems.any() || !loadSeason(options.file, problems, true)) return problems.report(std::cerr);
    std::vector<MarkChange> changes;
    if (!readChanges(options, changes, problems)) return problems.report(std::cerr);
    std::string out;
    std::size_t changed = 0;
    for (const MarkChange& change : changes) {
        MarkEntry& entry = league.squad[static_cast<std::size_t>(change.player)].marks[change.matchday - 1];
        if (sameEntry(entry, change.entry)) continue;
        ++changed;
        if (options.dryRun) {
            const PlayerRecord& player = league.squad[static_cast<std::size_t>(change.player)];
            out += "matchday " + std::to_string(change.matchday) + ", " +
                   shownText(std::string_view(player.name, sizeof player.name)) + ": " + entryText(entry) +
                   " -> " + entryText(change.entry) + "\n";
        }
        entry = change.entry;
    }
    if (!options.dryRun && changed > 0 && !saveSeason(options.file, problems))
        return problems.report(std::cerr);
    out += std::to_string(changed) + (changed == 1 ? " mark entry " : " mark entries ") +
           (options.dryRun ? "would change; nothing written" : "changed") + "\n";
    std::cout << out;
    return exitDone;
}

}  // namespace

void declareMarks(CLI::App& command, int& exitCode) {
    command.require_subcommand(1);
    auto options = std::make_shared<MarksOptions>();
    CLI::App* import = command.add_subcommand(
        "import",
        "set the marks of one or more matchdays from a CSV; other players' entries stay as they are");
    import->add_option("FILE", options->file, "the league file")->required();
    import
        ->add_option(
            "MARKS", options->csv,
            "the marks CSV: a header row naming the columns matchday,player,mark,bonus,penalty,fielded "
            "(player and mark required). "
            "player is a name (any case) or a list number; mark, bonus and penalty are points such as "
            "6.5 or 6,5 (at most 12.7; empty is 0); fielded is yes/no, 1/0 or * (empty is no)")
        ->required();
    import->add_option(
        "--matchday", options->matchday,
        "the matchday of every row when the CSV has no matchday column; with one, only the rows of "
        "this matchday are imported");
    import->add_option("--sep", options->separator, "field separator of the CSV, one character (';' for Italian spreadsheets)")
        ->capture_default_str()
        ->check([](const std::string& text) { return readSeparator(text) ? std::string() : "one character";
});
import->add_flag("--dry-run", options->dryRun, "print what would change and write nothing");
    import->callback([options, &exitCode] { exitCode = runMarksImport(*options);
    });
    }
