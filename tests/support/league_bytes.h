// League files of every version built byte by byte from the disk layouts, and the records that
// loading them must give, derived from the same layouts: never from the code under test.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

using Bytes = std::vector<unsigned char>;

// Byte builders.
void appendLe16(Bytes& bytes, int value);
void appendText(Bytes& bytes, std::string_view text, std::size_t width);  // blank-padded
void append(Bytes& bytes, const Bytes& more);
// count bytes that differ from record to record and from offset to offset, none of them 0.
Bytes patternBytes(std::size_t count, int seed);
// The 32-byte header: version, then the 30-character signature.
Bytes headerBytes(int version);

template <typename Record>
Bytes bytesOf(const Record& record) {
    const auto* first = reinterpret_cast<const unsigned char*>(&record);
    return Bytes(first, first + sizeof(Record));
}

// What a version stores: matchday records and their bytes, bytes of a player record.
struct DiskSizes {
    int matchdays;
    std::size_t matchdayBytes;
    std::size_t playerBytes;
};
DiskSizes diskSizesOf(int version);

// Matchday record k of a file of version: patterned bytes; record 1 also carries readable fields.
Bytes diskMatchday(int version, int k);
// Player record p: patterned bytes with a name, a capped flag, a number and a role in front.
Bytes diskPlayer(int version, int p);
// A whole file: header, the matchdays of its version and players 1..players.
Bytes leagueFileBytes(int version, int players);

// The 429-byte record an old disk record becomes, and the 203-byte player record.
Bytes convertedMatchday(const Bytes& disk, int version);
Bytes convertedPlayer(const Bytes& disk);
