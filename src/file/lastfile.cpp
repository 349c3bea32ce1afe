// The last-file memory "Files.dat": three lines ended by CR LF holding the league file name,
// presenceWeight and averageMode, read once at start and rewritten by load, save and exit.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <sstream>

#include "file/fileio.h"
#include "file/leaguefile.h"
#include "league/league.h"
#include "league/numbers.h"
#include "platform/files.h"

namespace {

constexpr const char* lastFileName = "Files.dat";

// The next line without its line end; a missing line reads as empty.
std::string nextLine(std::istream& in) {
    std::string line;
    if (!std::getline(in, line)) return {};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// A value rounded to an integer; 0 when it does not fit 16 bits, as no setting can hold it.
std::int16_t settingValue(double value) {
    double rounded = roundHalfEven(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) return 0;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace

bool readLastFileMemory() {
    // Not blocking, so that a pipe of that name reads as empty rather than stalling the start.
    int fd = ::open(platform::resolveFileName(lastFileName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
    std::istringstream in(text);
    league.leagueFileName = nextLine(in);
    double weight = readNumber(nextLine(in));
    league.presenceWeight = weight > 100 ? 0 : settingValue(weight);
    league.averageMode = settingValue(readNumber(nextLine(in)));
    return true;
}

bool writeLastFileMemory(std::string_view name, int& errorNumber) {
    std::string text = std::string(name) + "\r\n" + signedText(league.presenceWeight) + "\r\n" +
                       signedText(league.averageMode) + " \r\n";
    return fileio::replaceFile(platform::resolveFileName(lastFileName), {iovec{text.data(), text.size()}},
                               errorNumber);
}
