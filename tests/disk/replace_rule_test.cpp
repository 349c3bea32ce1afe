// What a safe write may replace, one rule for the program's saves and the command's outputs: nothing,
// a regular file or a link (written through to a regular file, else itself replaced); a folder, a
// pipe or a socket of that name is refused before anything is written, and stays.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "disk/fileio.h"
#include "disk/whole_files.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool replace(const std::string& path, std::string text, int& error) {
    iovec piece{text.data(), text.size()};
    return fileio::replaceFile(path, {piece}, error);
}

void makeSocket(const char* name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, name);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);  // the socket file stays
}

TEST(ReplaceRuleTest, OnlyNothingAFileOrALinkIsReplaced) {
    struct Case {
        const char* what;
        std::function<void()> make;  // makes "OUT" (and whatever it points at)
        bool written;
        std::function<bool()> leftAlone;  // what must still stand afterwards
    };
    const Case cases[] = {
        {"nothing", [] {}, true, [] { return true; }},
        {"a regular file", [] { std::ofstream("OUT") << "old"; }, true, [] { return true; }},
        {"a link to a file",
         [] {
             std::ofstream("target") << "old";
             fs::create_symlink("target", "OUT");
         },
         true, [] { return fs::is_symlink("OUT") && contentOf("target") == "new"; }},
        {"a link to a pipe",
         [] {
             ::mkfifo("pipe", 0600);
             fs::create_symlink("pipe", "OUT");
         },
         true, [] { return !fs::is_symlink("OUT") && fs::is_fifo("pipe"); }},
        {"a link to a folder",
         [] {
             fs::create_directory("folder");
             fs::create_symlink("folder", "OUT");
         },
         true, [] { return !fs::is_symlink("OUT") && fs::is_directory("folder"); }},
        {"a link to nothing", [] { fs::create_symlink("missing", "OUT"); }, true,
         [] { return !fs::is_symlink("OUT") && !fs::exists("missing"); }},
        {"a folder", [] { fs::create_directory("OUT"); }, false, [] { return fs::is_directory("OUT"); }},
        {"a pipe", [] { ::mkfifo("OUT", 0600); }, false, [] { return fs::is_fifo("OUT"); }},
        {"a socket", [] { makeSocket("OUT"); }, false, [] { return fs::is_socket("OUT"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder scratch;
        c.make();
        int error = 0;
        EXPECT_EQ(replace("OUT", "new", error), c.written);
        if (c.written) {
            EXPECT_EQ(contentOf("OUT"), "new");
        } else {
            EXPECT_EQ(error, fileio::notReplaceable);
        }
        EXPECT_TRUE(c.leftAlone());
        std::string message;
        EXPECT_EQ(disk::writeFileSafely("OUT", std::string_view("again"), message), c.written);
        if (!c.written) {
            EXPECT_EQ(message, "is not a plain file; nothing was written");
        }
    }
}

}  // namespace
