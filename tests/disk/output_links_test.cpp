// The links a write follows: a league file's own link always; another output's only when it is this
// user's and its folder is closed to others; a refused link is neither written through nor replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "disk/fileio.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool write(const std::string& path, std::string text, fileio::Links links, int& error) {
    iovec piece{text.data(), text.size()};
    return fileio::replaceFile(path, {piece}, error, links);
}

TEST(OutputLinksTest, AnOutputIsWrittenThroughOnlyAnOwnLinkInAClosedFolder) {
    ScratchFolder scratch;
    std::ofstream("target.csv") << "precious";
    ::mkdir("open", 0700);
    ::chmod("open", 01777);  // as /tmp is
    ::mkdir("closed", 0700);
    ASSERT_EQ(::symlink("../target.csv", "open/squad.csv"), 0);
    ASSERT_EQ(::symlink("../target.csv", "closed/squad.csv"), 0);
    struct Case {
        const char* path;
        fileio::Links links;
        bool writesThrough;
    };
    const Case cases[] = {
        {"open/squad.csv", fileio::Links::followOwnOnly, false},
        {"open/squad.csv", fileio::Links::followToFile, true},  // a league file's link, on purpose
        {"closed/squad.csv", fileio::Links::followOwnOnly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::ofstream("target.csv") << "precious";
        int error = 0;
        EXPECT_EQ(write(c.path, "new", c.links, error), c.writesThrough);
        EXPECT_EQ(contentOf("target.csv"), c.writesThrough ? "new" : "precious");
        EXPECT_TRUE(fs::is_symlink(c.path));  // never replaced either
        if (!c.writesThrough) {
            EXPECT_EQ(error, ELOOP);
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator("open"), fs::directory_iterator()), 1);  // no temporary
}

TEST(OutputLinksTest, ALinkOfAnotherUserIsNeverFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can plant a link of another user";
    ScratchFolder scratch;
    std::ofstream("target.csv") << "precious";
    ASSERT_EQ(::symlink("target.csv", "page.html"), 0);
    ASSERT_EQ(::lchown("page.html", 65534, 65534), 0);
    int error = 0;
    EXPECT_FALSE(write("page.html", "<html>", fileio::Links::followOwnOnly, error));
    EXPECT_EQ(error, ELOOP);
    EXPECT_EQ(contentOf("target.csv"), "precious");
}

}  // namespace
