// `export` writes the whole season out: CSV tables, or JSON that gives the league file back.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>

#include "disk/input_file.h"
#include "disk/output_buffer.h"
#include "disk/whole_files.h"
#include "league/format/league_file.h"
#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/csv_table.h"
#include "tool/io/season_csv.h"
#include "tool/io/season_file.h"
#include "tool/io/season_json.h"

namespace {

std::string leagueBeingExported;  // never overwritten by a table of its own

struct ExportOptions {
    std::string file;
    std::string format = "csv";
    std::string out = ".";
    std::string separator = ",";
};

// Writes what build makes as path, a piece at a time through the one buffer of the export.
bool writeOutput(const std::filesystem::path& path, const std::function<void(disk::OutputBuffer&)>& build,
                 Problems& problems) {
    static std::string buffer;
    std::string error;
    if (disk::sameFile(path.string(), leagueBeingExported)) {
        problems.add(path.string(), tr("is the league file itself; nothing was written"));
        return false;
    }
    // An exported table is no league file: a link planted where it goes is not written through.
    if (disk::writeFileInPieces(path.string(), buffer, build, error, fileio::Links::followOwnOnly))
        return true;
    problems.add(path.string(), error);
    return false;
}

int runExport(const ExportOptions& options) {
    Problems problems;
    leagueBeingExported = leagueFilePath(options.file);
    SeasonFileFacts facts;
    if (!loadSeason(options.file, problems, false, &facts)) return problems.report(std::cerr);
    std::error_code error;
    std::filesystem::create_directories(options.out, error);
    if (error) {
        problems.add(options.out, tr("cannot be made: {1}", error.message()));
        return problems.report(std::cerr);
    }
    const std::filesystem::path folder(options.out);
    if (options.format == "json") {
        auto json = [&](disk::OutputBuffer& out) { seasonJson(facts.signature, out); };
        if (!writeOutput(folder / "season.json", json, problems)) return problems.report(std::cerr);
        std::cout << (folder / "season.json").string() << "\n";
        return exitDone;
    }
    const char separator = *readSeparator(options.separator);
    using Table = void (*)(char, disk::OutputBuffer&);
    const std::pair<const char*, Table> tables[] = {{"squad.csv", squadCsv},
                                                    {"matchdays.csv", matchdaysCsv},
                                                    {"lineups.csv", lineupsCsv},
                                                    {"marks.csv", marksCsv}};
    for (const auto& [name, table] : tables) {
        auto rows = [&, table = table](disk::OutputBuffer& out) { table(separator, out); };
        if (!writeOutput(folder / name, rows, problems)) return problems.report(std::cerr);
        std::cout << (folder / name).string() << "\n";
    }
    return exitDone;
}

}  // namespace

void declareExport(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<ExportOptions>();
    command.add_option("FILE", options->file, tr("the league file"))->required();
    command
        .add_option(
            "--format", options->format,
            tr("csv: squad.csv, matchdays.csv, lineups.csv and marks.csv; json: season.json, from which "
               "`import` gives back the league file byte for byte"))
        ->check(CLI::IsMember({"csv", "json"}))
        ->capture_default_str();
    command.add_option("--out", options->out, tr("the folder to write into (made when missing)"))
        ->capture_default_str();
    command
        .add_option("--sep", options->separator,
                    tr("CSV field separator, one character; with ';' points get the decimal comma"))
        ->capture_default_str()
        ->check([](const std::string& text) {
            return readSeparator(text) ? std::string() : tr("one character");
        });
    command.callback([options, &exitCode] { exitCode = runExport(*options); });
}
