// The league file of a subcommand: read whole into the one league, and written back by the safe save
// (a temporary file beside the target, renamed over it only once it is complete).
#pragma once

#include <cstdint>
#include <string>

#include "tool/io/problems.h"

// What reading a file found besides the records.
struct SeasonFileFacts {
    int version = 0;
    std::uint64_t size = 0;
    std::string signature;  // the 30 bytes after the version
};

// The league file a name stands for, matched without regard to case as the program matches it: the
// name itself when it exists (or when no file of its folder differs from it only in case), else the
// first such file of its folder.
std::string leagueFilePath(const std::string& name);

// Reads the league file at path into league (matchdays 1 to 40 and the squad), converting an old
// version as a load does. A problem for a missing, short or newer file. With currentOnly, an old
// version is refused too (a writing subcommand does not convert on the way: `convert` does).
bool loadSeason(const std::string& path, Problems& problems, bool currentOnly,
                SeasonFileFacts* facts = nullptr);

// Writes league as a version-260 file at path through a temporary file in the same folder; the
// signature is the standard one unless given (30 bytes). A problem when any step fails, and then
// path is as it was.
bool saveSeason(const std::string& path, Problems& problems, const std::string* signature = nullptr);
