// File names as the season's folder holds them: relative to the current folder and matched
// without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace disk {

// The name to use for name: name itself when such a file exists, else the one file of the same folder
// whose name differs only in case (folders on the way are matched the same way), else name unchanged
// but for those folders (a file to be created). Several candidates: the first in byte order.
std::string resolveFileName(std::string_view name);

}  // namespace disk

// True when the file, its name matched as resolveFileName does, can be opened for reading (it is
// closed again at once). A folder is not a file.
bool fileExists(std::string_view name);
