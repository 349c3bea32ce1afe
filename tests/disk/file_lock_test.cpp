// The league file's lock: shared against exclusive, the wait, and a waiter that gets the lock after a
// writer renamed a new file over the one it waited on.
#include "disk/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "disk/fileio.h"
#include "support/scratch_folder.h"

namespace {

using namespace std::chrono_literals;
using disk::LockMode;
using disk::LockStatus;

void writeText(const char* path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readThrough(int fd) {
    std::string text(64, '\0');
    const ssize_t got = ::pread(fd, text.data(), text.size(), 0);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

TEST(FileLockTest, SharedLocksMeetExclusiveOnesDoNot) {
    ScratchFolder scratch;
    writeText("SEASON.QDL", "old");
    struct Case {
        LockMode first, second;
        LockStatus expected;
    };
    const Case cases[] = {
        {LockMode::shared, LockMode::shared, LockStatus::locked},
        {LockMode::shared, LockMode::exclusive, LockStatus::busy},
        {LockMode::exclusive, LockMode::shared, LockStatus::busy},
        {LockMode::exclusive, LockMode::exclusive, LockStatus::busy},
    };
    for (const Case& c : cases) {
        disk::FileLock first, second;
        ASSERT_EQ(disk::lockFile("SEASON.QDL", c.first, 0ms, first).status, LockStatus::locked);
        EXPECT_EQ(disk::lockFile("SEASON.QDL", c.second, 50ms, second).status, c.expected);
        EXPECT_EQ(second.held(), c.expected == LockStatus::locked);
        first.release();  // released: the second is granted
        EXPECT_EQ(disk::lockFile("SEASON.QDL", c.second, 0ms, second).status, LockStatus::locked);
    }
}

TEST(FileLockTest, AWaiterIsGrantedTheLockWhenItIsReleased) {
    ScratchFolder scratch;
    writeText("SEASON.QDL", "old");
    disk::FileLock holder;
    ASSERT_EQ(disk::lockFile("SEASON.QDL", LockMode::exclusive, 0ms, holder).status, LockStatus::locked);
    std::thread releaser([&] {
        std::this_thread::sleep_for(150ms);
        holder.release();
    });
    disk::FileLock waiter;
    EXPECT_EQ(disk::lockFile("SEASON.QDL", LockMode::exclusive, 5s, waiter).status, LockStatus::locked);
    releaser.join();
}

// A writer that renames a new season over the file while it holds the lock: the waiter must end up
// holding (and reading) the new file, not the old one the rename unlinked.
TEST(FileLockTest, AWaiterAfterARenameHoldsTheNewFile) {
    ScratchFolder scratch;
    writeText("SEASON.QDL", "old");
    disk::FileLock writer;
    ASSERT_EQ(disk::lockFile("SEASON.QDL", LockMode::exclusive, 0ms, writer).status, LockStatus::locked);
    std::thread write([&] {
        std::this_thread::sleep_for(150ms);
        std::string text = "new";
        int error = 0;
        iovec piece{text.data(), text.size()};
        EXPECT_TRUE(fileio::replaceFile("SEASON.QDL", {piece}, error));
        writer.release();
    });
    disk::FileLock waiter;
    EXPECT_EQ(disk::lockFile("SEASON.QDL", LockMode::exclusive, 5s, waiter).status, LockStatus::locked);
    write.join();
    EXPECT_EQ(readThrough(waiter.fd()), "new");
}

TEST(FileLockTest, NothingToLockIsToldApart) {
    ScratchFolder scratch;
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    ::mkdir("folder", 0700);
    disk::FileLock lock;
    EXPECT_EQ(disk::lockFile("missing.QDL", LockMode::exclusive, 0ms, lock).status, LockStatus::noFile);
    EXPECT_EQ(disk::lockFile("pipe", LockMode::exclusive, 0ms, lock).status, LockStatus::notRegular);
    EXPECT_EQ(disk::lockFile("folder", LockMode::shared, 0ms, lock).status, LockStatus::notRegular);
    EXPECT_FALSE(lock.held());
}

// A lock taken by another process through flock(2) directly (as another copy of the command does) is
// honoured, and a closed lock is gone for good.
TEST(FileLockTest, ALockOfAnotherProcessIsWaitedFor) {
    ScratchFolder scratch;
    writeText("SEASON.QDL", "old");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open("SEASON.QDL", O_RDONLY);
        ::flock(fd, LOCK_EX);
        char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        ::usleep(300000);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    disk::FileLock lock;
    EXPECT_EQ(disk::lockFile("SEASON.QDL", LockMode::shared, 0ms, lock).status, LockStatus::busy);
    EXPECT_EQ(disk::lockFile("SEASON.QDL", LockMode::shared, 10s, lock).status, LockStatus::locked);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
