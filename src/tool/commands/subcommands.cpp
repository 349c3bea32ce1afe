// The table of subcommands, and the option several of them declare alike.
#include "tool/commands/subcommands.h"

#include <array>

#include "text/translate.h"
#include "tool/io/csv_table.h"

namespace {

// A new subcommand goes here: an entry with its name, its one-line summary and the function that
// declares its arguments (in a file of its own under commands/, named in subcommands.h). Nothing else
// needs changing.
constexpr std::array table{
    SubcommandEntry{"new", trLater("create a league file from a squad CSV, with 40 empty matchdays"),
                    declareNew},
    SubcommandEntry{"squad", trLater("list the squad, or add, edit, sell or remove a player (a transfer)"),
                    declareSquad},
    SubcommandEntry{"matchday", trLater("set a matchday's opponent, venue, points, date and formation"),
                    declareMatchday},
    SubcommandEntry{"lineup", trLater("set a matchday's formation, eleven starters and seven on the bench"),
                    declareLineup},
    SubcommandEntry{"marks", trLater("import marks, bonus, penalty and fielded flags from a CSV"),
                    declareMarks},
    SubcommandEntry{"score", trLater("work out the team's points of a matchday from its lineup and marks"),
                    declareScore},
    SubcommandEntry{"export", trLater("write the whole season out as CSV files or as lossless JSON"),
                    declareExport},
    SubcommandEntry{"import",
                    trLater("make a league file from an exported season, its JSON or its CSV tables"),
                    declareImport},
    SubcommandEntry{"check", trLater("list every value the program would show wrongly or refuse"),
                    declareCheck},
    SubcommandEntry{"convert", trLater("convert a league file of version 1.1 to 1.3 to version 1.4"),
                    declareConvert},
    SubcommandEntry{"print", trLater("print one of the seven reports on standard output as UTF-8 text"),
                    declarePrint},
    SubcommandEntry{"report", trLater("write the season as one HTML page with charts, to share or print"),
                    declareReport},
    SubcommandEntry{"analyse",
                    trLater("points left on the bench, the record against each opponent, averages by role"),
                    declareAnalyse},
    SubcommandEntry{
        "lega", trLater("the whole league: its folder and calendar, a matchday for every team, the table"),
        declareLega},
};

}  // namespace

std::span<const SubcommandEntry> subcommandTable() {
    return table;
}

void addSeparatorOption(CLI::App& command, std::string& separator) {
    command
        .add_option("--sep", separator,
                    tr("field separator of the CSV, one character (';' for Italian spreadsheets)"))
        ->capture_default_str()
        ->check([](const std::string& text) {
            return readSeparator(text) ? std::string() : tr("one character");
        });
}

void addStrictOption(CLI::App& command, bool& strict) {
    command.add_flag("--strict", strict,
                     "refuse a name with a character outside code page 437 instead of storing its closest "
                     "letters (ğ as g, ø as o, ’ as ')");
}
