// The program as installed: laid out by `cmake --install` under a scratch prefix (or, when
// VIVIDAV_INSTALLED_ROOT names one, an unpacked package), then started in a season folder holding
// nothing but a league file. It starts, and F1 finds the installed help file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "harness/pty_session.h"
#include "harness/terminal_input.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string statusLine = "[F1] - Help  [ESC] - Menu   [F6] o [TAB] - Cambia finestra   [F12] - Stampa";
const std::string exitQuestion = "Si desidera uscire dall'ambiente di gestione campionato?";
const std::string helpTitle = "GESTIONE DEL CAMPIONATO - SCHERMATA PRINCIPALE";

fs::path scratchFolder(const char* name) {
    std::string pattern = (fs::temp_directory_path() / name).string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

class InstalledProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        season_ = scratchFolder("vividav-season-XXXXXX");
        ASSERT_FALSE(season_.empty());
        if (const char* given = std::getenv("VIVIDAV_INSTALLED_ROOT"); given && *given) {
            root_ = fs::path(given) / "usr";
            return;
        }
        installed_ = scratchFolder("vividav-install-XXXXXX");
        ASSERT_FALSE(installed_.empty());
        const std::string command =
            "cmake --install '" BUILD_FOLDER "' --prefix '" + installed_.string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        root_ = installed_;
    }
    void TearDown() override {
        session_.kill();
        std::error_code ignored;
        fs::remove_all(season_, ignored);
        if (!installed_.empty()) fs::remove_all(installed_, ignored);
    }

    fs::path root_;  // the prefix: bin/, share/
    fs::path season_;
    fs::path installed_;
    e2e::PtySession session_;
};

TEST_F(InstalledProgram, HoldsTheProgramsHelpDemoAndManualPages) {
    for (const char* file : {"bin/vividav", "share/vividav/quadri.hlp", "share/vividav/demo/DEMO.QDL",
                             "share/vividav/demo/Files.dat", "share/man/man1/vividav.1.gz",
                             "bin/vividav-league", "share/man/man1/vividav-league.1.gz"}) {
        EXPECT_TRUE(fs::is_regular_file(root_ / file)) << file;
    }
}

TEST_F(InstalledProgram, StartsInAFolderOfALeagueAloneAndShowsTheInstalledHelp) {
    fs::copy_file(root_ / "share/vividav/demo/DEMO.QDL", season_ / "DEMO.QDL");
    e2e::Launch launch{{(root_ / "bin/vividav").string()}, season_.string(), {{"SHELL", "/bin/sh"}}};
    ASSERT_TRUE(session_.start(launch)) << session_.errorText();
    ASSERT_TRUE(session_.waitForText(25, 1, statusLine, 10s)) << session_.screenDump();
    session_.send(e2e::xterm::f1);
    ASSERT_TRUE(session_.waitForTextAnywhere(helpTitle, 5s)) << session_.screenDump();
    session_.send(e2e::xterm::escape);
    session_.send(e2e::xterm::alt('e'));
    ASSERT_TRUE(session_.waitForTextAnywhere(exitQuestion, 5s)) << session_.screenDump();
    session_.send("s");
    ASSERT_TRUE(session_.waitExit(5s)) << session_.screenDump();
    EXPECT_FALSE(fs::exists(season_ / "quadri.hlp")) << "nothing is copied into the season's folder";
}

}  // namespace
