// `marks import`: marks, bonus, penalty and fielded flags of one or more matchdays from the command's
// own CSV (matchday,player,mark,bonus,penalty,fielded), or one matchday's marks as the sports sites
// publish them (CSV, xlsx, ods) under the league's rulebook; every row checked before anything is
// written.
#include <array>
#include <iostream>
#include <memory>
#include <optional>

#include "disk/whole_files.h"
#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/model/squad_index.h"
#include "league/rules/rulebook.h"
#include "league/rules/team_score.h"
#include "league/scoring/lineup_score.h"
#include "text/text_case.h"
#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/closest_text.h"
#include "tool/io/csv_table.h"
#include "tool/io/published_table.h"
#include "tool/io/rulebook_toml.h"
#include "tool/io/season_file.h"
#include "tool/io/season_lock.h"
#include "tool/io/spreadsheet_rows.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"

namespace {

struct MarksOptions {
    double wait = defaultLockWait;  // seconds for the league file's lock
    std::string file;
    std::string csv;
    std::optional<int> matchday;
    std::string separator;  // empty: found from the header line
    std::string sheet;
    std::string rules;
    bool dryRun = false;
    bool verbose = false;
};

// What the rows of a file came to, besides the changes.
struct ImportFacts {
    std::vector<std::string> skipped;  // "line: name" of each row of a player not in the squad
    std::vector<std::string> notes;
};

struct MarkChange {
    int matchday;
    int player;
    MarkEntry entry;
    bool keepFielded;  // the file says nothing of the fielded flag: it stays as it is
};

// A value in points of one row; an empty field is 0.
std::optional<int> rowPoints(std::string_view text, std::string_view what, std::string& error) {
    if (trimmed(text).empty()) return 0;
    return readPoints(text, what == "mark" ? markLimit : bonusPenaltyLimit, what, error);
}

std::string entryText(const MarkEntry& entry) {
    return shownPoints(markOf(entry)) + " +" + shownPoints(entry.bonus) + " -" + shownPoints(entry.penalty) +
           (isFielded(entry) ? " " + tr("fielded") : "");
}

// Reads every row into changes; problems name the file and line.
bool readOwnLayout(const MarksOptions& options, char separator, std::vector<MarkChange>& changes,
                   Problems& problems) {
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
            refuse(tr("player: {1}", error));
        } else if ((player = index.find(name, error)) == 0) {
            refuse(error);
        }
        auto mark = rowPoints(table.field(row, "mark"), trLater("mark"), error);
        if (!mark) refuse(error);
        auto bonus = rowPoints(table.field(row, "bonus"), trLater("bonus"), error);
        if (!bonus) refuse(error);
        auto penalty = rowPoints(table.field(row, "penalty"), trLater("penalty"), error);
        if (!penalty) refuse(error);
        auto fielded = readFlag(table.field(row, "fielded"), error);
        if (!fielded) refuse(tr("fielded {1}", error));
        if (player == 0 || !mark || !bonus || !penalty || !fielded) return;
        std::vector<long>& lines = seen[static_cast<std::size_t>(*matchday)];
        if (lines.empty()) lines.resize(league.squad.size(), 0);
        long& earlier = lines[static_cast<std::size_t>(player)];
        if (earlier != 0)
            return refuse(tr("player '{1}' is already in matchday {2} on line {3}",
                             trimmed(table.field(row, "player")), *matchday, earlier));
        earlier = row.line;
        changes.push_back(MarkChange{*matchday, player, makeMarkEntry(*mark, *fielded, *bonus, *penalty),
                                     !table.hasColumn("fielded")});
    };
    if (!table.read(options.csv, separator, required, optional, problems, eachRow)) return false;
    if (!table.hasColumn("matchday") && !options.matchday) {
        problems.add(options.csv, tr("has no matchday column; give --matchday N"));
        return false;
    }
    return good;
}

// The squad player a published name stands for: the rulebook's [nomi] first, then the rule of names.
// 0 when he is not in the squad; -1 when the name is ambiguous or wrong (refused with error).
int publishedPlayer(const SquadIndex& index, const rules::Rulebook& rulebook, const std::string& utf8Name,
                    std::string& error, std::string& note) {
    std::string name;
    std::vector<std::string> changes;
    if (!cp437Closest(utf8Name, name, changes, error)) {
        error = "Nome: " + error;
        return -1;
    }
    const std::string folded = foldedName(name);
    std::vector<int> candidates;
    for (const rules::NameAlias& alias : rulebook.aliases) {
        std::string published;
        std::string squadName;
        if (!cp437Closest(alias.published, published, changes, error) || foldedName(published) != folded ||
            !cp437Closest(alias.squadName, squadName, changes, error))
            continue;
        if (int player = index.byRule(squadName, candidates)) return player;
        note = tr("[nomi] gives '{1}' for '{2}', who is not in the squad", alias.squadName, utf8Name);
        return 0;
    }
    if (int player = index.byRule(name, candidates)) return player;
    if (candidates.empty()) return 0;
    error = ambiguityText(name, candidates);
    return -1;
}

