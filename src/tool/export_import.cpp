// `export` writes the whole season out (CSV tables or lossless JSON); `import` makes a league file of
// an exported JSON season, checking all of it before writing.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "league/league_file.h"
#include "tool/csv_table.h"
#include "tool/season_csv.h"
#include "tool/season_file.h"
#include "tool/season_json.h"
#include "tool/subcommands.h"

namespace {

struct ExportOptions {
    std::string file;
    std::string format = "csv";
    std::string out = ".";
    std::string separator = ",";
};

bool writeText(const std::filesystem::path& path, const std::string& text, Problems& problems) {
    std::string error;
    if (writeFileSafely(path.string(), text, error)) return true;
    problems.add(path.string(), error);
    return false;
}

int runExport(const ExportOptions& options) {
    Problems problems;
    SeasonFileFacts facts;
    if (!loadSeason(options.file, problems, false, &facts)) return problems.report(std::cerr);
    std::error_code error;
    std::filesystem::create_directories(options.out, error);
    if (error) {
        problems.add(options.out, "cannot be made: " + error.message());
        return problems.report(std::cerr);
    }
    const std::filesystem::path folder(options.out);
    if (options.format == "json") {
        if (!writeText(folder / "season.json", seasonJson(facts.signature), problems))
            return problems.report(std::cerr);
        std::cout << (folder / "season.json").string() << "\n";
        return exitDone;
    }
    const char separator = *readSeparator(options.separator);
    const std::pair<const char*, std::string (*)(char)> tables[] = {{"squad.csv", squadCsv},
                                                                    {"matchdays.csv", matchdaysCsv},
                                                                    {"lineups.csv", lineupsCsv},
                                                                    {"marks.csv", marksCsv}};
    for (const auto& [name, table] : tables) {
        if (!writeText(folder / name, table(separator), problems)) return problems.report(std::cerr);
        std::cout << (folder / name).string() << "\n";
    }
    return exitDone;
}

struct ImportOptions {
    std::string json;
    std::string file;
    bool force = false;
};

int runImport(const ImportOptions& options) {
    Problems problems;
    std::string text;
    if (!readWholeText(options.json, text)) {
        problems.add(options.json, "cannot be read");
        return problems.report(std::cerr);
    }
    if (std::filesystem::exists(leagueFilePath(options.file)) && !options.force) {
        problems.add(options.file, "exists already; give --force to replace it");
        return problems.report(std::cerr);
    }
    std::string signature;
    if (!readSeasonJson(text, options.json, signature, problems)) return problems.report(std::cerr);
    if (!saveSeason(options.file, problems, &signature)) return problems.report(std::cerr);
    std::cout << options.file << ": " << squadSize() << " players\n";
    return exitDone;
}

}  // namespace

void declareExport(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<ExportOptions>();
    command.add_option("FILE", options->file, "the league file")->required();
    command
        .add_option("--format", options->format,
                    "csv: squad.csv, matchdays.csv, lineups.csv and marks.csv; json: season.json, from which "
                    "`import` gives back the league file byte for byte")
        ->check(CLI::IsMember({"csv", "json"}))
        ->capture_default_str();
    command.add_option("--out", options->out, "the folder to write into (made when missing)")
        ->capture_default_str();
    command
        .add_option("--sep", options->separator,
                    "CSV field separator, one character; with ';' points get the decimal comma")
        ->capture_default_str()
        ->check(
            [](const std::string& text) { return readSeparator(text) ? std::string() : "one character"; });
    command.callback([options, &exitCode] { exitCode = runExport(*options); });
}

void declareImport(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<ImportOptions>();
    command.add_option("JSON", options->json, "a season exported with --format json")->required();
    command.add_option("FILE", options->file, "the league file to write (version 1.4)")->required();
    command.add_flag("--force", options->force, "replace FILE when it exists");
    command.callback([options, &exitCode] { exitCode = runImport(*options); });
}
