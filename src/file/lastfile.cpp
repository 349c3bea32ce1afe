// The last-file memory on disk: "Files.dat" in the season's folder, read once at start (each line no
// further than a generous limit) and rewritten by load, save and exit.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "disk/fileio.h"
#include "disk/files.h"
#include "file/leaguefile.h"
#include "league/last_file_text.h"
#include "league/league.h"

namespace {

// A line far longer than any name or number the memory holds; a longer one is read only this far.
constexpr std::size_t maxLineBytes = 4096;
constexpr int memoryLines = 3;

// At most what three lines of the limit and their ends can take, so that an endless file (a link to
// /dev/zero, say) is read only that far.
std::string readBounded(int fd) {
    std::string text(memoryLines * (maxLineBytes + 2), '\0');
    std::size_t held = 0;
    while (held < text.size()) {
        ssize_t got = ::read(fd, text.data() + held, text.size() - held);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        held += static_cast<std::size_t>(got);
    }
    text.resize(held);
    return text;
}

// The three lines of text, each cut at the limit; after a line that had to be cut nothing more is
// read, so the lines after it are missing.
std::string boundedLines(std::string_view text) {
    std::string kept;
    for (int line = 0; line < memoryLines && !text.empty(); ++line) {
        const std::size_t end = text.find('\n');
        const std::size_t length = std::min(end, text.size());
        if (length > maxLineBytes) {
            kept.append(text.substr(0, maxLineBytes));
            break;
        }
        kept.append(text.substr(0, length)).append("\n");
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return kept;
}

}  // namespace

bool readLastFileMemory() {
    // Not blocking, so that a pipe of that name reads as empty rather than stalling the start.
    int fd = ::open(disk::resolveFileName(lastFileMemoryName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const std::string text = readBounded(fd);
    ::close(fd);
    LastFileMemory memory = parseLastFileMemory(boundedLines(text));
    league.leagueFileName = memory.leagueFileName;
    league.presenceWeight = memory.presenceWeight;
    league.averageMode = memory.averageMode;
    return true;
}

bool writeLastFileMemory(std::string_view name, int& errorNumber) {
    std::string text = lastFileMemoryText(name, league.presenceWeight, league.averageMode);
    return fileio::replaceFile(disk::resolveFileName(lastFileMemoryName), {iovec{text.data(), text.size()}},
                               errorNumber);
}
