// A league file rewritten by another program after it was loaded or last saved: the save asks before
// overwriting it, and writes nothing when told not to.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <functional>

#include "file/leaguefile.h"
#include "file_test_support.h"
#include "league/model/league.h"
#include "support/league_bytes.h"
#include "text/cp437.h"

namespace {

const std::string changedQuestion = "Il file è stato modificato da un altro programma; sovrascriverlo? "_cp;

class ChangedOnDiskTest : public FileTest {};

void setModified(const char* path, long seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ::utimensat(AT_FDCWD, path, times, 0);
}

timespec changeTimeOf(const char* path) {
    struct stat info {};
    ::stat(path, &info);
    return info.st_ctim;
}

// Other bytes written into the same inode at the same size, the modification time put back: only the
// change time tells. The kernel's clock for it ticks coarsely, so the rewrite is repeated until it
// has moved on from the time the file had when it was loaded.
void rewriteInPlaceKeepingTheTime() {
    const timespec loaded = changeTimeOf("SEASON.QDL");
    Bytes bytes = readBytes("SEASON.QDL");
    for (;;) {
        bytes[40] = static_cast<unsigned char>(bytes[40] + 1);  // a byte of matchday 1's record
        writeBytes("SEASON.QDL", bytes);
        setModified("SEASON.QDL", 2000000);
        const timespec now = changeTimeOf("SEASON.QDL");
        if (now.tv_sec != loaded.tv_sec || now.tv_nsec != loaded.tv_nsec) return;
        const timespec pause{0, 1000000};
        ::nanosleep(&pause, nullptr);
    }
}

// Each way the file can stop being the one loaded: its size, its modification time alone, its inode
// alone (a copy of the same size and time renamed over it, as a safe save by another program does),
// or its change time alone (a rewrite in place that keeps inode, size and modification time).
TEST_F(ChangedOnDiskTest, ASaveOverAFileChangedSinceTheLoadAsksFirst) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"size", [] { writeBytes("SEASON.QDL", leagueFileBytes(260, 3)); }},
        {"modification time", [] { setModified("SEASON.QDL", 1000000); }},
        {"inode",
         [] {
             writeBytes("copy", readBytes("SEASON.QDL"));
             setModified("copy", 2000000);
             std::rename("copy", "SEASON.QDL");
         }},
        {"change time", rewriteInPlaceKeepingTheTime},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        writeBytes("SEASON.QDL", leagueFileBytes(260, 2));
        setModified("SEASON.QDL", 2000000);
        std::string name = "SEASON";
        EXPECT_SCRIPT_RUNS(file::loadLeagueFile(name));
        ASSERT_EQ(squadSize(), 2);
        league.squad.resize(6);
        change.make();
        const Bytes onDisk = readBytes("SEASON.QDL");

        expectQuestion(changedQuestion, "N");  // nothing is written
        EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));
        verifyBoxes();
        EXPECT_EQ(readBytes("SEASON.QDL"), onDisk);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"SEASON.QDL"});

        expectQuestion(changedQuestion, "S");  // still changed: asked again, and saved
        EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));
        verifyBoxes();
        EXPECT_EQ(readBytes("SEASON.QDL").size(), 17192u + 5 * 203);

        EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));  // now the file last saved: no question
    }
}

TEST_F(ChangedOnDiskTest, NoQuestionForAnUnchangedFileOrAnotherFile) {
    writeBytes("SEASON.QDL", leagueFileBytes(260, 2));
    writeBytes("OTHER.QDL", leagueFileBytes(260, 1));
    std::string season = "SEASON";
    EXPECT_SCRIPT_RUNS(file::loadLeagueFile(season); file::saveLeagueFile(season);
                       file::saveLeagueFile(season));
    setModified("OTHER.QDL", 1000000);
    std::string other = "OTHER";  // never loaded nor saved here: only the version counts
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(other));
    EXPECT_EQ(readBytes("OTHER.QDL").size(), 17192u + 2 * 203);

    ::unlink("OTHER.QDL");  // a file gone since the last save is simply written again
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(other));
}

}  // namespace
