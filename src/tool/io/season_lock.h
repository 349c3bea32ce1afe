// The lock of a writing subcommand on its league file: exclusive, from the read of the season to the
// rename of the new file over it, so that two commands (or the command and the program's save) never
// change the same season at once and lose one of the changes. Waited for a few seconds (--wait).
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "disk/file_lock.h"
#include "tool/io/problems.h"

constexpr double defaultLockWait = 5;  // seconds

// The --wait option of a writing subcommand, bound to seconds.
void addWaitOption(CLI::App& command, double& seconds);

// Locks the league file that name stands for (matched as leagueFilePath matches it), waiting up to
// seconds for another holder. A file that does not exist yet needs no lock. False with a problem when
// another program kept it for the whole wait, or it cannot be locked.
bool lockSeason(const std::string& name, double seconds, disk::FileLock& lock, Problems& problems);
