// Loading a league file into the league: the format's reader over the opened file, the conversion
// question for versions below 260, and the message for each outcome. A failed matchday read keeps the
// matchdays read so far and the old squad, a failed player read keeps every record read so far, and a
// squad too large to hold leaves the league as it was.
#include <fcntl.h>
#include <unistd.h>

#include "disk/file_lock.h"
#include "disk/fileio.h"
#include "disk/files.h"
#include "file/file_source.h"
#include "file/file_texts.h"
#include "file/known_file.h"
#include "file/league_names.h"
#include "file/leaguefile.h"
#include "league/format/numbers.h"
#include "league/model/league.h"
#include "win10/win10.h"

namespace file {

namespace {

bool askToConvert(int version) {
    std::string question =
        texts::oldVersionQuestion(signedText(versionMajor(version)), signedText(versionMinor(version)));
    return win10::askYesNo(question, 40, 12) == 1;
}

void reportOutcome(const LoadOutcome& outcome) {
    switch (outcome.status) {
        case LoadStatus::loaded:
            return;
        case LoadStatus::noHeader:
            win10::showMessage(40, 12, texts::cannotOpen());
            return;
        case LoadStatus::playerReadError:
            win10::showMessage(40, 12, texts::loadError() + signedText(outcome.errorNumber));
            return;
        case LoadStatus::newerVersion:
        case LoadStatus::shortMatchdays:
        case LoadStatus::squadTooLarge:
            win10::showMessage(40, 12, texts::loadError());
            return;
    }
}

// The records after the header, once the version is known to be one the program may read; declined
// is set when the user refused the conversion.
LoadOutcome loadFrom(int fd, bool& declined) {
    FileSource source(fd);
    int version = 0;
    LoadOutcome header = readLeagueHeader(source, version);
    if (header.status != LoadStatus::loaded) return header;
    if (version > leagueFileVersion) return {LoadStatus::newerVersion, 0};
    if (version < leagueFileVersion && !askToConvert(version)) {
        declined = true;
        return {};
    }
    return readLeagueBody(source, version, league);
}

// The file to read, open on a descriptor: locked against the season command's write when it is a
// regular file (the lock's own descriptor), else opened as it is; -1 when it cannot be had.
int openLocked(const std::string& path, disk::FileLock& lock) {
    const disk::LockResult locked = disk::lockFile(path, disk::LockMode::shared, leagueLockWait, lock);
    if (locked.status == disk::LockStatus::locked) return lock.fd();
    if (locked.status == disk::LockStatus::busy) return -1;
    // Not blocking, so that a pipe of that name ends the load rather than stalling it.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

std::chrono::milliseconds leagueLockWait = std::chrono::seconds(5);

bool loadLeagueFile(std::string& name) {
    names::tidy(name);
    if (name.empty()) return false;
    std::string path = names::pathOf(name);
    disk::FileLock lock;
    int fd = names::usable(name) ? openLocked(path, lock) : -1;
    if (fd < 0) {
        win10::showMessage(40, 12, texts::cannotOpen());
        return false;
    }
    bool declined = false;
    LoadOutcome outcome = loadFrom(fd, declined);
    // A squad cut short by a read error still came from this file: the league now holds it.
    const bool loaded =
        !declined && (outcome.status == LoadStatus::loaded || outcome.status == LoadStatus::playerReadError);
    if (loaded) known::rememberLoaded(fd, path);
    if (!lock.held()) ::close(fd);
    lock.release();
    reportOutcome(outcome);
    return loaded;
}

}  // namespace file
