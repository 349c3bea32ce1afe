// Saving the league: the version-260 image (header, matchdays 1..40, players 1..n) written through a
// temporary file, so that a failed save leaves the old file as it was.
#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "disk/file_lock.h"
#include "disk/fileio.h"
#include "disk/files.h"
#include "file/file_source.h"
#include "file/file_texts.h"
#include "file/known_file.h"
#include "file/league_names.h"
#include "file/leaguefile.h"
#include "league/model/league.h"
#include "win10/win10.h"

namespace file {

namespace {

// The version in the first two bytes of an existing file; 0 (another version) when they cannot be read.
int existingVersion(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // a pipe must not stall it
    if (fd < 0) return 0;
    unsigned char bytes[2] = {0, 0};
    fileio::ReadResult got = fileio::readInto(fd, {iovec{bytes, sizeof bytes}});
    ::close(fd);
    if (got.bytes < sizeof bytes) return 0;
    return static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
}

}  // namespace

bool writeLeagueFile(const std::string& path, int& errorNumber) {
    std::array<unsigned char, leagueHeaderBytes> header = currentLeagueHeader();
    std::vector<std::span<const unsigned char>> pieces = leagueRecordPieces(league);
    pieces.insert(pieces.begin(), std::span<const unsigned char>(header));
    return fileio::replaceFile(path, asIovecs(pieces), errorNumber);
}
// A save holds the league file's shared lock from its look at the file to its rename, and lets go of
// it while a question waits for the user, so that the season command is never held up by a question;
// after an answer the file is locked and looked at afresh.
bool saveLeagueFile(std::string& name) {
    names::tidy(name);
    if (name.empty()) return false;
    std::string path = names::pathOf(name);
    // No file can have such a name, and the last-file memory would overwrite the league at once.
    if (!names::usable(name) || names::isLastFileMemory(path)) {
        win10::showMessage(40, 12, texts::saveError());
        return false;
    }
    bool overwriteChanged = false;
    bool otherVersion = false;
    for (;;) {
        disk::FileLock lock;
        if (disk::lockFile(path, disk::LockMode::shared, leagueLockWait, lock).status ==
            disk::LockStatus::busy)
            break;
        if (!overwriteChanged && known::changedSince(path)) {
            lock.release();
            if (win10::askYesNo(texts::changedOnDiskQuestion(), 40, 12) != 1) return false;
            overwriteChanged = true;
            continue;
        }
        if (!otherVersion && fileExists(path) && existingVersion(path) != leagueFileVersion) {
            lock.release();
            if (win10::askYesNo(texts::differentVersionQuestion(), 40, 12) != 1) return false;
            otherVersion = true;
            continue;
        }
        int errorNumber = 0;
        if (!writeLeagueFile(path, errorNumber)) break;
        known::rememberSaved(path);
        return true;
    }
    win10::showMessage(40, 12, texts::saveError());
    return false;
}

}  // namespace file
