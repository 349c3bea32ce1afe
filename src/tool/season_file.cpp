// Reading a league file whole and writing it through a temporary file renamed over the target.
#include "tool/season_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "league/league.h"
#include "league/league_file.h"

bool readWholeFile(const std::string& path, std::vector<unsigned char>& bytes, Problems& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.add(path, std::string("cannot be opened: ") + std::strerror(errno));
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        problems.add(path, "cannot be read");
        return false;
    }
    return true;
}

namespace {

std::string versionText(int version) {
    return std::to_string(versionMajor(version)) + "." + std::to_string(versionMinor(version));
}

}  // namespace

bool loadSeason(const std::string& path, Problems& problems, bool currentOnly, SeasonFileFacts* facts) {
    std::vector<unsigned char> bytes;
    if (!readWholeFile(path, bytes, problems)) return false;
    if (bytes.size() >= leagueHeaderBytes && currentOnly) {
        int version =
            headerVersion(std::span<const unsigned char, leagueHeaderBytes>(bytes.data(), leagueHeaderBytes));
        if (version < leagueFileVersion) {
            problems.add(path, "is an old version (" + versionText(version) +
                                   "); convert it first with: vividav-league convert " + path);
            return false;
        }
    }
    int version = 0;
    LoadOutcome outcome = decodeLeague(bytes, league, version);
    switch (outcome.status) {
        case LoadStatus::loaded:
            break;
        case LoadStatus::noHeader:
            problems.add(path, "is no league file: shorter than its 32-byte header");
            return false;
        case LoadStatus::newerVersion:
            problems.add(path, "is of version " + versionText(version) +
                                   ", newer than 1.4, which this program writes");
            return false;
        case LoadStatus::shortMatchdays:
            problems.add(path,
                         "ends inside its matchday records (" + std::to_string(bytes.size()) + " bytes)");
            return false;
        case LoadStatus::playerReadError:
        case LoadStatus::squadTooLarge:
            problems.add(path, "holds more players than fit in memory");
            return false;
    }
    if (facts != nullptr) {
        facts->version = version;
        facts->size = bytes.size();
        facts->signature.assign(reinterpret_cast<const char*>(bytes.data()) + 2, leagueHeaderBytes - 2);
    }
    return true;
}

bool writeFileSafely(const std::string& path, const void* bytes, std::size_t size, std::string& error) {
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = std::string("no temporary file beside it: ") + std::strerror(errno);
        return false;
    }
    // The new file gets the old one's permissions, or those a new file gets.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool good = ::fchmod(fd, mode) == 0;
    const auto* next = static_cast<const unsigned char*>(bytes);
    std::size_t left = size;
    while (good && left > 0) {
        ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            good = false;
            break;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    if (good && ::fsync(fd) != 0) good = false;
    if (::close(fd) != 0) good = false;
    if (good && ::rename(pattern.c_str(), path.c_str()) != 0) good = false;
    if (!good) {
        error = std::string("cannot be written: ") + std::strerror(errno);
        ::unlink(pattern.c_str());
    }
    return good;
}

bool saveSeason(const std::string& path, Problems& problems, const std::string* signature) {
    std::vector<unsigned char> bytes = encodeLeague(league);
    if (signature != nullptr && signature->size() == leagueHeaderBytes - 2)
        std::memcpy(bytes.data() + 2, signature->data(), signature->size());
    std::string error;
    if (!writeFileSafely(path, bytes.data(), bytes.size(), error)) {
        problems.add(path, error);
        return false;
    }
    return true;
}
