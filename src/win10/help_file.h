// The help file as the viewer reads it: line by line, opened and read without ever blocking (a pipe
// of that name gives what it holds, or nothing), and no further than a generous limit, past which it
// reads as ended; an endless file (a link to /dev/zero, say) therefore neither hangs nor fills memory.
#pragma once

#include <cstddef>
#include <string>

namespace win10 {

namespace help {

// Far more than nine topics of a thousand lines each.
constexpr std::size_t maxHelpFileBytes = std::size_t{16} * 1024 * 1024;

// The limit in force: maxHelpFileBytes unless a test (the fuzz target, which cannot write 16 MB for
// every input) set a smaller one.
std::size_t helpFileLimit();
void setHelpFileLimit(std::size_t bytes);

class HelpFile {
  public:
    HelpFile() = default;
    HelpFile(const HelpFile&) = delete;
    HelpFile& operator=(const HelpFile&) = delete;
    ~HelpFile() { close(); }

    // Opens path for reading; false when it cannot be opened.
    bool open(const std::string& path);
    void close();
    // The next line without its line end (CR LF, or a bare LF); a last line without an end counts.
    // False at the end of the file, at the limit, on a read error or when a pipe has nothing ready;
    // a later call tries to read again, so a file that has grown meanwhile goes on.
    bool readLine(std::string& line);

  private:
    bool readMore();

    int fd_ = -1;
    std::string buffer_;  // read but not yet handed out, from start_
    std::size_t start_ = 0;
    std::size_t bytesRead_ = 0;
};

}  // namespace help

}  // namespace win10
