// The league file format on bytes alone: every version decoded into a league, the length rules and
// each failure with what it leaves, and the version-260 image of a league.
#include "league/format/league_file.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <limits>

#include "league/model/league.h"
#include "support/league_bytes.h"

namespace {

// A league whose every stored byte is marked, so that what a decode replaces or keeps shows.
League markedLeague(int players) {
    League marked;
    for (int k = 0; k <= matchdayCount; ++k) {
        Bytes bytes = patternBytes(sizeof(MatchdayRecord), 500 + k);
        std::memcpy(&marked.matchdays[k], bytes.data(), bytes.size());
    }
    marked.squad.assign(players + 1, PlayerRecord{});
    for (int p = 0; p <= players; ++p) {
        Bytes bytes = patternBytes(sizeof(PlayerRecord), 700 + p);
        std::memcpy(&marked.squad[p], bytes.data(), bytes.size());
    }
    return marked;
}

Bytes image(const League& of) {
    Bytes bytes;
    for (const MatchdayRecord& record : of.matchdays) append(bytes, bytesOf(record));
    for (const PlayerRecord& record : of.squad) append(bytes, bytesOf(record));
    return bytes;
}

LoadOutcome decode(const Bytes& file, League& target) {
    int version = 0;
    return decodeLeague(file, target, version);
}

TEST(LeagueFileFormat, EveryVersionDecodesToTheCurrentRecords) {
    for (int version : {260, 259, 258, 257, 3}) {
        SCOPED_TRACE(version);
        League decoded = markedLeague(5);
        const Bytes recordZero = bytesOf(decoded.squad[0]);
        int read = 0;
        ASSERT_EQ(decodeLeague(leagueFileBytes(version, 3), decoded, read).status, LoadStatus::loaded);
        EXPECT_EQ(read, version);
        const int stored = diskSizesOf(version).matchdays;
        for (int k = 1; k <= matchdayCount; ++k) {
            Bytes expected = k <= stored ? convertedMatchday(diskMatchday(version, k), version)
                                         : bytesOf(MatchdayRecord{});
            EXPECT_EQ(bytesOf(decoded.matchdays[k]), expected) << "matchday " << k;
        }
        ASSERT_EQ(decoded.squad.size(), 4u);
        EXPECT_EQ(bytesOf(decoded.squad[0]), recordZero);
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(bytesOf(decoded.squad[p]), convertedPlayer(diskPlayer(version, p))) << "player " << p;
    }
}

TEST(LeagueFileFormat, LengthRulesAndFailures) {
    const std::size_t matchdaysEnd = 32 + 40 * 429;
    struct Case {
        const char* what;
        std::size_t bytes;  // of a version-260 file of 2 players, cut to this length
        LoadStatus status;
        int players;            // in the squad afterwards; -1 the old squad kept
        int matchdaysReplaced;  // from matchday 1
    };
    const Case cases[] = {
        {"whole", matchdaysEnd + std::size_t{2} * 203, LoadStatus::loaded, 2, 40},
        {"one byte of a player", matchdaysEnd + 203 + 1, LoadStatus::loaded, 1, 40},
        {"two bytes of a player", matchdaysEnd + 203 + 2, LoadStatus::loaded, 2, 40},
        {"no players", matchdaysEnd, LoadStatus::loaded, 0, 40},
        {"inside matchday 3", 32 + 2 * 429 + 100, LoadStatus::shortMatchdays, -1, 2},
        {"header only", 32, LoadStatus::shortMatchdays, -1, 0},
        {"short header", 31, LoadStatus::noHeader, -1, 0},
        {"empty", 0, LoadStatus::noHeader, -1, 0},
    };
    const Bytes whole = leagueFileBytes(260, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        League decoded = markedLeague(4);
        const League before = decoded;
        Bytes file(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.bytes));
        EXPECT_EQ(decode(file, decoded).status, c.status);
        for (int k = 1; k <= matchdayCount; ++k) {
            Bytes expected = k <= c.matchdaysReplaced ? diskMatchday(260, k) : bytesOf(before.matchdays[k]);
            EXPECT_EQ(bytesOf(decoded.matchdays[k]), expected) << "matchday " << k;
        }
        if (c.players < 0) {
            ASSERT_EQ(decoded.squad.size(), before.squad.size());
            for (std::size_t p = 0; p < before.squad.size(); ++p)
                EXPECT_EQ(bytesOf(decoded.squad[p]), bytesOf(before.squad[p])) << "player " << p;
            continue;
        }
        ASSERT_EQ(decoded.squad.size(), static_cast<std::size_t>(c.players) + 1);
        EXPECT_EQ(bytesOf(decoded.squad[0]), bytesOf(before.squad[0]));
        if (c.players == 2) {
            Bytes last = diskPlayer(260, 2);
            last.resize(c.bytes - matchdaysEnd - 203);
            last.resize(203, 0);
            EXPECT_EQ(bytesOf(decoded.squad[2]), last);
        }
    }
}