// The events of a row that the rulebook gives a value, counted; false with error for a count that
// is not one. Columns without a value are read and ignored.
bool rowEvents(const rules::Rulebook& rulebook, const PublishedRow& row,
               std::vector<rules::EventCount>& events, std::string& error) {
    events.clear();
    for (const auto& [heading, text] : row.columns) {
        if (rules::eventValue(rulebook, heading) == nullptr) continue;
        auto count = readEventCount(text, heading, error);
        if (!count) return false;
        events.push_back(rules::EventCount{heading, *count});
    }
    return true;
}

bool readPublishedLayout(const MarksOptions& options, const rules::Rulebook& rulebook, std::string_view bytes,
                         bool csvFile, std::vector<MarkChange>& changes, ImportFacts& facts,
                         Problems& problems) {
    if (!options.matchday) {
        problems.add(options.csv, tr("is a published table of one matchday; give --matchday N"));
        return false;
    }
    const int matchday = *options.matchday;
    SquadIndex index;
    std::vector<long> lines(league.squad.size(), 0);  // the row of each squad player met
    bool good = true;
    auto eachPlayer = [&](const PublishedRow& row) {
        auto refuse = [&](const std::string& what) {
            problems.addAt(options.csv, row.line, what);
            good = false;
        };
        std::string error;
        std::string note;
        int player = publishedPlayer(index, rulebook, row.name, error, note);
        if (player < 0) return refuse(error);
        if (player == 0) {
            facts.skipped.push_back(std::to_string(row.line) + ": " + row.name +
                                    (row.club.empty() ? "" : " (" + row.club + ")"));
            if (!note.empty())
                facts.notes.push_back(options.csv + ":" + std::to_string(row.line) + ": " + note);
            return;
        }
        std::optional<int> vote;
        if (!readVote(row.vote, vote, error)) refuse(error);
        std::vector<rules::EventCount> events;
        rules::EventPoints points;
        if (!rowEvents(rulebook, row, events, error) || !rules::eventPoints(rulebook, events, points, error))
            return refuse(error);
        long& earlier = lines[static_cast<std::size_t>(player)];
        if (earlier != 0)
            return refuse(tr(
                "'{1}' is {2}, already on line {3}; tell them apart in the rulebook's [nomi]", row.name,
                shownText(std::string_view(league.squad[static_cast<std::size_t>(player)].name, nameWidth)),
                earlier));
        earlier = row.line;
        int mark = vote ? *vote : rules::markWithoutVote(rulebook, events);
        changes.push_back(MarkChange{
            matchday, player, makeMarkEntry(mark, false, points.bonusTenths, points.penaltyTenths), true});
    };
    PublishedTable table(options.csv, problems, eachPlayer);
    table.csvFile = csvFile;
    TableOptions tableOptions;
    if (!options.separator.empty()) tableOptions.separator = options.separator[0];
    tableOptions.sheet = options.sheet;
    std::string error;
    if (!readTableRows(
            bytes, tableOptions, [&](const CsvRow& row) { table.take(row); }, error)) {
        problems.add(options.csv, error);
        return false;
    }
    return table.finish() && good;
}

// Reads the marks file in whichever layout it has: the command's own CSV (a header naming player),
// or a published table.
bool readChanges(const MarksOptions& options, const rules::Rulebook& rulebook,
                 std::vector<MarkChange>& changes, ImportFacts& facts, Problems& problems) {
    std::string bytes;
    if (std::string error; !disk::readWholeFile(options.csv, bytes, error)) {
        problems.add(options.csv, error);
        return false;
    }
    bool spreadsheet = spreadsheetKind(bytes) != SpreadsheetKind::none;
    char separator = options.separator.empty() ? detectSeparator(bytes) : options.separator[0];
    bool ownLayout = false;
    if (!spreadsheet) {
        // The first row decides: the command's own header names the column player.
        std::string ignored;
        bool first = true;
        parseCsv(
            bytes.substr(0, bytes.find('\n')), separator,
            [&](const CsvRow& row) {
                if (!first) return;
                first = false;
                for (const std::string& field : row.fields) {
                    if (textcase::equalIgnoringCase(trimmed(field), "player") ||
                        textcase::equalIgnoringCase(trimmed(field), "giocatore"))
                        ownLayout = true;
                }
            },
            ignored);
    }
    if (ownLayout) return readOwnLayout(options, separator, changes, problems);
    return readPublishedLayout(options, rulebook, bytes, !spreadsheet, changes, facts, problems);
}

