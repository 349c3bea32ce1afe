// Loading league files: every version byte for byte, the conversion question, the file length
// rules, and each failure with its message and what it leaves of the league.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "disk/fileio.h"
#include "file/leaguefile.h"
#include "file_test_support.h"
#include "league/model/league.h"
#include "support/league_bytes.h"
#include "text/cp437.h"

namespace {

const std::string cannotOpen = "Impossibile aprire il file"_cp;
const std::string loadError = "Errore nel caricamento del file "_cp;

std::string conversionQuestion(std::string_view numbers) {
    return "Il file selezionato è una vecchia versione; ("_cp + std::string(numbers) + ") convertirlo? "_cp;
}

// Marks every stored byte of the league, so that whatever a load replaces or keeps shows.
void fillLeague(int players) {
    for (int k = 0; k <= matchdayCount; ++k) {
        Bytes bytes = patternBytes(sizeof(MatchdayRecord), 500 + k);
        std::memcpy(&league.matchdays[k], bytes.data(), bytes.size());
    }
    league.squad.assign(players + 1, PlayerRecord{});
    for (int p = 1; p <= players; ++p) {
        Bytes bytes = patternBytes(sizeof(PlayerRecord), 700 + p);
        std::memcpy(&league.squad[p], bytes.data(), bytes.size());
    }
}

void expectPlayersFromDisk(int version, int players) {
    ASSERT_EQ(squadSize(), players);
    for (int p = 1; p <= players; ++p)
        EXPECT_EQ(bytesOf(league.squad[p]), convertedPlayer(diskPlayer(version, p))) << "player " << p;
}

class LoadTest : public FileTest {};

TEST_F(LoadTest, EveryVersionLoadsByteForByteAfterItsQuestion) {
    struct Case {
        int version;
        const char* numbers;  // of the conversion question; none for the current version
    };
    for (Case c :
         {Case{260, nullptr}, Case{259, " 1. 3"}, Case{258, " 1. 2"}, Case{257, " 1. 1"}, Case{3, " 0. 3"}}) {
        SCOPED_TRACE(c.version);
        fillLeague(2);
        const Bytes matchdayZero = bytesOf(league.matchdays[0]);
        writeBytes("SEASON.QDL", leagueFileBytes(c.version, 3));
        if (c.numbers) expectQuestion(conversionQuestion(c.numbers), "S");
        std::string name = "SEASON";
        EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
        verifyBoxes();
        EXPECT_EQ(name, "SEASON.QDL");

        const DiskSizes sizes = diskSizesOf(c.version);
        for (int k = 1; k <= sizes.matchdays; ++k)
            EXPECT_EQ(bytesOf(league.matchdays[k]), convertedMatchday(diskMatchday(c.version, k), c.version))
                << "matchday " << k;
        for (int k = sizes.matchdays + 1; k <= matchdayCount; ++k)
            EXPECT_EQ(bytesOf(league.matchdays[k]), Bytes(sizeof(MatchdayRecord), 0)) << "matchday " << k;
        EXPECT_EQ(bytesOf(league.matchdays[0]), matchdayZero);
        expectPlayersFromDisk(c.version, 3);
    }
}

TEST_F(LoadTest, OldMatchdayFieldsLandWhereTheCurrentLayoutHasThem) {
    for (int version : {258, 257}) {
        SCOPED_TRACE(version);
        writeBytes("OLD.QDL", leagueFileBytes(version, 0));
        expectQuestion(conversionQuestion(version == 258 ? " 1. 2" : " 1. 1"), "s");
        std::string name = "OLD.QDL";
        EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
        const MatchdayRecord& record = league.matchdays[1];
        EXPECT_EQ(fieldText(record.opponent), "Sporting Lambrate  ");
        EXPECT_EQ(record.venue, 'c');
        EXPECT_EQ(fieldText(record.pointsFor) + fieldText(record.pointsAgainst), "715650");
        EXPECT_EQ(fieldText(record.lineup[1]), "Bertolazzi          ");
        EXPECT_EQ(fieldText(record.lineup[16]), "Quaglia             ");
        EXPECT_EQ(fieldText(record.lineup[18]),
                  version == 258 ? "Zanetti             " : std::string(20, ' '));
        EXPECT_EQ(fieldText(record.formation), "4 4 2");
        EXPECT_EQ(fieldText(record.matchDate), "  -  -    ");
        EXPECT_EQ(squadSize(), 0);
    }
}

TEST_F(LoadTest, QuestionNumbersRoundTheMajorHalfToEven) {
    struct Case {
        int version;
        const char* numbers;
    };
    for (Case c : {Case{128, " 0. 128"}, Case{-384, "-2. 128"}, Case{-1, " 0. 255"}, Case{-512, "-2. 0"}}) {
        SCOPED_TRACE(c.version);
        writeBytes("ODD.QDL", leagueFileBytes(c.version, 0));
        expectQuestion(conversionQuestion(c.numbers), "N");
        std::string name = "ODD.QDL";
        EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
        verifyBoxes();
    }
}

TEST_F(LoadTest, DecliningTheConversionChangesNothing) {
    fillLeague(4);
    const Bytes before = leagueImage();
    writeBytes("OLD.QDL", leagueFileBytes(259, 2));
    expectQuestion(conversionQuestion(" 1. 3"), "n");
    std::string name = "OLD";
    EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
    verifyBoxes();
    EXPECT_EQ(name, "OLD.QDL");
    EXPECT_EQ(leagueImage(), before);
}

TEST_F(LoadTest, FileLengthFixesThePlayers) {
    struct Case {
        int version;
        int players;
        std::size_t extra;  // bytes of a further record
        int loaded;
    };
    for (Case c : {Case{260, 0, 0, 0}, Case{260, 25, 0, 25}, Case{260, 25, 1, 25}, Case{260, 25, 2, 26},
                   Case{260, 25, 202, 26}, Case{260, 0, 1, 0}, Case{260, 0, 2, 1}, Case{259, 5, 1, 5},
                   Case{259, 5, 2, 6}, Case{257, 5, 146, 6}}) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.players << "+" << c.extra);
        fillLeague(3);
        Bytes file = leagueFileBytes(c.version, c.players);
        const Bytes extra = diskPlayer(c.version, c.players + 1);
        file.insert(file.end(), extra.begin(), extra.begin() + static_cast<long>(c.extra));
        if (c.version == 260 && c.extra == 0) {
            EXPECT_EQ(file.size(), c.players == 0 ? 17192u : 22267u);
        }
        writeBytes("LEN.QDL", file);
        if (c.version != 260) expectQuestion(conversionQuestion(c.version == 259 ? " 1. 3" : " 1. 1"), "S");
        std::string name = "LEN.QDL";
        EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
        ASSERT_EQ(squadSize(), c.loaded);
        if (c.loaded > c.players) {
            Bytes padded(extra.begin(), extra.begin() + static_cast<long>(c.extra));
            padded.resize(203, 0);
            EXPECT_EQ(bytesOf(league.squad[c.loaded]), padded);
        }
    }
}

