// What a save keeps of the file it replaces: its mode and owner, a symbolic link as a link (its
// target rewritten in its own folder), for the league file and the last-file memory alike; and the
// temporaries that dead saves left, cleared by the next save of the same file and by no other.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "disk/fileio.h"
#include "file/leaguefile.h"
#include "file_test_support.h"
#include "league/model/league.h"
#include "support/league_bytes.h"
#include "text/cp437.h"

namespace {

namespace fs = std::filesystem;

class SaveKeepsTest : public FileTest {};

mode_t modeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST_F(SaveKeepsTest, TheModeOfTheFileReplacedIsKept) {
    const mode_t savedUmask = ::umask(022);
    for (mode_t mode : {0600, 0640, 0664, 0444}) {
        SCOPED_TRACE(mode);
        std::string name = "MODE" + std::to_string(mode) + ".QDL";
        writeBytes(name, leagueFileBytes(260, 1));
        writeBytes("Files.dat", Bytes{'\r', '\n'});
        ::chmod(name.c_str(), mode);
        ::chmod("Files.dat", mode);
        int errorNumber = 0;
        EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));
        EXPECT_TRUE(file::writeLastFileMemory(name, errorNumber));
        EXPECT_EQ(modeOf(name), mode);
        EXPECT_EQ(modeOf("Files.dat"), mode);
    }
    std::string fresh = "NEW";  // a new file gets the usual mode
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(fresh));
    EXPECT_EQ(modeOf("NEW.QDL"), 0644u);
    ::umask(savedUmask);
}

// Only root may give a file away, so the owner is tested where the tests run as root.
TEST_F(SaveKeepsTest, TheOwnerOfTheFileReplacedIsKeptWherePermitted) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file another owner";
    writeBytes("OWNED.QDL", leagueFileBytes(260, 1));
    ASSERT_EQ(::chown("OWNED.QDL", 65534, 65534), 0);
    std::string name = "OWNED";
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));
    struct stat info {};
    ASSERT_EQ(::stat("OWNED.QDL", &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

// A save through a chain of two links (one relative, one absolute) rewrites the file at its end, in
// that file's folder; both links stay links. The same for the last-file memory.
TEST_F(SaveKeepsTest, ASaveThroughSymbolicLinksRewritesTheirTarget) {
    fs::create_directories("seasons");
    writeBytes("seasons/REAL.QDL", leagueFileBytes(260, 4));
    fs::create_symlink(fs::current_path() / "seasons/REAL.QDL", "seasons/ALIAS.QDL");
    fs::create_symlink("seasons/ALIAS.QDL", "LINK.QDL");
    writeBytes("seasons/memory", Bytes{'\r', '\n'});
    fs::create_symlink("seasons/memory", "Files.dat");
    league.squad.assign(3, PlayerRecord{});
    std::string name = "LINK";
    int errorNumber = 0;
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));
    EXPECT_TRUE(file::writeLastFileMemory(name, errorNumber));
    EXPECT_TRUE(fs::is_symlink("LINK.QDL"));
    EXPECT_TRUE(fs::is_symlink("seasons/ALIAS.QDL"));
    EXPECT_TRUE(fs::is_symlink("Files.dat"));
    EXPECT_EQ(readBytes("seasons/REAL.QDL").size(), 17192u + 2 * 203);
    EXPECT_EQ(readBytes("seasons/memory"), (Bytes{'L', 'I', 'N', 'K', '.', 'Q', 'D', 'L', '\r', '\n', ' ',
                                                  '0', '\r', '\n', '-', '1', ' ', '\r', '\n'}));
    EXPECT_EQ(folderEntries("seasons"), (std::vector<std::string>{"ALIAS.QDL", "REAL.QDL", "memory"}));
}