// A note for each matchday imported beyond the program's player figures (1 to 30): the program will
// not count it; whether the command's page and analyses do is the rulebook's giornate_giocatore.
std::string uncountedNotes(const std::vector<MarkChange>& changes, const rules::Rulebook& rulebook) {
    std::vector<bool> noted(marksPerPlayer + 1, false);
    std::string notes;
    for (const MarkChange& change : changes) {
        if (change.matchday <= programPlayerMatchdays || noted[static_cast<std::size_t>(change.matchday)])
            continue;
        noted[static_cast<std::size_t>(change.matchday)] = true;
        const bool counted = change.matchday <= rulebook.playerMatchdays;
        notes +=
            (counted ? tr("matchday {1}: the full-screen program counts players' figures over matchdays 1 to "
                          "{2} and will not count it; report and analyse do (giornate_giocatore = {3})",
                          change.matchday, programPlayerMatchdays, rulebook.playerMatchdays)
                     : tr("matchday {1}: the full-screen program counts players' figures over matchdays 1 to "
                          "{2} and will not count it; report and analyse do not either (giornate_giocatore = "
                          "{3})",
                          change.matchday, programPlayerMatchdays, rulebook.playerMatchdays)) +
            "\n";
    }
    return notes;
}

bool sameEntry(const MarkEntry& a, const MarkEntry& b) {
    return a.markByte == b.markByte && a.bonus == b.bonus && a.penalty == b.penalty;
}

// The matchday's team score under the rulebook when it has stored points and a lineup that can be
// scored; nothing else.
std::optional<int> scoredTotal(int day, const rules::Rulebook& rulebook) {
    const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(day)];
    if (trimmed(textBeforeNul(std::string_view(record.pointsFor, sizeof record.pointsFor))).empty())
        return std::nullopt;
    ScoreBreakdown breakdown;
    std::vector<SlotProblem> slotProblems;
    if (!workOutScore(day, rules::replacementRules(rulebook), breakdown, slotProblems)) return std::nullopt;
    return rules::teamScore(day, breakdown, rulebook).total;
}

// "matchday 1: points stored 76.5, now 73: score --write" for each matchday whose stored points
// followed its lineup and marks before the import (before, by matchday) and no longer do.
std::string stalePointsNotes(const std::vector<std::optional<int>>& before, const rules::Rulebook& rulebook) {
    std::string notes;
    for (int day = firstMatchday; day <= lastMatchday; ++day) {
        if (!before[static_cast<std::size_t>(day)]) continue;
        const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(day)];
        const int stored = static_cast<int>(roundHalfEven(readNumber(std::string_view(record.pointsFor, 3))));
        std::optional<int> now = scoredTotal(day, rulebook);
        if (*before[static_cast<std::size_t>(day)] != stored || !now || *now == stored) continue;
        notes += "matchday " + std::to_string(day) + ": points stored " + pointsText(stored) + ", now " +
                 pointsText(*now) + ": score --write\n";
    }
    return notes;
}

