// The league file format as functions of bytes: the header and its version, the layout of every
// version, the reading of a file's records into a league (versions 257 to 259 converted on the way),
// and the version-260 image of a league. Nothing here opens a file or asks the user anything; the
// bytes come from a source the caller provides, and what went wrong comes back as an outcome.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/model/league.h"

constexpr std::int16_t leagueFileVersion = 260;
constexpr std::string_view leagueFileSignature = "Tavu software QUADRIVELLO 1.1b";
constexpr std::size_t leagueHeaderBytes = 32;

struct LeagueFileHeader {
    std::int16_t version;
    char signature[30];
};

// Where a file's bytes come from: the program reads a file descriptor, tests and the season command
// read memory. readInto fills the pieces in order until they are full, the bytes end or a read fails.
struct ByteSource {
    struct Result {
        std::size_t bytes = 0;  // placed from the start of the first piece
        int error = 0;          // the error number when reading stopped on an error, 0 at the end
    };
    virtual ~ByteSource() = default;
    // How many bytes the source holds from its start (the file's length).
    virtual std::uint64_t size() const = 0;
    virtual Result readInto(const std::vector<std::span<unsigned char>>& pieces) = 0;
    // A source whose bytes stand in private writable pages of the file may lend the `count` records
    // from byte offset on as the storage of squad, which then holds those pages; the others return
    // false, and the records are read into storage of the squad's own.
    virtual bool lendRecords(std::uint64_t /*offset*/, std::size_t /*count*/, Squad& /*squad*/) {
        return false;
    }
};

// A source over bytes in memory.
class MemorySource : public ByteSource {
  public:
    explicit MemorySource(std::span<const unsigned char> bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    Result readInto(const std::vector<std::span<unsigned char>>& pieces) override;

  private:
    std::span<const unsigned char> bytes_;
    std::size_t offset_ = 0;
};

// The version in a header's first two bytes, little-endian and signed.
int headerVersion(std::span<const unsigned char, leagueHeaderBytes> header);
// The version as the user reads it: version / 256 rounded half-even, and version AND 255 (260 is 1.4).
int versionMajor(int version);
int versionMinor(int version);

// What a version stores: how many matchday records and the bytes of each, the bytes of a player.
struct DiskLayout {
    int matchdays;
    std::size_t matchdayBytes;
    std::size_t playerBytes;
};
DiskLayout layoutOf(int version);

enum class LoadStatus {
    loaded,
    noHeader,         // fewer than 32 bytes: the file cannot be opened as a league
    newerVersion,     // a version above 260
    shortMatchdays,   // the file ends, or a read fails, inside the matchday records
    playerReadError,  // a read failed inside the player records; the players read before it are kept
    squadTooLarge,    // the squad the file's length announces cannot be held in memory
};

struct LoadOutcome {
    LoadStatus status = LoadStatus::loaded;
    int errorNumber = 0;  // with playerReadError
};

// Reads the header from source; noHeader when it is short. version is set when it is not.
LoadOutcome readLeagueHeader(ByteSource& source, int& version);

// Reads the records that follow the header of a file of the given version (at most 260) into target,
// as a load does: the matchday records read whole replace the matchdays from 1 (an old version's 30,
// its matchdays 31 to 40 emptied, only once all 30 are read); then the squad is replaced by the player
// records that follow (record 0 of target's squad stays), a record counting once 2 of its bytes are
// there. On shortMatchdays the squad is kept; on squadTooLarge nothing is changed. A version-260
// squad takes the source's pages when it lends them; otherwise the new squad is read into the old
// one's storage when that has room, so that a reload needs no fresh memory.
LoadOutcome readLeagueBody(ByteSource& source, int version, League& target);

// Header and body of a whole file in memory, every version up to 260 converted without asking.
LoadOutcome decodeLeague(std::span<const unsigned char> file, League& target, int& version);

// The header of a version-260 file: the version, then the signature, the rest 0.
std::array<unsigned char, leagueHeaderBytes> currentLeagueHeader();
// The version-260 image of source after header: matchdays 1..40 and players 1..n, as pieces that point
// into source (no copy), in file order.
std::vector<std::span<const unsigned char>> leagueRecordPieces(const League& source);
// The whole version-260 file of source.
std::vector<unsigned char> encodeLeague(const League& source);

// Appends the default extension ".QDL" when name holds no ".".
void completeLeagueFileName(std::string& name);