// A link to something that is no regular file is never written through: the link is replaced.
TEST_F(SaveKeepsTest, ALinkToAPipeIsReplacedAndThePipeLeftAlone) {
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    fs::create_symlink("pipe", "Files.dat");
    int errorNumber = 0;
    EXPECT_TRUE(file::writeLastFileMemory("A.QDL", errorNumber));
    EXPECT_FALSE(fs::is_symlink("Files.dat"));
    EXPECT_TRUE(fs::is_fifo("pipe"));
}

// A device or a socket is never replaced by a league file: the save fails and leaves it.
TEST_F(SaveKeepsTest, ADeviceOrASocketOfThatNameIsNotReplaced) {
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder + "/SOCKET.QDL";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::vector<std::string> names = {"SOCKET"};
    if (::geteuid() == 0 && ::mknod("DEVICE.QDL", S_IFCHR | 0600, ::makedev(1, 3)) == 0)
        names.push_back("DEVICE");
    for (const std::string& given : names) {
        SCOPED_TRACE(given);
        if (given == "DEVICE")  // it opens, so it is asked about as a file of another version
            expectQuestion("Il file selezionato è una versione diversa; salvarlo egualmente? "_cp, "S");
        expectMessage("Errore nel salvataggio del file");
        std::string name = given;
        EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));
        verifyBoxes();
    }
    ::close(socketFd);
    EXPECT_TRUE(fs::is_socket("SOCKET.QDL"));
    if (names.size() > 1) {
        EXPECT_TRUE(fs::is_character_file("DEVICE.QDL"));
    }
}

// The pid of a process that has ended.
long deadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A save killed half-way leaves its temporary; the next save of the same file clears it.
TEST_F(SaveKeepsTest, TheTemporaryOfAKilledSaveGoesWithTheNextSave) {
    writeBytes("SEASON.QDL", leagueFileBytes(260, 1));
    const Bytes old = readBytes("SEASON.QDL");
    league.squad.assign(50, PlayerRecord{});
    const pid_t saver = ::fork();
    if (saver == 0) {
        fileio::operations.writev = [](int fd, const iovec* pieces, int) -> ssize_t {
            const ssize_t written = ::write(fd, pieces[0].iov_base, 1);
            ::pause();  // killed here, with one byte written
            return written;
        };
        int errorNumber = 0;
        file::writeLeagueFile("SEASON.QDL", errorNumber);
        ::_exit(0);
    }
    const auto leftOver = [] { return folderEntries().size() > 1; };
    for (int wait = 0; wait < 500 && !leftOver(); ++wait) ::usleep(10000);
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    ASSERT_EQ(folderEntries().size(), 2u) << "the killed save left its temporary";
    EXPECT_EQ(readBytes("SEASON.QDL"), old);

    std::string name = "SEASON";
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"SEASON.QDL"});
}

TEST_F(SaveKeepsTest, TheNextSaveRemovesTemporariesOfDeadSavesOfTheSameFileOnly) {
    const std::string dead = std::to_string(deadPid());
    const std::string alive = std::to_string(::getppid());
    writeBytes("SEASON.QDL", leagueFileBytes(260, 1));
    const std::vector<std::string> kept = {
        ".SEASON.QDL." + alive + ".0.tmp",  // a save still running
        ".OTHER.QDL." + dead + ".0.tmp",    // another file's
        ".SEASON.QDL." + dead + ".x.tmp",   // not of the pattern
        "SEASON.QDL." + dead + ".0.tmp",    // not hidden
        ".SEASON.QDL." + dead + ".0.tmp.keep",
    };
    for (const std::string& name : kept) writeBytes(name, Bytes{'x'});
    writeBytes(".SEASON.QDL." + dead + ".0.tmp", Bytes(17192, 0));
    writeBytes(".SEASON.QDL." + dead + ".7.tmp", Bytes{'x'});
    fs::create_directory(".SEASON.QDL." + dead + ".1.tmp");  // not a file: left alone
    std::string name = "SEASON";
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(name));
    std::vector<std::string> expected = kept;
    expected.push_back(".SEASON.QDL." + dead + ".1.tmp");
    expected.push_back("SEASON.QDL");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(), expected);
}

}  // namespace