// A file cut short at each boundary: the message, and the matchdays and squad left as they were.
TEST_F(LoadTest, TruncatedFileKeepsWhatTheFailureLeaves) {
    struct Case {
        int version;
        std::size_t length;
        const std::string* message;  // none: the load succeeds
        int matchdaysRead;           // replaced from the file; -1 when the league stays unchanged
    };
    const std::size_t current = 32 + 40 * 429;
    for (Case c : {Case{260, 0, &cannotOpen, -1}, Case{260, 1, &cannotOpen, -1},
                   Case{260, 31, &cannotOpen, -1}, Case{260, 32, &loadError, 0},
                   Case{260, 32 + 428, &loadError, 0}, Case{260, 32 + 429 * 3 + 100, &loadError, 3},
                   Case{260, current - 1, &loadError, 39}, Case{260, current, nullptr, 40},
                   Case{259, 32 + 30 * 429 - 1, &loadError, 29}, Case{257, 32 + 375 * 2, &loadError, 2}}) {
        SCOPED_TRACE(testing::Message() << c.version << " cut at " << c.length);
        fillLeague(3);
        const Bytes before = leagueImage();
        const Bytes squadBefore = bytesOf(league.squad[2]);
        Bytes file = leagueFileBytes(c.version, 2);
        file.resize(c.length);
        writeBytes("CUT.QDL", file);
        if (c.version != 260 && c.length >= 32)
            expectQuestion(conversionQuestion(c.version == 259 ? " 1. 3" : " 1. 1"), "S");
        if (c.message) expectMessage(*c.message);
        std::string name = "CUT.QDL";
        EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
        verifyBoxes();
        if (c.matchdaysRead < 0) {
            EXPECT_EQ(leagueImage(), before);
            continue;
        }
        for (int k = 1; k <= matchdayCount; ++k) {
            Bytes expected = k <= c.matchdaysRead ? convertedMatchday(diskMatchday(c.version, k), c.version)
                                                  : patternBytes(sizeof(MatchdayRecord), 500 + k);
            EXPECT_EQ(bytesOf(league.matchdays[k]), expected) << "matchday " << k;
        }
        if (c.message) {
            ASSERT_EQ(squadSize(), 3);
            EXPECT_EQ(bytesOf(league.squad[2]), squadBefore);
        } else {
            EXPECT_EQ(squadSize(), 0);
        }
    }
}

TEST_F(LoadTest, VersionAboveCurrentIsRefusedAndMissingFileCannotBeOpened) {
    fillLeague(2);
    const Bytes before = leagueImage();
    writeBytes("NEW.QDL", leagueFileBytes(261, 2));
    expectMessage(loadError);
    expectMessage(cannotOpen);
    std::string newer = "NEW.QDL";
    std::string missing = "MISSING";
    EXPECT_SCRIPT_RUNS(file::loadLeagueFile(newer); file::loadLeagueFile(missing));
    verifyBoxes();
    EXPECT_EQ(leagueImage(), before);
    EXPECT_EQ(missing, "MISSING.QDL");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"NEW.QDL"});
}

