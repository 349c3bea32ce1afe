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

// The file image of the league (header, matchdays 1..40, players 1..n) written to path through a
// temporary file in the same folder renamed over it; false with errorNumber set when any step failed,
// and then path is as it was. No message is shown: saveLeagueFile and the demo builder use it.
bool writeLeagueFile(const std::string& path, int& errorNumber);

// Reads "Files.dat" into leagueFileName, presenceWeight and averageMode; false when it is missing.
bool readLastFileMemory();
// Writes the three lines of "Files.dat"; on failure returns false and sets errorNumber.
bool writeLastFileMemory(std::string_view name, int& errorNumber);

// Appends the default extension ".QDL" when name holds no ".".
void completeLeagueFileName(std::string& name);

// The version as major and minor number: version / 256 rounded, and version AND 255 (260 is 1.4).
int versionMajor(int version);
int versionMinor(int version);

// A whole number as the program writes it: "-" or one blank for the sign, then the digits (" 3", "-1").
std::string signedText(long value);
