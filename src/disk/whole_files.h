// Whole files read and written at once: a file's text read in one piece, a file's bytes mapped into
// memory for as long as they are looked at, and the safe write of a whole new content through the
// temporary file of fileio::replaceFile, with its error told as a text.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "disk/fileio.h"

namespace disk {

// The text of a whole file, read at once as readInput reads it (a regular file only, never waiting,
// within this machine's memory); false when it cannot be read.
bool readWholeText(const std::string& path, std::string& text);
// The same, telling why not ("cannot be opened: No such file or directory", "is a named pipe, not a
// regular file"), and with "-" for standard input.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& error);

// A file's bytes mapped into memory for as long as the object lives: a regular file only, opened
// without waiting, and none larger than this machine's memory. error() is the error number of
// a file that could not be opened or mapped, 0 otherwise; an empty file maps to no bytes.
class MappedFile {
  public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    int error() const { return error_; }
    // Why it could not be mapped, as a message after the file's name; empty when it was.
    const std::string& problem() const { return problem_; }
    std::span<const unsigned char> bytes() const { return {data_, data_ == nullptr ? 0 : size_}; }

  private:
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    int error_ = 0;
    std::string problem_;
};

// Writes pieces of bytes, one after the other, as the whole new content of path through a temporary
// file in the same folder, by the rule of fileio::replaceFile for what may be replaced. On failure
// error says why ("is not a plain file; nothing was written", "cannot be written: ...") and path is
// as it was.
// links says which symbolic links the write may follow (fileio::Links): a league file's own always, an
// output's only when it is safe; a refused link is told as such.
bool writeFileSafely(const std::string& path, std::span<const std::span<const unsigned char>> pieces,
                     std::string& error, fileio::Links links = fileio::Links::followToFile);
bool writeFileSafely(const std::string& path, std::string_view text, std::string& error,
                     fileio::Links links = fileio::Links::followToFile);
bool writeFileSafely(const std::string& path, const void* bytes, std::size_t size, std::string& error,
                     fileio::Links links = fileio::Links::followToFile);

}  // namespace disk