// A reload reads the new squad into the storage of the one it replaces whenever that has room, and a
// later load that fails in the matchdays still finds that squad whole.
TEST(LeagueFileFormat, AReloadReadsIntoTheOldSquadsStorage) {
    League decoded = markedLeague(5);
    const PlayerRecord* storage = decoded.squad.data();
    for (int players : {5, 3, 4}) {
        SCOPED_TRACE(players);
        ASSERT_EQ(decode(leagueFileBytes(260, players), decoded).status, LoadStatus::loaded);
        EXPECT_EQ(decoded.squad.data(), storage);
        ASSERT_EQ(decoded.squad.size(), static_cast<std::size_t>(players) + 1);
        for (int p = 1; p <= players; ++p) EXPECT_EQ(bytesOf(decoded.squad[p]), diskPlayer(260, p)) << p;
    }
    const Bytes before = image(decoded);
    Bytes cut = leagueFileBytes(260, 5);
    cut.resize(32 + 39 * 429);
    EXPECT_EQ(decode(cut, decoded).status, LoadStatus::shortMatchdays);
    Bytes squadImage;
    for (const PlayerRecord& record : decoded.squad) append(squadImage, bytesOf(record));
    EXPECT_EQ(squadImage, Bytes(before.end() - std::ptrdiff_t{5} * 203, before.end()));
}

TEST(LeagueFileFormat, ANewerVersionOrASquadTooLargeToHoldChangesNothing) {
    Bytes newer = leagueFileBytes(260, 1);
    newer[0] = 261 & 0xFF;
    League decoded = markedLeague(3);
    const Bytes before = image(decoded);
    EXPECT_EQ(decode(newer, decoded).status, LoadStatus::newerVersion);
    EXPECT_EQ(image(decoded), before);

    // A source that announces more bytes than any squad can hold, as a sparse file would.
    struct HugeSource : MemorySource {
        using MemorySource::MemorySource;
        std::uint64_t size() const override { return std::uint64_t{1} << 62; }
    };
    for (int version : {260, 259}) {
        SCOPED_TRACE(version);
        Bytes header = headerBytes(version);
        HugeSource source(header);
        int read = 0;
        ASSERT_EQ(readLeagueHeader(source, read).status, LoadStatus::loaded);
        EXPECT_EQ(readLeagueBody(source, read, decoded).status, LoadStatus::squadTooLarge);
        EXPECT_EQ(image(decoded), before);
    }
}

TEST(LeagueFileFormat, EncodingGivesBackTheVersion260FileByteForByte) {
    for (int players : {0, 1, 7}) {
        const Bytes file = leagueFileBytes(260, players);
        League decoded;
        ASSERT_EQ(decode(file, decoded).status, LoadStatus::loaded);
        EXPECT_EQ(encodeLeague(decoded), file) << players << " players";
    }
    const auto header = currentLeagueHeader();
    EXPECT_EQ(Bytes(header.begin(), header.end()), headerBytes(260));
}

TEST(LeagueFileFormat, VersionAsTheUserReadsItAndTheDefaultExtension) {
    struct Case {
        int version, major, minor;
    };
    for (Case c :
         {Case{260, 1, 4}, Case{259, 1, 3}, Case{384, 2, 128}, Case{128, 0, 128}, Case{-1, 0, 255}}) {
        EXPECT_EQ(versionMajor(c.version), c.major) << c.version;
        EXPECT_EQ(versionMinor(c.version), c.minor) << c.version;
    }
    for (auto [typed, completed] : {std::pair{"SEASON", "SEASON.QDL"}, {"a.b", "a.b"}, {"", ".QDL"}}) {
        std::string name = typed;
        completeLeagueFileName(name);
        EXPECT_EQ(name, completed);
    }
}

}  // namespace
