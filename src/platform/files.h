// File names as the program's platform saw them: relative to the current folder and matched
// without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The name to use for name: name itself when such a file exists, else the one file of the same folder
// whose name differs only in case, else name unchanged (a file to be created).
std::string resolveFileName(std::string_view name);

}  // namespace platform

// True when the file can be opened for reading (it is closed again at once).
bool fileExists(std::string_view name);
