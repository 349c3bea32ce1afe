// The last-file memory on disk: "Files.dat" in the season's folder, read once at start and rewritten
// by load, save and exit.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "file/fileio.h"
#include "file/leaguefile.h"
#include "league/last_file_text.h"
#include "league/league.h"
#include "platform/files.h"

bool readLastFileMemory() {
    // Not blocking, so that a pipe of that name reads as empty rather than stalling the start.
    int fd = ::open(platform::resolveFileName(lastFileMemoryName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    LastFileMemory memory = parseLastFileMemory(text);
    league.leagueFileName = memory.leagueFileName;
    league.presenceWeight = memory.presenceWeight;
    league.averageMode = memory.averageMode;
    return true;
}

bool writeLastFileMemory(std::string_view name, int& errorNumber) {
    std::string text = lastFileMemoryText(name, league.presenceWeight, league.averageMode);
    return fileio::replaceFile(platform::resolveFileName(lastFileMemoryName),
                               {iovec{text.data(), text.size()}}, errorNumber);
}