int runMarksImport(const MarksOptions& options) {
    Problems problems;
    disk::FileLock lock;  // from the read to the rename
    if (!options.dryRun && !lockSeason(options.file, options.wait, lock, problems))
        return problems.report(std::cerr);
    std::string error;
    if (options.matchday && !matchdayInRange(*options.matchday, error)) problems.add("", error);
    rules::Rulebook rulebook;
    if (!problems.any()) loadRulebook(options.rules, options.file, rulebook, problems);
    if (problems.any() || !loadSeason(options.file, problems, true)) return problems.report(std::cerr);
    std::vector<MarkChange> changes;
    ImportFacts facts;
    if (!readChanges(options, rulebook, changes, facts, problems)) return problems.report(std::cerr);
    std::string out;
    std::size_t changed = 0;
    std::vector<std::optional<int>> before(lastMatchday + 1);
    std::vector<bool> met(lastMatchday + 1, false);
    for (const MarkChange& change : changes) {
        const auto day = static_cast<std::size_t>(change.matchday);
        if (!met[day]) before[day] = scoredTotal(change.matchday, rulebook);
        met[day] = true;
    }
    for (MarkChange& change : changes) {
        MarkEntry& entry = league.squad[static_cast<std::size_t>(change.player)].marks[change.matchday - 1];
        if (change.keepFielded)
            change.entry = makeMarkEntry(markOf(change.entry), isFielded(entry), change.entry.bonus,
                                         change.entry.penalty);
        if (sameEntry(entry, change.entry)) continue;
        ++changed;
        if (options.dryRun) {
            const PlayerRecord& player = league.squad[static_cast<std::size_t>(change.player)];
            out += tr("matchday {1}, {2}: {3} -> {4}", change.matchday,
                      shownText(std::string_view(player.name, sizeof player.name)), entryText(entry),
                      entryText(change.entry)) +
                   "\n";
        }
        entry = change.entry;
    }
    if (!options.dryRun && changed > 0 && !saveSeason(options.file, problems))
        return problems.report(std::cerr);
    const long count = static_cast<long>(changed);
    out += (options.dryRun ? trn("{1} mark entry would change; nothing written",
                                 "{1} mark entries would change; nothing written", count)
                           : trn("{1} mark entry changed", "{1} mark entries changed", count)) +
           "\n";
    if (!facts.skipped.empty()) {
        const long skipped = static_cast<long>(facts.skipped.size());
        out +=
            (options.verbose ? trn("{1} player not in the squad skipped:",
                                   "{1} players not in the squad skipped:", skipped)
                             : trn("{1} player not in the squad skipped (--verbose lists them)",
                                   "{1} players not in the squad skipped (--verbose lists them)", skipped)) +
            "\n";
        if (options.verbose)
            for (const std::string& skipped : facts.skipped) out += "  " + options.csv + ":" + skipped + "\n";
    }
    for (const std::string& note : facts.notes) out += note + "\n";
    out += uncountedNotes(changes, rulebook);
    out += stalePointsNotes(before, rulebook);
    std::cout << out;
    return exitDone;
}

}  // namespace

void declareMarks(CLI::App& command, int& exitCode) {
    command.require_subcommand(1);
    auto options = std::make_shared<MarksOptions>();
    CLI::App* importCommand = command.add_subcommand(
        "import",
        tr("set the marks of one or more matchdays from the command's own CSV, or of one matchday from a "
           "table as the sports sites publish it (CSV, xlsx or ods); other players' entries stay as they "
           "are"));
    importCommand->add_option("FILE", options->file, tr("the league file"))->required();
    addWaitOption(*importCommand, options->wait);
    importCommand
        ->add_option(
            "MARKS", options->csv,
            tr("the marks file. The command's own CSV: a header row naming the columns "
               "matchday,player,mark,bonus,penalty,fielded (player and mark required); player is a name or "
               "a list number; mark, bonus and penalty are points such as 6.5 or 6,5 (at most 12.7; empty "
               "is 0); fielded is yes/no, 1/0 or * (empty is no; without the column the flags stay). "
               "A published table (CSV, xlsx, ods): title rows, then a header naming Nome and Voto among "
               "Cod., Ruolo, Gf, Gs, Rp, Rs, Rf, Au, Amm, Esp, Ass...; club rows, repeated headers and "
               "coach rows (Ruolo ALL) are skipped; Voto is a mark or s.v., sv, 6*, - or empty; each event "
               "column is worth what the rulebook gives it; players not in the squad are skipped"))
        ->required();
    importCommand->add_option(
        "--matchday", options->matchday,
        tr("the matchday of every row when the file has no matchday column (a published table "
           "never has one); with one, only the rows of this matchday are imported"));
    importCommand
        ->add_option("--sep", options->separator,
                     tr("field separator of a CSV, one character; without it, ';', ',' or tab as the header "
                        "line has it"))
        ->check([](const std::string& text) {
            return readSeparator(text) ? std::string() : tr("one character");
        });
    importCommand->add_option("--sheet", options->sheet,
                              tr("the sheet of an xlsx or ods file (the first one without it)"));
    importCommand->add_option(
        "--rules", options->rules,
        tr("the rulebook (without it, regolamento.toml beside the league file, else the defaults)"));
    importCommand->add_flag("--verbose", options->verbose, tr("list the rows of players not in the squad"));
    importCommand->add_flag("--dry-run", options->dryRun, tr("print what would change and write nothing"));
    importCommand->callback([options, &exitCode] { exitCode = runMarksImport(*options); });
}
