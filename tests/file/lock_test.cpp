// The program's shared lock on the league file while it loads or saves: it waits for the season
// command's exclusive lock, gives up after the wait with its usual message, shares with other readers,
// and never holds the lock while a question waits for the user.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "file/leaguefile.h"
#include "file_test_support.h"
#include "league/model/league.h"
#include "support/league_bytes.h"
#include "text/cp437.h"

namespace {

using namespace std::chrono_literals;

const std::string cannotOpen = "Impossibile aprire il file"_cp;
const std::string saveError = "Errore nel salvataggio del file"_cp;
const std::string changedQuestion = "Il file è stato modificato da un altro programma; sovrascriverlo? "_cp;

// A lock as another process holds it (flock on a descriptor of its own).
class HeldLock {
  public:
    HeldLock(const char* path, int operation) : fd_(::open(path, O_RDONLY)) { ::flock(fd_, operation); }
    ~HeldLock() { release(); }
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

class LockTest : public FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        file::leagueLockWait = 200ms;
        writeBytes("SEASON.QDL", leagueFileBytes(260, 2));
    }
    void TearDown() override {
        file::leagueLockWait = 5s;
        FileTest::TearDown();
    }
};

TEST_F(LockTest, AnExclusiveHolderKeepsLoadAndSaveOutUntilTheWaitEnds) {
    HeldLock command("SEASON.QDL", LOCK_EX);
    std::string name = "SEASON";
    expectMessage(cannotOpen);
    EXPECT_SCRIPT_RUNS(EXPECT_FALSE(file::loadLeagueFile(name)));
    EXPECT_EQ(squadSize(), 0);

    const Bytes before = readBytes("SEASON.QDL");
    league.squad.resize(6);
    expectMessage(saveError);
    EXPECT_SCRIPT_RUNS(EXPECT_FALSE(file::saveLeagueFile(name)));
    verifyBoxes();
    EXPECT_EQ(readBytes("SEASON.QDL"), before);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"SEASON.QDL"});
}

TEST_F(LockTest, ASharedHolderOrOneThatLetsGoInTimeIsNoHindrance) {
    std::string name = "SEASON";
    {
        HeldLock reader("SEASON.QDL", LOCK_SH);  // another copy of the program, loading
        EXPECT_SCRIPT_RUNS(EXPECT_TRUE(file::loadLeagueFile(name)));
        EXPECT_EQ(squadSize(), 2);
    }
    file::leagueLockWait = 5s;
    HeldLock command("SEASON.QDL", LOCK_EX);
    std::thread release([&] {
        std::this_thread::sleep_for(150ms);
        command.release();
    });
    league.squad.resize(4);
    EXPECT_SCRIPT_RUNS(EXPECT_TRUE(file::saveLeagueFile(name)));
    release.join();
    EXPECT_EQ(readBytes("SEASON.QDL").size(), 17192u + 3 * 203);
}

// The question about a file changed meanwhile waits for the user without the lock, so that the
// command can work on meanwhile; the answer is taken to the file as it is after that.
TEST_F(LockTest, NoLockIsHeldWhileTheQuestionWaits) {
    std::string name = "SEASON";
    EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
    writeBytes("SEASON.QDL", leagueFileBytes(260, 3));  // changed by another program
    bool freeDuringQuestion = false;
    console.check([&] {
        const int fd = ::open("SEASON.QDL", O_RDONLY);
        freeDuringQuestion = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
    });
    expectQuestion(changedQuestion, "S");
    EXPECT_SCRIPT_RUNS(EXPECT_TRUE(file::saveLeagueFile(name)));
    verifyBoxes();
    EXPECT_TRUE(freeDuringQuestion);
    EXPECT_EQ(readBytes("SEASON.QDL").size(), 17192u + 2 * 203);
}

}  // namespace
