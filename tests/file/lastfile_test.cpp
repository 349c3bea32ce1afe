// The last-file memory "Files.dat": the read rules of each line and the exact bytes written.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "disk/fileio.h"
#include "file/leaguefile.h"
#include "file_test_support.h"
#include "league/model/league.h"

namespace {

Bytes bytesOfText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

class LastFileTest : public FileTest {};

TEST_F(LastFileTest, ReadRulesOfTheThreeLines) {
    struct Case {
        const char* content;
        const char* name;
        int weight;
        int mode;
    };
    for (Case c : {
             Case{"LEAGUE.QDL\r\n 50\r\n-1 \r\n", "LEAGUE.QDL", 50, -1},
             Case{"A.QDL\r\n 150\r\n 0 \r\n", "A.QDL", 0, 0},
             Case{"A.QDL\r\n100\r\n-1\r\n", "A.QDL", 100, -1},
             Case{"A.QDL\r\n99.5\r\n2.5\r\n", "A.QDL", 100, 2},
             Case{"A.QDL\r\n100.4\r\n-2.5\r\n", "A.QDL", 0, -2},
             Case{"A.QDL\r\n100.5\r\n3.5\r\n", "A.QDL", 0, 4},
             Case{"A.QDL\r\n 50.5\r\n 0\r\n", "A.QDL", 50, 0},
             Case{"A.QDL\r\n-40000\r\n70000\r\n", "A.QDL", 0, 0},
             Case{"A.QDL\r\n-5\r\n-32768\r\n", "A.QDL", -5, -32768},
             Case{"A.QDL\r\nabc\r\n\r\n", "A.QDL", 0, 0},
             Case{"  MY SEASON.QDL \r\n 30", "  MY SEASON.QDL ", 30, 0},
             Case{"UNIX.QDL\n 20\n-1\n", "UNIX.QDL", 20, -1},
             Case{"ONLY.QDL\r\n", "ONLY.QDL", 0, 0},
             Case{"", "", 0, 0},
         }) {
        SCOPED_TRACE(c.content);
        resetLeague();
        league.presenceWeight = 77;
        writeBytes("Files.dat", bytesOfText(c.content));
        ASSERT_TRUE(file::readLastFileMemory());
        EXPECT_EQ(league.leagueFileName, c.name);
        EXPECT_EQ(league.presenceWeight, c.weight);
        EXPECT_EQ(league.averageMode, c.mode);
    }
}

TEST_F(LastFileTest, MissingMemoryChangesNothingAndOtherCaseIsFound) {
    league.leagueFileName = "KEPT.QDL";
    league.presenceWeight = 40;
    EXPECT_FALSE(file::readLastFileMemory());
    EXPECT_EQ(league.leagueFileName, "KEPT.QDL");
    EXPECT_EQ(league.presenceWeight, 40);
    EXPECT_EQ(league.averageMode, -1);

    writeBytes("FILES.DAT", bytesOfText("UPPER.QDL\r\n 10\r\n 0 \r\n"));
    ASSERT_TRUE(file::readLastFileMemory());
    EXPECT_EQ(league.leagueFileName, "UPPER.QDL");
    EXPECT_EQ(league.averageMode, 0);
}

// A pipe of that name, which no one writes, reads as three empty lines and does not stall the start.
TEST_F(LastFileTest, PipeOfThatNameReadsAsEmptyLines) {
    league.leagueFileName = "KEPT.QDL";
    league.presenceWeight = 40;
    ASSERT_EQ(::mkfifo("Files.dat", 0600), 0);
    ASSERT_TRUE(file::readLastFileMemory());
    EXPECT_EQ(league.leagueFileName, "");
    EXPECT_EQ(league.presenceWeight, 0);
    EXPECT_EQ(league.averageMode, 0);
}

// A line past the limit is read as far as the limit and nothing after it is read: the lines that
// follow are missing. An endless file (a link to /dev/zero) is read that far and no further.
TEST_F(LastFileTest, ALineLongerThanTheLimitIsReadAsFarAsTheLimit) {
    const std::size_t limit = 4096;
    struct Case {
        std::string content;
        std::string name;
        int weight;
        int mode;
    };
    for (const Case& c : {
             Case{std::string(limit, 'A') + "\n 50\r\n-1 \r\n", std::string(limit, 'A'), 50, -1},
             Case{std::string(limit + 1, 'A') + "\r\n 50\r\n-1 \r\n", std::string(limit, 'A'), 0, 0},
             Case{"A.QDL\r\n" + std::string(100000, '7') + "\r\n-1 \r\n", "A.QDL", 0, 0},
         }) {
        SCOPED_TRACE(c.content.size());
        writeBytes("Files.dat", bytesOfText(c.content));
        ASSERT_TRUE(file::readLastFileMemory());
        EXPECT_EQ(league.leagueFileName, c.name);
        EXPECT_EQ(league.presenceWeight, c.weight);
        EXPECT_EQ(league.averageMode, c.mode);
    }
    ::unlink("Files.dat");
    ASSERT_EQ(::symlink("/dev/zero", "Files.dat"), 0);
    ASSERT_TRUE(file::readLastFileMemory());
    EXPECT_EQ(league.leagueFileName, std::string(limit, '\0'));
    EXPECT_EQ(league.presenceWeight, 0);
}

TEST_F(LastFileTest, WritesThreeLinesWithCrLf) {
    struct Case {
        const char* name;
        int weight;
        int mode;
        const char* bytes;
    };
    for (Case c :
         {Case{"LEAGUE.QDL", 50, -1, "LEAGUE.QDL\r\n 50\r\n-1 \r\n"}, Case{"", 0, 0, "\r\n 0\r\n 0 \r\n"},
          Case{"..\\X.QDL", 100, 5, "..\\X.QDL\r\n 100\r\n 5 \r\n"}}) {
        SCOPED_TRACE(c.bytes);
        writeBytes("Files.dat", Bytes(300, 'z'));  // longer earlier content is replaced
        league.presenceWeight = static_cast<std::int16_t>(c.weight);
        league.averageMode = static_cast<std::int16_t>(c.mode);
        int errorNumber = 0;
        ASSERT_TRUE(file::writeLastFileMemory(c.name, errorNumber));
        EXPECT_EQ(readBytes("Files.dat"), bytesOfText(c.bytes));
    }
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"Files.dat"});
}

TEST_F(LastFileTest, RewritesTheFileOfOtherCaseAndKeepsItWhenWritingFails) {
    writeBytes("FILES.DAT", bytesOfText("OLD.QDL\r\n 1\r\n 0 \r\n"));
    int errorNumber = 0;
    ASSERT_TRUE(file::writeLastFileMemory("NEW.QDL", errorNumber));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"FILES.DAT"});
    EXPECT_EQ(readBytes("FILES.DAT"), bytesOfText("NEW.QDL\r\n 0\r\n-1 \r\n"));

    fileio::operations.writev = [](int, const iovec*, int) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_FALSE(file::writeLastFileMemory("LOST.QDL", errorNumber));
    fileio::operations = fileio::systemOperations();
    EXPECT_EQ(errorNumber, ENOSPC);
    EXPECT_EQ(readBytes("FILES.DAT"), bytesOfText("NEW.QDL\r\n 0\r\n-1 \r\n"));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"FILES.DAT"});
}

}  // namespace
