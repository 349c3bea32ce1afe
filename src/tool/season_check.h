// What `check` looks for in a league file: every value the program would show wrongly or refuse.
#pragma once

#include <string>
#include <vector>

// The findings of the file at path, one text each ("matchday 3: points for 'x1 ' is not a number");
// a file that cannot be read at all gives one finding.
std::vector<std::string> checkSeasonFile(const std::string& path);
