// The league file's load and save around a squad kept in the file's own pages: the records as the
// file holds them (a last record the file ends inside completed with 0, past a page's end too), a
// change saved while the old file is still mapped, a failed load that keeps the league, and an old
// version converted into ordinary memory.
#include "tool/io/season_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "league/model/league.h"
#include "support/league_bytes.h"
#include "support/scratch_folder.h"

namespace {

constexpr std::size_t firstPlayer = 32 + 40 * 429;

void writeFile(const char* name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes readFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool load(const char* name) {
    Problems problems;
    return loadSeason(name, problems, false);
}

// The players a version-260 file of `bytes` bytes gives: whole records, and a last one of which at
// least 2 bytes are there, padded with 0.
std::vector<Bytes> playersOf(const Bytes& file) {
    std::vector<Bytes> players;
    for (std::size_t at = firstPlayer; at < file.size() && file.size() - at >= 2; at += 203) {
        Bytes record(file.begin() + static_cast<std::ptrdiff_t>(at),
                     file.begin() + static_cast<std::ptrdiff_t>(std::min(at + 203, file.size())));
        record.resize(203, 0);
        players.push_back(record);
    }
    return players;
}

// A file cut so that it ends on a page boundary inside a player record of which 2 or more bytes are
// there: the rest of that record lies past the file's last page.
std::size_t pageEndInsideARecord() {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::size_t end = (firstPlayer / page + 1) * page;
    while ((end - firstPlayer) % 203 < 2) end += page;
    return end;
}

TEST(SeasonFile, ACurrentFilesSquadIsItsOwnPagesAsTheFileHoldsThem) {
    const std::size_t pageEnd = pageEndInsideARecord();
    const std::size_t pageEndPlayers = (pageEnd - firstPlayer) / 203 + 1;
    struct Case {
        int players;
        std::size_t cut;  // bytes taken off the end of the file of that many players, or 0
    } cases[] = {
        {0, 0}, {1, 0}, {7, 0}, {7, 1}, {7, 2}, {7, 201}, {static_cast<int>(pageEndPlayers), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players less " << c.cut << " bytes");
        ScratchFolder folder;
        Bytes file = leagueFileBytes(260, c.players);
        file.resize(file.size() - c.cut);
        if (c.players == static_cast<int>(pageEndPlayers)) file.resize(pageEnd);
        writeFile("A.QDL", file);
        ASSERT_TRUE(load("A.QDL"));
        EXPECT_TRUE(inLentPages(league.squad));
        const std::vector<Bytes> players = playersOf(file);
        ASSERT_EQ(league.squad.size(), players.size() + 1);
        for (std::size_t p = 0; p < players.size(); ++p)
            EXPECT_EQ(bytesOf(league.squad[p + 1]), players[p]) << "player " << p + 1;
        for (int k = 1; k <= matchdayCount; ++k)
            EXPECT_EQ(bytesOf(league.matchdays[k]), diskMatchday(260, k));
    }
    resetLeague();
}

// The save writes a new file and renames it over the old: the squad in the old file's pages is still
// whole, holds the change, and the file reads back as saved.
TEST(SeasonFile, AChangeIsSavedWhileTheSquadIsInTheOldFilesPages) {
    ScratchFolder folder;
    const Bytes original = leagueFileBytes(260, 40);
    writeFile("A.QDL", original);
    ASSERT_TRUE(load("A.QDL"));
    setFieldText(league.squad[3].name, "Changed");
    league.squad[40].role = 'A';
    league.squad.resize(30);
    league.squad.emplace_back();
    Problems problems;
    ASSERT_TRUE(saveSeason("A.QDL", problems));
    Bytes expected(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(firstPlayer));
    for (int p = 1; p <= 29; ++p) {
        Bytes player = diskPlayer(260, p);
        if (p == 3) std::copy_n("Changed            ", 19, player.begin());
        append(expected, player);
    }
    append(expected, Bytes(203, 0));
    EXPECT_EQ(readFile("A.QDL"), expected);
    EXPECT_EQ(std::string(league.squad[3].name, 7), "Changed");
    EXPECT_EQ(bytesOf(league.squad[29]), diskPlayer(260, 29));
    ASSERT_TRUE(load("A.QDL"));
    EXPECT_EQ(league.squad.size(), 31u);
    EXPECT_EQ(std::string(league.squad[3].name, 7), "Changed");
    resetLeague();
}

TEST(SeasonFile, AFailedLoadKeepsTheSquadInItsPages) {
    ScratchFolder folder;
    writeFile("A.QDL", leagueFileBytes(260, 5));
    Bytes cut = leagueFileBytes(260, 5);
    cut.resize(32 + 39 * 429);
    writeFile("CUT.QDL", cut);
    ASSERT_TRUE(load("A.QDL"));
    const PlayerRecord* storage = league.squad.data();
    EXPECT_FALSE(load("CUT.QDL"));
    EXPECT_FALSE(load("MISSING.QDL"));
    EXPECT_EQ(league.squad.data(), storage);
    ASSERT_EQ(league.squad.size(), 6u);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(bytesOf(league.squad[p]), diskPlayer(260, p)) << p;
    resetLeague();
}

TEST(SeasonFile, AnOldVersionIsConvertedIntoOrdinaryMemory) {
    ScratchFolder folder;
    writeFile("A.QDL", leagueFileBytes(260, 5));
    ASSERT_TRUE(load("A.QDL"));
    writeFile("OLD.QDL", leagueFileBytes(259, 3));
    ASSERT_TRUE(load("OLD.QDL"));
    EXPECT_FALSE(inLentPages(league.squad));
    ASSERT_EQ(league.squad.size(), 4u);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(bytesOf(league.squad[p]), convertedPlayer(diskPlayer(259, p))) << p;
    resetLeague();
}

}  // namespace
