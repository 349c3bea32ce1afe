// The league file's name as typed (code page 437) on its way to the file system: trailing blanks
// dropped, the default extension, control characters refused, the last-file memory's own name
// refused for a league, and the name handed to the file system as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace file {

namespace names {

// Drops the trailing blanks of name and, when anything is left, completes it with ".QDL" when it
// holds no ".".
void tidy(std::string& name);
// False when name holds a control character (codes 0 to 31 and 127): no file is opened by such a name.
bool usable(std::string_view name);
// The file-system path of a name held in code page 437: its UTF-8 form, matched without regard to case.
std::string pathOf(std::string_view name);
// Whether path is the last-file memory of the current folder, which rewrites it after every save.
bool isLastFileMemory(const std::string& path);
// Whether a file of that name (code page 437) can be opened for reading.
bool exists(std::string_view name);

}  // namespace names

}  // namespace file
