// The fixture of the end-to-end tests of vividav: a temporary folder, empty or holding a copy of the
// demo season, the program started there in a terminal with a stand-in spooler on PATH, and the
// helpers that read the main screen, the league file and what the spooler was given.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "harness/pty_session.h"
#include "harness/terminal_input.h"
#include "support/league_image.h"

namespace e2e::program {

namespace fs = std::filesystem;
using e2e::Launch;
using e2e::PtySession;
using namespace std::chrono_literals;

// ANSI colour indexes of the DOS colours the main screen uses.
inline constexpr int ansiBlack = 0;
inline constexpr int ansiBlue = 4;
inline constexpr int ansiRed = 1;
inline constexpr int ansiCyan = 6;
inline constexpr int ansiLightGrey = 7;
inline constexpr int ansiLightRed = 9;
inline constexpr int ansiYellow = 11;
inline constexpr int white = 15;

inline const std::string statusLine =
    "[F1] - Help  [ESC] - Menu   [F6] o [TAB] - Cambia finestra   [F12] - Stampa";
inline const std::string exitQuestion = "Si desidera uscire dall'ambiente di gestione campionato?";
inline constexpr std::size_t matchdaysEnd = leagueLayout::playersStart;  // the first player record

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first line of the last-file memory: the league file it names.
inline std::string firstLine(const std::string& text) {
    return text.substr(0, text.find("\r\n"));
}

class ProgramInTerminal : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vividav-e2e-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        spoolerLog_ = folder_.parent_path() / (folder_.filename().string() + "-lp.out");
    }
    void TearDown() override {
        session_.kill();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        fs::remove(spoolerLog_, ignored);
        fs::remove(spoolerLog_.string() + ".args", ignored);
    }

    // The demo season copied into the test's folder; the name of its league file.
    std::string copyDemo() {
        for (const auto& entry : fs::directory_iterator(DEMO_FOLDER)) {
            fs::copy(entry.path(), folder_ / entry.path().filename(), fs::copy_options::recursive);
        }
        return firstLine(readFile(folder_ / "Files.dat"));
    }

    // Starts the program in the folder with the stand-in spooler first on PATH and a plain shell
    // for Alt+H, and waits for the main screen's status line. A shell command line given is run
    // first, the program exec'ed at its end ("ulimit -f 8", say).
    void start(bool spoolerFails = false, std::string_view shellFirst = {}) {
        Launch launch{{VIVIDAV_PROGRAM}, folder_.string(), {}};
        if (!shellFirst.empty())
            launch.arguments = {"/bin/sh", "-c", std::string(shellFirst) + " && exec \"$0\"",
                                VIVIDAV_PROGRAM};
        const char* path = std::getenv("PATH");
        launch.environment = {
            {"PATH", std::string(STAND_IN_LP_FOLDER) + ":" + (path ? path : "/usr/bin:/bin")},
            {"LP_STAND_IN_LOG", spoolerLog_.string()},
            {"SHELL", "/bin/sh"}};
        if (spoolerFails) launch.environment.emplace_back("LP_STAND_IN_FAIL", "1");
        ASSERT_TRUE(session_.start(launch)) << session_.errorText();
        ASSERT_TRUE(session_.waitForText(25, 1, statusLine, 10s)) << session_.screenDump();
        ASSERT_TRUE(session_.waitQuiet(100ms, 5s));
    }

    // Whether row carries the selection bar: black on light grey over columns 3 to 78, but for the
    // cell under the mouse pointer, whose colours the pointer inverts.
    bool barOn(int row) const {
        for (int column = 3; column <= 78; ++column) {
            if (row == pointerRow_ && column == pointerColumn_) continue;
            if (session_.foregroundAt(row, column) != ansiBlack ||
                session_.backgroundAt(row, column) != ansiLightGrey) {
                return false;
            }
        }
        return true;
    }
    bool waitForBar(int row) {
        return session_.waitUntil([&] { return barOn(row); }, 3s);
    }

    // The pointer moved onto a cell and clicked there, as a terminal reports it.
    void clickAt(int row, int column) {
        pointerRow_ = row;
        pointerColumn_ = column;
        session_.send(e2e::xterm::moveTo(row, column));
        session_.send(e2e::xterm::leftClick(row, column));
    }

    // Answers the prompt that is open with a new name in place of the offered one.
    void typeIntoPrompt(std::string_view name) {
        for (int i = 0; i < 40; ++i) session_.send(e2e::xterm::backspace);
        ASSERT_TRUE(session_.waitForText(12, 20, "_ ", 3s)) << session_.screenDump();
        session_.send(name);
        session_.send(e2e::xterm::enter);
    }

    std::string spoolerText() const { return readFile(spoolerLog_); }
    std::string spoolerArguments() const { return readFile(spoolerLog_.string() + ".args"); }
    bool waitForSpooler(std::string_view ending) {
        return session_.waitUntil([&] { return spoolerText().ends_with(ending); }, 5s);
    }

    fs::path folder_;
    fs::path spoolerLog_;
    PtySession session_;
    int pointerRow_ = 0;
    int pointerColumn_ = 0;
};

// The demo season as its league file holds it: the opponent at offset 0 of a matchday record, the
// name at 0 and the number at 20 of a player record.
struct DemoFacts {
    std::string firstOpponent;
    std::string firstPlayerName;
    std::string firstPlayerNumber;
    std::size_t players = 0;
};

inline DemoFacts demoFacts(const std::string& league) {
    DemoFacts facts;
    facts.firstOpponent = league.substr(32, 19);
    facts.firstPlayerName = league.substr(matchdaysEnd, 19);
    facts.firstPlayerNumber = league.substr(matchdaysEnd + 20, 2);
    facts.players = (league.size() - matchdaysEnd) / leagueLayout::playerSize;
    return facts;
}

}  // namespace e2e::program
