// The league file (load every version, save version 260) and the last-file memory "Files.dat".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr std::int16_t leagueFileVersion = 260;
constexpr std::string_view leagueFileSignature = "Tavu software QUADRIVELLO 1.1b";

struct LeagueFileHeader {
    std::int16_t version;
    char signature[30];
};

// Both complete name in place with ".QDL" when it holds no "." and report every failure themselves.
void loadLeagueFile(std::string& name);
void saveLeagueFile(std::string& name);

// Reads "Files.dat" into leagueFileName, presenceWeight and averageMode; false when it is missing.
bool readLastFileMemory();
// Writes the three lines of "Files.dat"; on failure returns false and sets errorNumber.
bool writeLastFileMemory(std::string_view name, int& errorNumber);