// A sparse file far larger than memory, of the current and of an old version: the squad it would
// need cannot be held, so the load reports it and the league stays as it was.
TEST_F(LoadTest, AFileLargerThanMemoryIsRefusedAndChangesNothing) {
    constexpr off_t hundredGigabytes = off_t{100} << 30;
    for (int version : {260, 259}) {
        SCOPED_TRACE(version);
        fillLeague(2);
        const Bytes before = leagueImage();
        Bytes header = leagueFileBytes(version, 0);
        header.resize(32);
        writeBytes("BIG.QDL", header);
        ASSERT_EQ(::truncate("BIG.QDL", hundredGigabytes), 0);
        if (version != 260) expectQuestion(conversionQuestion(" 1. 3"), "S");
        expectMessage(loadError);
        std::string name = "BIG";
        EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
        verifyBoxes();
        EXPECT_EQ(leagueImage(), before);
    }
}

// A pipe of that name, which no one writes, has no header to read: the load must not wait for one.
TEST_F(LoadTest, PipeOfThatNameCannotBeOpenedAndStallsNothing) {
    fillLeague(2);
    const Bytes before = leagueImage();
    ASSERT_EQ(::mkfifo("PIPE.QDL", 0600), 0);
    expectMessage(cannotOpen);
    std::string name = "PIPE";
    EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
    verifyBoxes();
    EXPECT_EQ(leagueImage(), before);
}

TEST_F(LoadTest, EmptyNameDoesNothing) {
    fillLeague(1);
    const Bytes before = leagueImage();
    std::string name;
    EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));  // a message would wait for a key the script lacks
    EXPECT_EQ(name, "");
    EXPECT_EQ(leagueImage(), before);
}

TEST_F(LoadTest, NameIsMatchedWithoutRegardToCaseAndCompletedOnlyWithoutADot) {
    writeBytes("LEAGUE.QDL", leagueFileBytes(260, 2));
    std::string name = "league";
    EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
    EXPECT_EQ(name, "league.QDL");
    EXPECT_EQ(squadSize(), 2);

    for (auto [typed, completed] : {std::pair{"LEAGUE", "LEAGUE.QDL"}, std::pair{"..\\LEAGUE", "..\\LEAGUE"},
                                    std::pair{"a.b", "a.b"}, std::pair{"STAG.", "STAG."}}) {
        std::string text = typed;
        completeLeagueFileName(text);
        EXPECT_EQ(text, completed);
    }
}

// Read errors made by the read itself, not by the file's length.
std::size_t readAllowance;
ssize_t readThenFail(int fd, const iovec* pieces, int count) {
    std::vector<iovec> limited(pieces, pieces + count);
    std::size_t left = readAllowance;
    for (iovec& piece : limited) {
        piece.iov_len = std::min(piece.iov_len, left);
        left -= piece.iov_len;
    }
    if (readAllowance == 0) {
        errno = EIO;
        return -1;
    }
    ssize_t got = ::readv(fd, limited.data(), count);
    if (got > 0) readAllowance -= static_cast<std::size_t>(got);
    return got;
}

TEST_F(LoadTest, ReadErrorsKeepWhatWasReadAndShowTheirNumber) {
    const std::size_t players = 32 + 40 * 429;
    struct Case {
        std::size_t allowance;  // bytes read before the error
        std::string message;
        int matchdaysRead;
        int playersRead;  // -1: the old squad stays
    };
    for (const Case& c : {Case{20, cannotOpen, -1, -1}, Case{32 + 429 * 5 + 7, loadError, 5, -1},
                          Case{players, loadError + " 5", 40, 0},
                          Case{players + std::size_t{2} * 203 + 50, loadError + " 5", 40, 2}}) {
        SCOPED_TRACE(c.allowance);
        fillLeague(6);
        const Bytes before = leagueImage();
        writeBytes("EIO.QDL", leagueFileBytes(260, 4));
        readAllowance = c.allowance;
        fileio::operations.readv = readThenFail;
        expectMessage(c.message);
        std::string name = "EIO.QDL";
        EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
        fileio::operations = fileio::systemOperations();
        verifyBoxes();
        if (c.matchdaysRead < 0) {
            EXPECT_EQ(leagueImage(), before);
            continue;
        }
        for (int k = 1; k <= matchdayCount; ++k) {
            Bytes expected =
                k <= c.matchdaysRead ? diskMatchday(260, k) : patternBytes(sizeof(MatchdayRecord), 500 + k);
            EXPECT_EQ(bytesOf(league.matchdays[k]), expected) << "matchday " << k;
        }
        if (c.playersRead < 0)
            EXPECT_EQ(squadSize(), 6);
        else
            expectPlayersFromDisk(260, c.playersRead);
    }
}

}  // namespace
