// The program's league file and last-file memory on disk: the load and the save with their questions
// and messages, the write through a temporary file, and "Files.dat" read and rewritten.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "league/format/league_file.h"

namespace file {

// Both tidy name in place (trailing blanks dropped, ".QDL" appended when it holds no ".") and report
// every failure themselves. The name is code page 437; the file system gets it as UTF-8.
// True when the league now holds that file (a load, a squad cut short by a read error included) or
// the file now holds the league (a save); false for an empty name, a refused question or a failure.
// Both hold a shared lock on the league file while they read or write it, so that they never meet the
// season command half-way through its change of the same file; they wait leagueLockWait for a command
// that holds it, then fail with their usual message.
bool loadLeagueFile(std::string& name);
bool saveLeagueFile(std::string& name);
extern std::chrono::milliseconds leagueLockWait;

// The file image of the league (header, matchdays 1..40, players 1..n) written to path through a
// temporary file in the same folder renamed over it; false with errorNumber set when any step failed,
// and then path is as it was. No message is shown: saveLeagueFile and the demo builder use it.
bool writeLeagueFile(const std::string& path, int& errorNumber);

// Reads "Files.dat" into leagueFileName, presenceWeight and averageMode; false when it is missing.
bool readLastFileMemory();
// Writes the three lines of "Files.dat"; on failure returns false and sets errorNumber.
bool writeLastFileMemory(std::string_view name, int& errorNumber);

}  // namespace file
