// The real program in a terminal: the first start in an empty folder, the demo season, saving and
// loading through the prompts, printing through a stand-in spooler, and the exit that gives the
// terminal back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "harness/pty_session.h"
#include "harness/terminal_input.h"

namespace {

namespace fs = std::filesystem;
using e2e::Launch;
using e2e::PtySession;
using namespace std::chrono_literals;

// ANSI colour indexes of the DOS colours the main screen uses.
constexpr int ansiBlack = 0;
constexpr int ansiBlue = 4;
constexpr int ansiRed = 1;
constexpr int ansiCyan = 6;
constexpr int ansiLightGrey = 7;
constexpr int ansiLightRed = 9;
constexpr int white = 15;

const std::string statusLine =
    "[F1] - Help  [ESC] - Menu   [F6] o [TAB] - Cambia finestra   [F12] - Stampa";
const std::string exitQuestion = "Si desidera uscire dall'ambiente di gestione campionato?";
constexpr std::size_t matchdaysEnd = 32 + 40 * 429;  // the first player record of a version-260 file

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first line of the last-file memory: the league file it names.
std::string firstLine(const std::string& text) { return text.substr(0, text.find("\r\n")); }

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

    // Starts the program in the folder with the stand-in spooler first on PATH, and waits for
    // the main screen's status line.
    void start(bool spoolerFails = false) {
        Launch launch{{VIVIDAV_PROGRAM}, folder_.string(), {}};
        const char* path = std::getenv("PATH");
        launch.environment = {{"PATH", std::string(STAND_IN_LP_FOLDER) + ":" + (path ? path : "/usr/bin:/bin")},
                              {"LP_STAND_IN_LOG", spoolerLog_.string()}};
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
    bool waitForBar(int row) { return session_.waitUntil([&] { return barOn(row); }, 3s); }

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

TEST_F(ProgramInTerminal, FirstStartWithoutLastFileMemoryShowsAnEmptySeason) {
    start();
    EXPECT_TRUE(session_.alternateScreen());
    EXPECT_FALSE(session_.cursorVisible());
    EXPECT_EQ(session_.text(1, 30, 22), " Giocatori in squadra ");
    EXPECT_EQ(session_.text(11, 29, 24), " Giornate di campionato ");
    EXPECT_EQ(session_.text(1, 65, 14), "Medie complete");
    EXPECT_EQ(session_.foregroundAt(1, 65), ansiLightRed);
    EXPECT_EQ(session_.text(23, 63, 13), "Versione 1.4b");
    EXPECT_EQ(session_.foregroundAt(25, 1), white);
    EXPECT_EQ(session_.backgroundAt(25, 80), ansiCyan);
    EXPECT_EQ(session_.backgroundAt(5, 40), ansiBlue);
    EXPECT_EQ(session_.text(1, 1, 1), "╔");
    EXPECT_EQ(session_.text(20, 80, 1), "╝");
    // The start message is gone, the squad pane is empty and matchday 1 carries the bar.
    EXPECT_EQ(session_.text(3, 2, 78), std::string(78, ' '));
    EXPECT_EQ(session_.text(12, 3, 2), " 1");
    EXPECT_EQ(session_.text(19, 3, 2), " 8");
    EXPECT_TRUE(barOn(12)) << session_.screenDump();

    // The squad window is skipped: after F6 the arrows still move the matchday bar.
    session_.send(e2e::xterm::f6);
    session_.send(e2e::xterm::down);
    ASSERT_TRUE(waitForBar(13)) << session_.screenDump();
    EXPECT_FALSE(barOn(12));
    session_.send(e2e::xterm::tab);
    session_.send(e2e::xterm::up);
    ASSERT_TRUE(waitForBar(12)) << session_.screenDump();

    // Leaving writes the last-file memory even though nothing was loaded.
    session_.send(e2e::xterm::alt('e'));
    ASSERT_TRUE(session_.waitForTextAnywhere(exitQuestion, 3s)) << session_.screenDump();
    session_.send("s");
    ASSERT_TRUE(session_.waitExit(5s)) << session_.screenDump();
    EXPECT_EQ(readFile(folder_ / "Files.dat"), "\r\n 0\r\n-1 \r\n");
}

// The demo season as its league file holds it (Part of the byte layout: opponent at offset 0 of a
// matchday record, name at 0 and number at 20 of a player record).
struct DemoFacts {
    std::string firstOpponent;
    std::string firstPlayerName;
    std::string firstPlayerNumber;
    std::size_t players = 0;
};

DemoFacts demoFacts(const std::string& league) {
    DemoFacts facts;
    facts.firstOpponent = league.substr(32, 19);
    facts.firstPlayerName = league.substr(matchdaysEnd, 19);
    facts.firstPlayerNumber = league.substr(matchdaysEnd + 20, 2);
    facts.players = (league.size() - matchdaysEnd) / 203;
    return facts;
}

TEST_F(ProgramInTerminal, OpensOnTheDemoSeason) {
    const std::string leagueName = copyDemo();
    const std::string league = readFile(folder_ / leagueName);
    ASSERT_GT(league.size(), matchdaysEnd);
    const DemoFacts demo = demoFacts(league);
    start();
    ASSERT_TRUE(session_.waitForText(2, 8, demo.firstPlayerName, 3s)) << session_.screenDump();
    EXPECT_EQ(session_.text(2, 4, 2), demo.firstPlayerNumber);
    EXPECT_EQ(session_.text(12, 8, 19), demo.firstOpponent);
    // The second matchday is played: points yellow, then a result word.
    EXPECT_EQ(session_.foregroundAt(13, 34), 11);
    const std::string result = session_.text(13, 56, 13);
    EXPECT_TRUE(result == "Vittoria     " || result == "Pareggio     " || result == "Sconfitta    ") << result;
    if (demo.players >= 9) {
        EXPECT_NE(session_.text(10, 4, 2), "  ");
    }
    EXPECT_TRUE(barOn(12));

    // Tab gives the keyboard to the squad: the bar on player 1, the marker on matchday 1.
    session_.send(e2e::xterm::tab);
    ASSERT_TRUE(waitForBar(2)) << session_.screenDump();
    EXPECT_FALSE(barOn(12));
    EXPECT_EQ(session_.text(12, 2, 1), "►");
    // A click on the fourth line selects player 4.
    clickAt(5, 20);
    ASSERT_TRUE(waitForBar(5)) << session_.screenDump();
    EXPECT_FALSE(barOn(2));
}

TEST_F(ProgramInTerminal, SavesAndLoadsThroughThePrompts) {
    const std::string leagueName = copyDemo();
    const std::string original = readFile(folder_ / leagueName);
    start();

    session_.send(e2e::xterm::alt('s'));
    ASSERT_TRUE(session_.waitForText(11, 33, "File da salvare", 3s)) << session_.screenDump();
    std::string offered = leagueName;
    for (char& c : offered) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(session_.text(12, 20, static_cast<int>(offered.size()) + 1), offered + "_");
    typeIntoPrompt("copia");
    ASSERT_TRUE(session_.waitUntil([&] { return firstLine(readFile(folder_ / "Files.dat")) == "copia.QDL"; }, 5s))
        << session_.screenDump();
    EXPECT_EQ(readFile(folder_ / "copia.QDL"), original) << "the demo league saved again byte for byte";

    // Loading offers the saved name in capitals; a missing file is reported and changes nothing.
    session_.send(e2e::xterm::alt('c'));
    ASSERT_TRUE(session_.waitForText(11, 32, "File da caricare", 3s)) << session_.screenDump();
    EXPECT_EQ(session_.text(12, 20, 10), "COPIA.QDL_");
    typeIntoPrompt("nessuno");
    ASSERT_TRUE(session_.waitForText(12, 28, "Impossibile aprire il file", 3s)) << session_.screenDump();
    session_.send(" ");
    ASSERT_TRUE(session_.waitUntil([&] { return session_.screenDump().find("Impossibile") == std::string::npos; }, 3s));
    ASSERT_TRUE(session_.waitForText(2, 8, demoFacts(original).firstPlayerName, 3s)) << session_.screenDump();
    EXPECT_EQ(firstLine(readFile(folder_ / "Files.dat")), "nessuno.QDL");

    // The copy loads under its name in capitals, found whatever the case.
    session_.send(e2e::xterm::alt('c'));
    ASSERT_TRUE(session_.waitForText(12, 20, "NESSUNO.QDL_", 3s)) << session_.screenDump();
    typeIntoPrompt("COPIA.QDL");
    ASSERT_TRUE(session_.waitUntil([&] { return firstLine(readFile(folder_ / "Files.dat")) == "COPIA.QDL"; }, 5s))
        << session_.screenDump();
    ASSERT_TRUE(session_.waitForText(2, 8, demoFacts(original).firstPlayerName, 3s)) << session_.screenDump();
    EXPECT_EQ(session_.screenDump().find("Impossibile"), std::string::npos);

    // Escape in the prompt leaves everything as it was.
    session_.send(e2e::xterm::alt('s'));
    ASSERT_TRUE(session_.waitForText(11, 33, "File da salvare", 3s));
    session_.send(e2e::xterm::escape);
    ASSERT_TRUE(session_.waitUntil([&] { return session_.text(11, 33, 15) != "File da salvare"; }, 3s));
    EXPECT_EQ(firstLine(readFile(folder_ / "Files.dat")), "COPIA.QDL");
}

}  // namespace
