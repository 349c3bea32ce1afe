// A command's inputs: only regular files are opened, at once and without waiting; "-" is standard
// input where allowed; a file larger than the limit or than memory is refused before it is held.
#include "disk/input_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "support/scratch_folder.h"

namespace {

using disk::InputStatus;

// Everything that is no regular file is refused at once, and said what it is; a pipe first of all,
// whose open or read would otherwise wait for a writer for ever.
TEST(InputFileTest, WhatIsNoRegularFileIsRefusedAtOnce) {
    ScratchFolder scratch;
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    ASSERT_EQ(::mkdir("folder", 0700), 0);
    ASSERT_EQ(::symlink("pipe", "link-to-pipe"), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "socket");
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    struct Case {
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"pipe", "is a named pipe, not a regular file"},
        {"link-to-pipe", "is a named pipe, not a regular file"},
        {"folder", "is a folder, not a regular file"},
        {"/dev/null", "is a device, not a regular file"},
        {"socket", "is a socket, not a regular file"},
        {"-", "cannot be opened: No such file or directory"},  // standard input only where allowed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string text = "stale";
        const disk::InputResult result = disk::readInput(c.path, false, text);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(disk::inputProblem(result), c.message);
        EXPECT_EQ(text, "");
    }
    ::close(sock);
}

TEST(InputFileTest, ARegularFileAndStandardInputAreReadWhole) {
    ScratchFolder scratch;
    std::string big(300000, 'x');  // several reads
    big += "end";
    std::ofstream("table.csv", std::ios::binary) << big;
    std::string text;
    ASSERT_TRUE(disk::readInput("table.csv", false, text).ok());
    EXPECT_EQ(text, big);

    // Standard input may be a pipe: that is what "-" is for.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const int saved = ::dup(STDIN_FILENO);
    ::dup2(ends[0], STDIN_FILENO);
    ::close(ends[0]);
    ASSERT_EQ(::write(ends[1], "a,b\n1,2\n", 8), 8);
    ::close(ends[1]);
    const disk::InputResult result = disk::readInput("-", true, text);
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
    ASSERT_TRUE(result.ok()) << disk::inputProblem(result);
    EXPECT_EQ(text, "a,b\n1,2\n");
}

// A file over the limit is refused by its size, before anything is read; a file larger than the
// machine's memory (a sparse one costs no disk) likewise, whatever limit the caller gave.
TEST(InputFileTest, AnInputTooLargeIsRefusedBeforeItIsHeld) {
    ScratchFolder scratch;
    std::ofstream("small.csv", std::ios::binary) << std::string(100, 'x');
    std::string text;
    disk::InputResult result = disk::readInput("small.csv", false, text, 99);
    EXPECT_EQ(result.status, InputStatus::tooLarge);
    EXPECT_EQ(result.size, 100u);
    EXPECT_TRUE(disk::readInput("small.csv", false, text, 100).ok());

    const int fd = ::open("huge.json", O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    const auto size = static_cast<off_t>(disk::machineMemory() + (1 << 20));
    const bool sparse = ::ftruncate(fd, size) == 0;
    ::close(fd);
    if (!sparse) GTEST_SKIP() << "no sparse file of " << size << " bytes here";
    result = disk::readInput("huge.json", false, text);
    EXPECT_EQ(result.status, InputStatus::tooLarge);
    EXPECT_NE(disk::inputProblem(result).find("too large"), std::string::npos);
    EXPECT_EQ(text, "");
}

}  // namespace
