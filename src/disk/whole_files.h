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
// Mapped readOnly, the pages are read in at once. Mapped copyOnWrite, they are private and writable
// (a write copies its page and never reaches the file), read in as they are touched, and followed by
// `zeroTail` bytes that read 0, so that a record the file ends inside can be completed in place; such
// pages may be given away with release().
class MappedFile {
  public:
    enum class Access { readOnly, copyOnWrite };
    explicit MappedFile(const std::string& path, Access access = Access::readOnly, std::size_t zeroTail = 0);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    int error() const { return error_; }
    // Why it could not be mapped, as a message after the file's name; empty when it was.
    const std::string& problem() const { return problem_; }
    std::span<const unsigned char> bytes() const { return {data_, data_ == nullptr ? 0 : size_}; }
    // The whole mapping, from the file's first byte: the file's bytes, then the zero tail, to the end
    // of the last page (empty when nothing is mapped).
    std::span<unsigned char> pages() const { return {data_, data_ == nullptr ? 0 : mapped_}; }
    // Gives the pages up to whoever took them (who unmaps them): they stay where they are, bytes() and
    // pages() still point there, and the object no longer unmaps them.
    void release() { owned_ = false; }

  private:
    void mapCopyOnWrite(int fd, std::size_t zeroTail);

    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;
    bool owned_ = true;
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

// The message of a write that failed with errorNumber (fileio::replaceFile's), its links as given.
std::string writeProblem(int errorNumber, fileio::Links links);

}  // namespace disk
