// Taking the league file's exclusive lock for a writing subcommand, and its --wait option.
#include "tool/io/season_lock.h"

#include <chrono>
#include <cmath>
#include <cstring>

#include "text/translate.h"
#include "tool/io/season_file.h"

void addWaitOption(CLI::App& command, double& seconds) {
    command
        .add_option(
            "--wait", seconds,
            tr("seconds to wait for the league file while another program (another vividav-league, or "
               "vividav saving it) is changing it; then nothing is written and the exit status is 1"))
        ->capture_default_str()
        ->check(CLI::Range(0.0, 3600.0));
}

bool lockSeason(const std::string& name, double seconds, disk::FileLock& lock, Problems& problems) {
    const std::string path = leagueFilePath(name);
    const auto wait = std::chrono::milliseconds(std::llround(seconds * 1000));
    const disk::LockResult result = disk::lockFile(path, disk::LockMode::exclusive, wait, lock);
    switch (result.status) {
        case disk::LockStatus::locked:
        case disk::LockStatus::noFile:      // a new file: there is nothing in it to lose
        case disk::LockStatus::notRegular:  // the read refuses it with its own message
            return true;
        case disk::LockStatus::busy:
            problems.add(path,
                         tr("is in use by another program; nothing was written (try again, or give --wait "
                            "with more seconds)"));
            return false;
        case disk::LockStatus::failed:
            if (result.error == EACCES) return true;  // unreadable: the read says so
            problems.add(path, tr("cannot be locked: {1}", std::strerror(result.error)));
            return false;
    }
    return false;
}
