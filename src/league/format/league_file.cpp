// Reading league files of every version into a league, and the version-260 image of one.
#include "league/format/league_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Players are appended while at least 2 unread bytes remain; a record that failed to read is not.
std::size_t playersIn(std::uint64_t bytes, std::size_t playerBytes, bool readFailed) {
    std::uint64_t whole = bytes / playerBytes;
    bool partialCounts = !readFailed && bytes % playerBytes >= 2;
    return static_cast<std::size_t>(partialCounts ? whole + 1 : whole);
}

std::uint64_t bytesAfter(std::uint64_t size, std::uint64_t offset) {
    return size > offset ? size - offset : 0;
}

std::span<unsigned char> bytesOf(void* data, std::size_t size) {
    return {static_cast<unsigned char*>(data), size};
}

// Storage larger than the machine's memory is refused before it is asked for: an allocator that
// promises it would fail only later, while the storage is filled.
bool fitsInMemory(std::uint64_t bytes) {
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return true;  // unknown: the allocation itself decides
    return bytes / static_cast<std::uint64_t>(pageSize) < static_cast<std::uint64_t>(pages);
}

// Asks for transparent huge pages on a large block before it is first touched: the zero fill and the
// read then fault in 2 MB at a time instead of 4 kB, which for a squad of a million players is most
// of the load's time. Only advice: where the system declines, nothing changes.
void adviseHugePages(void* start, std::size_t bytes) {
    constexpr std::size_t worthIt = 4 << 20;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (bytes < worthIt || pageSize <= 0) return;
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto first = (reinterpret_cast<std::uintptr_t>(start) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes) / page * page;
    // The whole pages inside the buffer, found from its address as a number.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

// Whether a squad of players records (and record 0) may be asked for at all.
bool squadCanBeHeld(std::uint64_t players) {
    return players < std::vector<PlayerRecord>().max_size() &&
           fitsInMemory((players + 1) * sizeof(PlayerRecord));
}

// Makes target's squad hold players + 1 records, record 0 kept, for a load that replaces the squad.
// The old squad's own storage is used when it has room: a reload then reads into memory that is
// already the process's, where fresh storage would cost the kernel's zeroing and faulting of every
// page while the old squad is still held. False, with the squad as it was, when storage cannot be
// had. The records 1..players hold whatever was there until the load overwrites them. Storage in a
// file's pages is not reused: every page written there would be copied all the same.
bool makeRoom(League& target, std::uint64_t players) {
    if (!squadCanBeHeld(players)) return false;
    const auto records = static_cast<std::size_t>(players) + 1;
    try {
        if (records <= target.squad.capacity() && !inLentPages(target.squad)) {
            target.squad.resize(records);
            return true;
        }
        Squad fresh;
        fresh.reserve(records);
        adviseHugePages(fresh.data(), fresh.capacity() * sizeof(PlayerRecord));
        fresh.resize(records);
        fresh[0] = target.squad[0];
        target.squad.swap(fresh);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

// The squad cut to the records a read placed from record 1 on: a last record of which only part
// arrived keeps its bytes and has the rest 0.
void keepPlayersRead(League& target, std::size_t bytes, bool readFailed) {
    const std::size_t players = playersIn(bytes, sizeof(PlayerRecord), readFailed);
    const std::size_t partial = bytes % sizeof(PlayerRecord);
    if (players > bytes / sizeof(PlayerRecord))
        std::memset(reinterpret_cast<unsigned char*>(&target.squad[players]) + partial, 0,
                    sizeof(PlayerRecord) - partial);
    target.squad.resize(players + 1);
}

// The squad as the source's own pages, when it lends them: record 0 stands just before the first
// player record, inside the matchdays' bytes, and takes the old squad's record 0. A last record
// that the file ends inside reads 0 past its end, as the pages past a file's end do.
bool lendSquad(ByteSource& source, std::uint64_t players, League& target) {
    constexpr std::uint64_t firstPlayer = leagueHeaderBytes + matchdayCount * sizeof(MatchdayRecord);
    const auto records = static_cast<std::size_t>(players) + 1;
    Squad lent;
    if (!source.lendRecords(firstPlayer - sizeof(PlayerRecord), records, lent)) return false;
    lent[0] = target.squad[0];
    target.squad.swap(lent);
    return true;
}

LoadOutcome outcomeOfPlayers(const ByteSource::Result& got) {
    if (got.error != 0) return {LoadStatus::playerReadError, got.error};
    return {};
}

// Version 260: the matchday records are read first, into an image of their own; only once all 40
// are there is the squad given up, and the player records, which the file's length counts in
// advance, are read straight into its storage.
LoadOutcome readCurrentVersion(ByteSource& source, League& target) {
    constexpr std::size_t matchdayBytes = matchdayCount * sizeof(MatchdayRecord);
    std::array<MatchdayRecord, matchdayCount> matchdays;  // only whole records read are used
    std::uint64_t expected =
        playersIn(bytesAfter(source.size(), leagueHeaderBytes + matchdayBytes), sizeof(PlayerRecord), false);
    if (!squadCanBeHeld(expected)) return {LoadStatus::squadTooLarge, 0};
    ByteSource::Result got = source.readInto({bytesOf(matchdays.data(), matchdayBytes)});
    if (got.bytes < matchdayBytes) {
        std::copy_n(matchdays.begin(), got.bytes / sizeof(MatchdayRecord), target.matchdays.begin() + 1);
        return {LoadStatus::shortMatchdays, got.error};
    }
    if (lendSquad(source, expected, target)) {
        std::copy(matchdays.begin(), matchdays.end(), target.matchdays.begin() + 1);
        return {};
    }
    if (!makeRoom(target, expected)) return {LoadStatus::squadTooLarge, 0};
    std::copy(matchdays.begin(), matchdays.end(), target.matchdays.begin() + 1);
    ByteSource::Result players;
    if (expected > 0)
        players = source.readInto(
            {bytesOf(&target.squad[1], static_cast<std::size_t>(expected) * sizeof(PlayerRecord))});
    keepPlayersRead(target, players.bytes, players.error != 0);
    return outcomeOfPlayers(players);
}

// One matchday record of an old version completed to the current layout.
MatchdayRecord convertMatchday(const unsigned char* disk, int version) {
    MatchdayRecord record{};
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    std::size_t kept = layoutOf(version).matchdayBytes;
    if (version < 258) {
        kept = offsetof(MatchdayRecord, lineup) + std::size_t{17} * lineupSlotWidth;  // up to lineup slot 16
        std::memset(record.lineup[17], ' ', std::size_t{2} * lineupSlotWidth);
        std::memcpy(record.formation, disk + kept, sizeof record.formation);
    }
    std::memcpy(bytes, disk, kept);
    if (version < 259) std::memcpy(record.matchDate, "  -  -    ", sizeof record.matchDate);
    return record;
}

// Versions below 260: the whole rest read in one request, then 30 matchdays and short player records.
LoadOutcome readOldVersion(ByteSource& source, int version, League& target) {
    DiskLayout layout = layoutOf(version);
    std::uint64_t rest = bytesAfter(source.size(), leagueHeaderBytes);
    std::vector<unsigned char> body;
    if (!fitsInMemory(rest)) return {LoadStatus::squadTooLarge, 0};
    try {
        body.resize(static_cast<std::size_t>(rest));
    } catch (const std::exception&) {  // bad_alloc, or a length no vector can have
        return {LoadStatus::squadTooLarge, 0};
    }
    ByteSource::Result got = source.readInto({std::span<unsigned char>(body)});

    std::size_t matchdayBytes = layout.matchdays * layout.matchdayBytes;
    for (int k = 1; k <= layout.matchdays; ++k) {
        if (k * layout.matchdayBytes > got.bytes) return {LoadStatus::shortMatchdays, got.error};
        target.matchdays[k] = convertMatchday(body.data() + (k - 1) * layout.matchdayBytes, version);
    }
    std::fill(target.matchdays.begin() + layout.matchdays + 1, target.matchdays.end(), MatchdayRecord{});

    std::size_t left = got.bytes - matchdayBytes;
    std::size_t players = playersIn(left, layout.playerBytes, got.error != 0);
    if (!makeRoom(target, players)) return {LoadStatus::squadTooLarge, 0};
    for (std::size_t p = 0; p < players; ++p) {
        std::size_t offset = p * layout.playerBytes;
        target.squad[p + 1] = PlayerRecord{};  // the bytes an old record lacks are 0
        std::memcpy(&target.squad[p + 1], body.data() + matchdayBytes + offset,
                    std::min(layout.playerBytes, left - offset));
    }
    return outcomeOfPlayers(got);
}

}  // namespace

ByteSource::Result MemorySource::readInto(const std::vector<std::span<unsigned char>>& pieces) {
    Result result;
    for (std::span<unsigned char> piece : pieces) {
        std::size_t copied = std::min(piece.size(), bytes_.size() - offset_);
        if (copied > 0) std::memcpy(piece.data(), bytes_.data() + offset_, copied);  // never from null
        offset_ += copied;
        result.bytes += copied;
        if (copied < piece.size()) break;
    }
    return result;
}

int headerVersion(std::span<const unsigned char, leagueHeaderBytes> header) {
    return static_cast<std::int16_t>(header[0] | (header[1] << 8));
}

int versionMajor(int version) {
    // Halves go to the even neighbour: 384 (1.5) is major 2, 128 (0.5) is major 0.
    return static_cast<int>(std::nearbyint(version / 256.0));
}

int versionMinor(int version) {
    return version & 255;
}

DiskLayout layoutOf(int version) {
    if (version >= 260) return {40, sizeof(MatchdayRecord), sizeof(PlayerRecord)};
    if (version == 259) return {30, 429, 147};
    if (version == 258) return {30, 415, 147};
    return {30, 375, 147};
}

LoadOutcome readLeagueHeader(ByteSource& source, int& version) {
    std::array<unsigned char, leagueHeaderBytes> header{};
    if (source.readInto({std::span<unsigned char>(header)}).bytes < leagueHeaderBytes)
        return {LoadStatus::noHeader, 0};
    version = headerVersion(header);
    return {};
}

LoadOutcome readLeagueBody(ByteSource& source, int version, League& target) {
    if (version > leagueFileVersion) return {LoadStatus::newerVersion, 0};
    if (version == leagueFileVersion) return readCurrentVersion(source, target);
    return readOldVersion(source, version, target);
}

LoadOutcome decodeLeague(std::span<const unsigned char> file, League& target, int& version) {
    MemorySource source(file);
    LoadOutcome header = readLeagueHeader(source, version);
    if (header.status != LoadStatus::loaded) return header;
    return readLeagueBody(source, version, target);
}

std::array<unsigned char, leagueHeaderBytes> currentLeagueHeader() {
    std::array<unsigned char, leagueHeaderBytes> header{};
    header[0] = static_cast<unsigned char>(leagueFileVersion & 0xFF);
    header[1] = static_cast<unsigned char>(leagueFileVersion >> 8);
    std::memcpy(header.data() + 2, leagueFileSignature.data(), leagueFileSignature.size());
    return header;
}

std::vector<std::span<const unsigned char>> leagueRecordPieces(const League& source) {
    const auto* matchdays = reinterpret_cast<const unsigned char*>(&source.matchdays[1]);
    std::vector<std::span<const unsigned char>> pieces{{matchdays, matchdayCount * sizeof(MatchdayRecord)}};
    std::size_t players = source.squad.size() - 1;
    if (players > 0)
        pieces.push_back(
            {reinterpret_cast<const unsigned char*>(&source.squad[1]), players * sizeof(PlayerRecord)});
    return pieces;
}

std::vector<unsigned char> encodeLeague(const League& source) {
    std::array<unsigned char, leagueHeaderBytes> header = currentLeagueHeader();
    std::vector<unsigned char> file(header.begin(), header.end());
    for (std::span<const unsigned char> piece : leagueRecordPieces(source))
        file.insert(file.end(), piece.begin(), piece.end());
    return file;
}

void completeLeagueFileName(std::string& name) {
    if (name.find('.') == std::string::npos) name += ".QDL";
}
