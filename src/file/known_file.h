// The league file as the program last saw it on disk, at its load or its last save: its path and the
// inode, size, modification time and change time it had then. A save compares them with the file as
// it is now, so that a season another program (or another instance) rewrote meanwhile is not
// overwritten unasked.
#pragma once

#include <string>

namespace file {

namespace known {

// The file at path, open on fd, is the one the league was just loaded from.
void rememberLoaded(int fd, const std::string& path);
// The file at path is the one the league was just saved to.
void rememberSaved(const std::string& path);
// True when path is the file remembered and it is no longer the same on disk: its inode, size,
// modification time or change time changed (the change time catches a rewrite in place that put the
// others back). A file never loaded or saved, or gone since, has not changed.
bool changedSince(const std::string& path);
// Forgets the file (a fresh start).
void forget();

}  // namespace known

}  // namespace file
