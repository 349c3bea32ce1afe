// Loading a league file of any version: version 260 read straight into the records, versions 259,
// 258 and 257 and below converted after the user agrees. Each failure is reported here and leaves
// the league as the failure table says: a failed matchday read keeps the matchdays read so far and
// the old squad, a failed player read keeps every record read so far.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "file/file_texts.h"
#include "file/fileio.h"
#include "file/leaguefile.h"
#include "league/league.h"
#include "platform/files.h"
#include "win10/win10.h"

namespace {

constexpr std::size_t headerBytes = 32;

// What a version stores on disk: how many matchday records and the bytes of each, the bytes of a player.
struct DiskLayout {
    int matchdays;
    std::size_t matchdayBytes;
    std::size_t playerBytes;
};

DiskLayout layoutOf(int version) {
    if (version >= 260) return {40, sizeof(MatchdayRecord), sizeof(PlayerRecord)};
    if (version == 259) return {30, 429, 147};
    if (version == 258) return {30, 415, 147};
    return {30, 375, 147};
}

// Players are appended while at least 2 unread bytes remain; a record that failed to read is not.
std::size_t playersIn(std::size_t bytes, std::size_t playerBytes, bool readFailed) {
    std::size_t whole = bytes / playerBytes;
    return readFailed || bytes % playerBytes < 2 ? whole : whole + 1;
}

std::size_t fileSize(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size < 0) return 0;
    return static_cast<std::size_t>(status.st_size);
}

std::size_t bytesAfter(std::size_t size, std::size_t offset) {
    return size > offset ? size - offset : 0;
}

void reportPlayerReadError(int error) {
    showMessage(40, 12, filetexts::loadError() + signedText(error));
}

// The squad replaced by players read into fresh storage; the old squad's record 0 stays record 0.
void adoptSquad(std::vector<PlayerRecord>& squad) {
    squad[0] = league.squad[0];
    league.squad.swap(squad);
}

// Version 260: the matchday records and the player records are read, in one read, straight into a
// matchday image and the storage of the new squad, which the file's length sizes in advance.
void loadCurrentVersion(int fd) {
    constexpr std::size_t matchdayBytes = matchdayCount * sizeof(MatchdayRecord);
    std::array<MatchdayRecord, matchdayCount> matchdays;  // only whole records read are used
    std::size_t expected =
        playersIn(bytesAfter(fileSize(fd), headerBytes + matchdayBytes), sizeof(PlayerRecord), false);
    std::vector<PlayerRecord> squad(expected + 1, PlayerRecord{});
    std::vector<iovec> pieces{{matchdays.data(), matchdayBytes}};
    if (expected > 0) pieces.push_back({&squad[1], expected * sizeof(PlayerRecord)});
    fileio::ReadResult got = fileio::readInto(fd, pieces);
    ::close(fd);

    std::size_t whole = std::min<std::size_t>(got.bytes / sizeof(MatchdayRecord), matchdayCount);
    std::copy_n(matchdays.begin(), whole, league.matchdays.begin() + 1);
    if (got.bytes < matchdayBytes) {
        showMessage(40, 12, filetexts::loadError());
        return;
    }
    std::size_t players = playersIn(got.bytes - matchdayBytes, sizeof(PlayerRecord), got.error != 0);
    if (players != expected) squad.resize(players + 1);
    adoptSquad(squad);
    if (got.error != 0) reportPlayerReadError(got.error);
}

// One matchday record of an old version completed to the current layout.
MatchdayRecord convertMatchday(const unsigned char* disk, int version) {
    MatchdayRecord record{};
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    std::size_t kept = layoutOf(version).matchdayBytes;
    if (version < 258) {
        kept = offsetof(MatchdayRecord, lineup) + 17 * lineupSlotWidth;  // up to lineup slot 16
        std::memset(record.lineup[17], ' ', 2 * lineupSlotWidth);
        std::memcpy(record.formation, disk + kept, sizeof record.formation);
    }
    std::memcpy(bytes, disk, kept);
    if (version < 259) std::memcpy(record.matchDate, "  -  -    ", sizeof record.matchDate);
    return record;
}

// Versions below 260: the whole file read in one read, then 30 matchdays and short player records.
void loadOldVersion(int fd, int version) {
    DiskLayout layout = layoutOf(version);
    std::vector<unsigned char> body(bytesAfter(fileSize(fd), headerBytes));
    fileio::ReadResult got = fileio::readInto(fd, {iovec{body.data(), body.size()}});
    ::close(fd);

    std::size_t matchdayBytes = layout.matchdays * layout.matchdayBytes;
    for (int k = 1; k <= layout.matchdays; ++k) {
        if (k * layout.matchdayBytes > got.bytes) {
            showMessage(40, 12, filetexts::loadError());
            return;
        }
        league.matchdays[k] = convertMatchday(body.data() + (k - 1) * layout.matchdayBytes, version);
    }
    std::fill(league.matchdays.begin() + layout.matchdays + 1, league.matchdays.end(), MatchdayRecord{});

    std::size_t left = got.bytes - matchdayBytes;
    std::size_t players = playersIn(left, layout.playerBytes, got.error != 0);
    std::vector<PlayerRecord> squad(players + 1, PlayerRecord{});
    for (std::size_t p = 0; p < players; ++p) {
        std::size_t offset = p * layout.playerBytes;
        std::memcpy(&squad[p + 1], body.data() + matchdayBytes + offset,
                    std::min(layout.playerBytes, left - offset));
    }
    adoptSquad(squad);
    if (got.error != 0) reportPlayerReadError(got.error);
}

bool askToConvert(int version) {
    std::string question =
        filetexts::oldVersionQuestion(signedText(versionMajor(version)), signedText(versionMinor(version)));
    return askYesNo(question, 40, 12) == 1;
}

}  // namespace

void loadLeagueFile(std::string& name) {
    if (name.empty()) return;
    completeLeagueFileName(name);
    std::string path = platform::resolveFileName(name);
    // Not blocking, so that a pipe of that name ends the load rather than stalling it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    unsigned char header[headerBytes];
    if (fd < 0 || fileio::readInto(fd, {iovec{header, headerBytes}}).bytes < headerBytes) {
        if (fd >= 0) ::close(fd);
        showMessage(40, 12, filetexts::cannotOpen());
        return;
    }
    int version = static_cast<std::int16_t>(header[0] | (header[1] << 8));
    if (version > leagueFileVersion) {
        ::close(fd);
        showMessage(40, 12, filetexts::loadError());
        return;
    }
    if (version < leagueFileVersion && !askToConvert(version)) {
        ::close(fd);
        return;
    }
    if (version == leagueFileVersion)
        loadCurrentVersion(fd);
    else
        loadOldVersion(fd, version);
}
