// Saving the league: the version-260 image, saving over another version, and saves that fail
// part-way, which must leave the old file as it was and no temporary file behind.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "disk/fileio.h"
#include "file/leaguefile.h"
#include "file_test_support.h"
#include "league/model/league.h"
#include "support/league_bytes.h"
#include "text/cp437.h"

namespace {

const std::string saveError = "Errore nel salvataggio del file"_cp;
const std::string otherVersionQuestion =
    "Il file selezionato è una versione diversa; salvarlo egualmente? "_cp;

// Every byte of matchdays 0..40 and of players 1..players patterned, reserved bytes and unused
// mark entries included.
void patternLeague(int players) {
    for (int k = 0; k <= matchdayCount; ++k) {
        Bytes bytes = patternBytes(sizeof(MatchdayRecord), 300 + k);
        std::memcpy(&league.matchdays[k], bytes.data(), bytes.size());
    }
    league.squad.assign(players + 1, PlayerRecord{});
    for (int p = 1; p <= players; ++p) {
        Bytes bytes = patternBytes(sizeof(PlayerRecord), 900 + p);
        std::memcpy(&league.squad[p], bytes.data(), bytes.size());
    }
}

// The file the league above must give, laid out by hand.
Bytes expectedFile(int players) {
    Bytes file = headerBytes(260);
    for (int k = 1; k <= matchdayCount; ++k) append(file, patternBytes(429, 300 + k));
    for (int p = 1; p <= players; ++p) append(file, patternBytes(203, 900 + p));
    return file;
}

class SaveTest : public FileTest {};

TEST_F(SaveTest, SaveWritesVersion260AndLoadingItBackReproducesEveryByte) {
    for (int players : {25, 0}) {
        SCOPED_TRACE(players);
        patternLeague(players);
        const Bytes saved = leagueImage();
        std::string name = "ROUND";
        EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));
        EXPECT_EQ(name, "ROUND.QDL");
        const Bytes file = readBytes("ROUND.QDL");
        EXPECT_EQ(file.size(), players == 25 ? 22267u : 17192u);
        EXPECT_EQ(file, expectedFile(players));
        EXPECT_EQ(file[0], 0x04);
        EXPECT_EQ(file[1], 0x01);

        resetLeague();
        patternLeague(0);  // matchday 0 is not in the file and keeps its bytes
        EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
        EXPECT_EQ(leagueImage(), saved);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"ROUND.QDL"});
    }
}

TEST_F(SaveTest, SavingOverAnotherVersionAsksFirst) {
    writeBytes("OLD.QDL", leagueFileBytes(259, 3));
    expectQuestion("Il file selezionato è una vecchia versione; ( 1. 3) convertirlo? "_cp, "S");
    std::string old = "OLD";
    EXPECT_SCRIPT_RUNS(file::loadLeagueFile(old));
    const Bytes converted = leagueImage();

    std::string fresh = "NEW";  // a new file and then a version-260 one: no question
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(fresh); file::saveLeagueFile(fresh));
    EXPECT_EQ(readBytes("NEW.QDL").size(), 17192u + 3 * 203);

    const Bytes oldFile = readBytes("OLD.QDL");
    expectQuestion(otherVersionQuestion, "N");
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(old));
    EXPECT_EQ(readBytes("OLD.QDL"), oldFile);

    expectQuestion(otherVersionQuestion, "S");
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(old));
    verifyBoxes();
    EXPECT_EQ(readBytes("OLD.QDL"), readBytes("NEW.QDL"));
    resetLeague();
    EXPECT_SCRIPT_RUNS(file::loadLeagueFile(old));
    EXPECT_EQ(leagueImage(), converted);
}

TEST_F(SaveTest, ExistingFileIsRewrittenUnderItsOwnCaseAndShortFilesCountAsAnotherVersion) {
    writeBytes("CASE.QDL", leagueFileBytes(260, 1));
    patternLeague(2);
    std::string name = "case";
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));
    EXPECT_EQ(name, "case.QDL");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"CASE.QDL"});
    EXPECT_EQ(readBytes("CASE.QDL"), expectedFile(2));

    writeBytes("NOTES.TXT", Bytes{'x'});
    expectQuestion(otherVersionQuestion, "N");
    std::string notes = "NOTES.TXT";
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(notes));
    verifyBoxes();
    EXPECT_EQ(readBytes("NOTES.TXT"), Bytes{'x'});
}

