// The text of the last-file memory "Files.dat": three lines ended by CR LF holding the league file
// name, presenceWeight and averageMode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr std::string_view lastFileMemoryName = "Files.dat";
// A line far longer than any name or number the memory holds; a longer one is read only this far.
constexpr std::size_t lastFileLineLimit = 4096;
constexpr int lastFileLines = 3;

struct LastFileMemory {
    std::string leagueFileName;
    std::int16_t presenceWeight = 0;
    std::int16_t averageMode = 0;
};

// The three settings of the memory's text: a missing line reads as empty; a line longer than the limit
// (its line end but for the LF counted) is read as far as the limit and nothing after it is read, so
// the lines after it are missing; a weight above 100, or a value that does not fit 16 bits, reads as 0.
LastFileMemory parseLastFileMemory(std::string_view text);
// The memory's text for the three settings.
std::string lastFileMemoryText(std::string_view leagueFileName, int presenceWeight, int averageMode);
