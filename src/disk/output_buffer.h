// The safe write of an output too large to hold at once (the exported tables, the season's JSON, a
// page of a huge squad): built in one buffer that is handed to the temporary file of
// fileio::Replacement each time it holds a few MB, and then used again, so that the output never
// stands whole in memory.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <streambuf>
#include <string>
#include <string_view>

#include "disk/fileio.h"

namespace disk {

// How much is built before it is handed on: enough that a write is one large request, little enough
// that the buffer stays in the processor's caches.
constexpr std::size_t outputPieceSize = std::size_t{1} << 20;

// Where a writer builds its output: it appends to text() and calls boundary() between its records.
// Made over a text alone it keeps the whole output there; made over a file it hands the text to the
// file at a boundary once it holds pieceSize bytes, and empties it.
class OutputBuffer {
  public:
    explicit OutputBuffer(std::string& text) : text_(text) {}
    OutputBuffer(std::string& text, fileio::Replacement& file, std::size_t pieceSize = outputPieceSize)
        : text_(text), file_(&file), pieceSize_(pieceSize) {}
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    std::string& text() { return text_; }
    void boundary() {
        if (text_.size() >= pieceSize_) handOn();
    }
    // Writes what is built to the file and empties the text (after a failed write it is only
    // emptied); over a text alone, nothing.
    void handOn();

  private:
    std::string& text_;
    fileio::Replacement* file_ = nullptr;
    std::size_t pieceSize_ = std::numeric_limits<std::size_t>::max();
};

// An OutputBuffer for a writer that writes to a std::ostream: what the stream is given is appended to
// the text, a boundary after each piece.
class OutputStreamBuffer : public std::streambuf {
  public:
    explicit OutputStreamBuffer(OutputBuffer& out) : out_(out) {}

  protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int_type overflow(int_type c) override;

  private:
    OutputBuffer& out_;
};

// Writes what build puts into its OutputBuffer as the whole new content of path, by the rule and
// with the messages of writeFileSafely: nothing is built when path may not be written; on failure
// error says why and path is as it was. buffer is the text the output is built in, used again by
// each write (it is emptied first and left empty).
bool writeFileInPieces(const std::string& path, std::string& buffer,
                       const std::function<void(OutputBuffer&)>& build, std::string& error,
                       fileio::Links links = fileio::Links::followToFile);

}  // namespace disk
