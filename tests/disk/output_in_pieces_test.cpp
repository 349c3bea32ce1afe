// The safe write of an output built in pieces: a failure at any step, however much was handed on
// before it, leaves the old file as it was and no temporary beside it; a refused path is told before
// anything is built.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "disk/fileio.h"
#include "disk/output_buffer.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> folderEntries(const std::string& folder = ".") {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Lines "line N\n" from 0 to count - 1, a boundary after each: several pieces' worth when count is
// large.
void lines(disk::OutputBuffer& out, int count) {
    for (int n = 0; n < count; ++n) {
        out.text() += "line " + std::to_string(n) + "\n";
        out.boundary();
    }
}

std::string expectedLines(int count) {
    std::string text;
    for (int n = 0; n < count; ++n) text += "line " + std::to_string(n) + "\n";
    return text;
}

// A write that takes `allowance` bytes in all, then fails with no room left.
std::size_t allowance = 0;
ssize_t writeThenFail(int fd, const iovec* pieces, int count) {
    std::size_t asked = 0;
    for (int k = 0; k < count; ++k) asked += pieces[k].iov_len;
    if (allowance == 0) {
        errno = ENOSPC;
        return -1;
    }
    std::vector<iovec> part(pieces, pieces + count);
    std::size_t room = std::min(asked, allowance);
    for (iovec& piece : part) {
        piece.iov_len = std::min(piece.iov_len, room);
        room -= piece.iov_len;
    }
    const ssize_t put = ::writev(fd, part.data(), count);
    if (put > 0) allowance -= static_cast<std::size_t>(put);
    return put;
}

int failWith(int errorNumber) {
    errno = errorNumber;
    return -1;
}

TEST(OutputInPiecesTest, AFailureAtAnyStepLeavesTheOldFileAndNoTemporary) {
    constexpr int count = 400'000;  // about 5 MB: the failures come after pieces were written
    const std::size_t none = SIZE_MAX;
    struct Case {
        const char* step;
        std::size_t writeAllowance;  // bytes written before a write fails; none: none fails
        int (*fsync)(int);
        int (*rename)(const char*, const char*);
        const char* message;
    };
    const Case cases[] = {
        {"the first piece", 0, ::fsync, ::rename, "cannot be written: No space left on device"},
        {"inside the third piece", 2 * disk::outputPieceSize + 1000, ::fsync, ::rename,
         "cannot be written: No space left on device"},
        {"the last piece, past the others", expectedLines(count).size() - 10, ::fsync, ::rename,
         "cannot be written: No space left on device"},
        {"the flush", none, [](int) { return failWith(EIO); }, ::rename,
         "cannot be written: Input/output error"},
        {"the rename", none, ::fsync, [](const char*, const char*) { return failWith(EXDEV); },
         "cannot be written: Invalid cross-device link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ScratchFolder scratch;
        std::ofstream("season.json") << "the old season";
        ::chmod("season.json", 0640);
        allowance = c.writeAllowance;
        if (c.writeAllowance != none) fileio::operations.writev = writeThenFail;
        fileio::operations.fsync = c.fsync;
        fileio::operations.rename = c.rename;
        std::string buffer = "left over", error;
        const bool written = disk::writeFileInPieces(
            "season.json", buffer, [](disk::OutputBuffer& out) { lines(out, count); }, error,
            fileio::Links::followOwnOnly);
        fileio::operations = fileio::systemOperations();
        EXPECT_FALSE(written);
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(contentOf("season.json"), "the old season");
        EXPECT_EQ(fs::status("season.json").permissions(), fs::perms(0640));
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"season.json"});
        EXPECT_TRUE(buffer.empty());
    }
}

TEST(OutputInPiecesTest, ManyPiecesThroughOneBufferMakeTheWholeFileInItsPlace) {
    ScratchFolder scratch;
    ::mkdir("closed", 0700);
    std::ofstream("closed/marks.csv") << "old";
    ::chmod("closed/marks.csv", 0604);
    ::symlink("closed/marks.csv", "marks.csv");  // an own link in a folder closed to others
    std::string buffer, error;
    for (int count : {300'000, 7}) {  // the buffer used again for a smaller file
        SCOPED_TRACE(count);
        ASSERT_TRUE(disk::writeFileInPieces(
            "marks.csv", buffer, [count](disk::OutputBuffer& out) { lines(out, count); }, error,
            fileio::Links::followOwnOnly))
            << error;
        EXPECT_EQ(contentOf("closed/marks.csv"), expectedLines(count));
        EXPECT_TRUE(fs::is_symlink("marks.csv"));
        EXPECT_EQ(fs::status("closed/marks.csv").permissions(), fs::perms(0604));
        EXPECT_EQ(folderEntries("closed"), std::vector<std::string>{"marks.csv"});
        EXPECT_TRUE(buffer.empty());
        EXPECT_LE(buffer.capacity(), 2 * disk::outputPieceSize);  // never grown to the whole output
    }
}

TEST(OutputInPiecesTest, APathThatMayNotBeWrittenIsToldBeforeAnythingIsBuilt) {
    ScratchFolder scratch;
    ::mkdir("a folder", 0700);
    ::mkfifo("a pipe", 0600);
    ::mkdir("open", 0700);
    ::chmod("open", 01777);  // as /tmp is
    std::ofstream("target") << "precious";
    ::symlink("../target", "open/planted");
    struct Case {
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"a folder", "is not a plain file; nothing was written"},
        {"a pipe", "is not a plain file; nothing was written"},
        {"open/planted",
         "is a symbolic link of another user or in a folder others may write to; nothing was written "
         "through it"},
        {"missing/out.csv", "cannot be written: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        bool built = false;
        std::string buffer, error;
        EXPECT_FALSE(disk::writeFileInPieces(
            c.path, buffer, [&built](disk::OutputBuffer&) { built = true; }, error,
            fileio::Links::followOwnOnly));
        EXPECT_FALSE(built);
        EXPECT_EQ(error, c.message);
    }
    EXPECT_EQ(contentOf("target"), "precious");
    EXPECT_TRUE(fs::is_symlink("open/planted"));
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"a folder", "a pipe", "open", "target"}));
    EXPECT_EQ(folderEntries("open"), std::vector<std::string>{"planted"});
}

TEST(OutputInPiecesTest, AReplacementDroppedWithoutCommitRemovesItsTemporary) {
    ScratchFolder scratch;
    std::ofstream("page.html") << "old page";
    {
        fileio::Replacement file("page.html", fileio::Links::followOwnOnly);
        ASSERT_EQ(file.error(), 0);
        const std::string part = "<!DOCTYPE html>";
        EXPECT_TRUE(file.write(part.data(), part.size()));
        EXPECT_EQ(folderEntries().size(), 2u);  // the temporary beside the page
    }
    EXPECT_EQ(contentOf("page.html"), "old page");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"page.html"});
}

}  // namespace