// A pipe of that name has no version to read: it counts as another version, and the check of it
// must not wait for a writer.
TEST_F(SaveTest, PipeOfThatNameCountsAsAnotherVersion) {
    ASSERT_EQ(::mkfifo("PIPE.QDL", 0600), 0);
    patternLeague(1);
    expectQuestion(otherVersionQuestion, "N");
    std::string name = "PIPE";
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));
    verifyBoxes();
    struct stat status {};
    ASSERT_EQ(::stat("PIPE.QDL", &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"PIPE.QDL"});
}

// Failures injected into the writer's steps.
std::size_t writeAllowance;
ssize_t writeThenFail(int fd, const iovec* pieces, int count) {
    if (writeAllowance == 0) {
        errno = ENOSPC;
        return -1;
    }
    std::vector<iovec> limited(pieces, pieces + count);
    std::size_t left = writeAllowance;
    for (iovec& piece : limited) {
        piece.iov_len = std::min(piece.iov_len, left);
        left -= piece.iov_len;
    }
    ssize_t written = ::writev(fd, limited.data(), count);
    if (written > 0) writeAllowance -= static_cast<std::size_t>(written);
    return written;
}
int failFsync(int) {
    errno = EIO;
    return -1;
}
int failRename(const char*, const char*) {
    errno = EXDEV;
    return -1;
}

TEST_F(SaveTest, FailingSaveLeavesTheOldFileAndNoTemporaryFile) {
    struct Case {
        const char* step;
        std::size_t writeAllowance;  // bytes written before the write fails; or none fails
        bool failFsync;
        bool failRename;
    };
    const std::size_t none = SIZE_MAX;
    for (Case c : {Case{"first write", 0, false, false}, Case{"inside the header", 20, false, false},
                   Case{"inside the matchdays", 5000, false, false},
                   Case{"inside the players", 17192 + 300, false, false}, Case{"flush", none, true, false},
                   Case{"rename", none, false, true}}) {
        SCOPED_TRACE(c.step);
        const Bytes old = leagueFileBytes(260, 4);
        writeBytes("KEEP.QDL", old);
        patternLeague(10);
        writeAllowance = c.writeAllowance;
        if (c.writeAllowance != none) fileio::operations.writev = writeThenFail;
        if (c.failFsync) fileio::operations.fsync = failFsync;
        if (c.failRename) fileio::operations.rename = failRename;
        expectMessage(saveError);
        std::string name = "KEEP";
        EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));
        fileio::operations = fileio::systemOperations();
        verifyBoxes();
        EXPECT_EQ(readBytes("KEEP.QDL"), old);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"KEEP.QDL"});
    }
}

TEST_F(SaveTest, FolderThatCannotHoldTheFileGivesTheMessage) {
    writeBytes("plain", Bytes{'x'});
    patternLeague(1);
    expectMessage(saveError);
    expectMessage(saveError);
    std::string missingFolder = "nowhere/LEAGUE";
    std::string fileAsFolder = "plain/LEAGUE";
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(missingFolder); file::saveLeagueFile(fileAsFolder));
    verifyBoxes();
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"plain"});

    int errorNumber = 0;
    EXPECT_FALSE(file::writeLeagueFile("nowhere/LEAGUE.QDL", errorNumber));
    EXPECT_EQ(errorNumber, ENOENT);
    EXPECT_FALSE(file::writeLeagueFile("plain/LEAGUE.QDL", errorNumber));
    EXPECT_EQ(errorNumber, ENOTDIR);
}

// A folder without write permission, holding the old file. Root writes anywhere, so the save runs
// in a child process that first becomes an ordinary user.
TEST_F(SaveTest, ReadOnlyFolderKeepsTheOldFile) {
    std::filesystem::create_directory("locked");
    const Bytes old = leagueFileBytes(260, 2);
    writeBytes("locked/KEEP.QDL", old);
    ::chmod(folder.c_str(), 0755);
    ::chmod("locked", 0555);
    patternLeague(3);
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(2);
            expectMessage(saveError);
            std::string name = "locked/KEEP";
            bool ran = platform::runScript([&] { file::saveLeagueFile(name); }).empty();
            std::_Exit(ran && boxesAllShown() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(readBytes("locked/KEEP.QDL"), old);
    EXPECT_EQ(folderEntries("locked"), std::vector<std::string>{"KEEP.QDL"});
}

}  // namespace
