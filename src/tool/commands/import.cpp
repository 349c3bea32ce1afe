// `import` makes a league file of an exported season, its JSON or the folder of its CSV tables,
// checking all of it before writing. The JSON of a file is read in pieces, never held whole, when
// export laid it out.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <memory>

#include "disk/input_file.h"
#include "disk/whole_files.h"
#include "league/model/league.h"
#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/csv_table.h"
#include "tool/io/season_csv_folder.h"
#include "tool/io/season_file.h"
#include "tool/io/season_json.h"
#include "tool/io/season_json_fast.h"
#include "tool/io/season_json_stream.h"
#include "tool/io/season_lock.h"

namespace {

struct ImportOptions {
    double wait = defaultLockWait;  // seconds for the league file's lock
    std::string json;
    std::string file;
    bool force = false;
    std::string separator = ",";
};

// The season from export's CSV tables in a folder.
int runImportFolder(const ImportOptions& options) {
    Problems problems;
    disk::FileLock lock;  // from the read to the rename
    if (!lockSeason(options.file, options.wait, lock, problems)) return problems.report(std::cerr);
    if (std::filesystem::exists(leagueFilePath(options.file)) && !options.force) {
        problems.add(options.file, tr("exists already; give --force to replace it"));
        return problems.report(std::cerr);
    }
    if (!readSeasonCsvFolder(options.json, *readSeparator(options.separator), problems))
        return problems.report(std::cerr);
    if (!saveSeason(options.file, problems)) return problems.report(std::cerr);
    std::cout << options.file << ": " << tr("{1} players", squadSize()) << "\n";
    return exitDone;
}

// The whole text of the season's JSON, or false with its problem.
bool readWholeJson(const std::string& path, std::string& text, Problems& problems) {
    std::error_code unknownSize;
    const auto size = std::filesystem::file_size(path, unknownSize);
    try {  // room for the one-pass reader's padding, so that it reads the text where it lies
        // never past this machine's memory, which the read refuses by its size before holding any of it
        if (!unknownSize && size <= disk::machineMemory()) text.reserve(size + seasonJsonPadding());
    } catch (const std::exception&) {  // too large to hold: the read below says so
    }
    if (std::string error; !disk::readWholeFile(path, text, error)) {
        problems.add(path, error);
        return false;
    }
    return true;
}

// The season's JSON as it comes in: a file, opened and refused as the whole read would refuse it,
// to be read in pieces; standard input, read whole at once.
class JsonInput {
  public:
    JsonInput() = default;
    ~JsonInput() {
        if (fd_ >= 0) ::close(fd_);
    }
    JsonInput(const JsonInput&) = delete;
    JsonInput& operator=(const JsonInput&) = delete;

    bool open(const std::string& path, Problems& problems) {
        path_ = path;
        if (path == disk::standardInputName) return readWholeJson(path, text_, problems);
        disk::InputResult result = disk::openInput(path, false, fd_);
        struct stat facts {};
        if (result.ok() && ::fstat(fd_, &facts) == 0) size_ = static_cast<std::size_t>(facts.st_size);
        if (result.ok() && size_ > disk::machineMemory()) {
            result.status = disk::InputStatus::tooLarge;
            result.size = size_;
        }
        if (!result.ok()) problems.add(path, disk::inputProblem(result));
        return result.ok();
    }

    // The season into league and signature: in pieces when it is laid out as export writes it,
    // else whole, by the reader that words every problem.
    bool read(std::string& signature, Problems& problems) {
        if (fd_ >= 0) {
            const int fd = fd_;
            const TextSource source = [fd](char* room, std::size_t size) -> long {
                for (;;) {
                    const ssize_t got = ::read(fd, room, size);
                    if (got >= 0 || errno != EINTR) return got;
                }
            };
            if (streamSeasonJson(source, size_, signature)) return true;
            resetLeague();  // what the pieces left is freed before the whole text is held
            ::close(fd_);
            fd_ = -1;
            if (!readWholeJson(path_, text_, problems)) return false;
        }
        return readSeasonJson(text_, path_, signature, problems);
    }

  private:
    std::string path_;
    int fd_ = -1;
    std::size_t size_ = 0;
    std::string text_;
};

int runImport(const ImportOptions& options) {
    if (isSeasonCsvFolder(options.json)) return runImportFolder(options);
    Problems problems;
    disk::FileLock lock;  // from the read to the rename
    if (!lockSeason(options.file, options.wait, lock, problems)) return problems.report(std::cerr);
    JsonInput input;
    if (!input.open(options.json, problems)) return problems.report(std::cerr);
    if (disk::sameFile(options.json, leagueFilePath(options.file))) {
        problems.add(options.file, tr("is the JSON being imported; the league file needs a name of its own"));
        return problems.report(std::cerr);
    }
    if (std::filesystem::exists(leagueFilePath(options.file)) && !options.force) {
        problems.add(options.file, tr("exists already; give --force to replace it"));
        return problems.report(std::cerr);
    }
    std::string signature;
    if (!input.read(signature, problems)) return problems.report(std::cerr);
    if (!saveSeason(options.file, problems, &signature)) return problems.report(std::cerr);
    std::cout << options.file << ": " << tr("{1} players", squadSize()) << "\n";
    return exitDone;
}

}  // namespace

void declareImport(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<ImportOptions>();
    command
        .add_option("SEASON", options->json,
                    tr("a season exported with --format json (its season.json), or the folder of the CSV "
                       "tables export writes (squad.csv, matchdays.csv, lineups.csv, marks.csv)"))
        ->required();
    command.add_option("FILE", options->file, tr("the league file to write (version 1.4)"))->required();
    command.add_flag("--force", options->force, tr("replace FILE when it exists"));
    addWaitOption(command, options->wait);
    addSeparatorOption(command, options->separator);
    command.callback([options, &exitCode] { exitCode = runImport(*options); });
}
