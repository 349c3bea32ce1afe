// The subcommands of vividav-league, one table: each entry names a subcommand, says in one line what
// it does, and declares its arguments on the CLI11 command made for it. A declaration binds the
// arguments to a state of its own and sets the command's callback, which stores the run's exit code.
#pragma once

#include <CLI/CLI.hpp>
#include <span>
#include <string>
#include <string_view>

struct SubcommandEntry {
    std::string_view name;
    const char* summary;  // marked with trLater, shown through tr
    void (*declare)(CLI::App& command, int& exitCode);
};

// Every subcommand, in the order --help lists them.
std::span<const SubcommandEntry> subcommandTable();

// The declarations, one a subcommand, each in the file of this folder named as the user types it.
void declareNew(CLI::App& command, int& exitCode);
void declareSquad(CLI::App& command, int& exitCode);     // list, add, edit, remove
void declareMatchday(CLI::App& command, int& exitCode);  // set
void declareLineup(CLI::App& command, int& exitCode);    // set
void declareMarks(CLI::App& command, int& exitCode);     // import
void declareScore(CLI::App& command, int& exitCode);
void declareExport(CLI::App& command, int& exitCode);
void declareImport(CLI::App& command, int& exitCode);
void declareCheck(CLI::App& command, int& exitCode);
void declareConvert(CLI::App& command, int& exitCode);
void declarePrint(CLI::App& command, int& exitCode);
void declareReport(CLI::App& command, int& exitCode);   // the HTML season report
void declareAnalyse(CLI::App& command, int& exitCode);  // the analyses as text
void declareLega(CLI::App& command, int& exitCode);     // the whole league: new, matchday, table

// The --sep option of the subcommands that read a CSV: one character, "," unless given.
void addSeparatorOption(CLI::App& command, std::string& separator);

// The --strict option of the subcommands that store names: a character outside code page 437 is
// refused instead of stored as its closest letters.
void addStrictOption(CLI::App& command, bool& strict);
