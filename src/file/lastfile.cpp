// The last-file memory on disk: "Files.dat" in the season's folder, read once at start (no further than
// three lines at their limit) and rewritten by load, save and exit.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "disk/fileio.h"
#include "disk/files.h"
#include "file/leaguefile.h"
#include "league/format/last_file_text.h"
#include "league/model/league.h"

namespace file {

namespace {

// At most what three lines of the limit and their ends can take, so that an endless file (a link to
// /dev/zero, say) is read only that far.
std::string readBounded(int fd) {
    std::string text(lastFileLines * (lastFileLineLimit + 2), '\0');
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

}  // namespace

bool readLastFileMemory() {
    // Not blocking, so that a pipe of that name reads as empty rather than stalling the start.
    int fd = ::open(disk::resolveFileName(lastFileMemoryName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const std::string text = readBounded(fd);
    ::close(fd);
    LastFileMemory memory = parseLastFileMemory(text);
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

}  // namespace file
