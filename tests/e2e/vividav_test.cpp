// The real program in a terminal: the first start in an empty folder, the demo season, saving and
// loading through the prompts, printing through a stand-in spooler, and the exit that gives the
// terminal back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

    // Starts the program in the folder with the stand-in spooler first on PATH and a plain shell
    // for Alt+H, and waits for
    // the main screen's status line.
    void start(bool spoolerFails = false) {
        Launch launch{{VIVIDAV_PROGRAM}, folder_.string(), {}};
        const char* path = std::getenv("PATH");
        launch.environment = {{"PATH", std::string(STAND_IN_LP_FOLDER) + ":" + (path ? path : "/usr/bin:/bin")},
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

// Report lines as the spooler gets them: UTF-8, each ended by CR LF.
const std::string separator = std::string(75, '-') + "\r\n";
const std::string heading = "                    Gestione Quadrivello campionato 1997-98\r\n";

std::vector<std::string> reportLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

int numberIn(char digit) { return digit >= '0' && digit <= '9' ? digit - '0' : 0; }

// The matchday list's line of matchday 1, from the fields of its record in the league file.
std::string firstMatchdayLine(const std::string& league) {
    const std::string record = league.substr(32, 429);
    const int goalsFor = numberIn(record[28]);
    const int goalsAgainst = numberIn(record[29]);
    const char* result = goalsFor < goalsAgainst ? "  Sconfitta" : goalsFor > goalsAgainst ? "  Vittoria" : "  Pareggio";
    return "   1  " + record.substr(0, 19) + "  " + record.substr(22, 3) + "  " + record.substr(25, 3) + "  " +
           record.substr(28, 1) + "  " + record.substr(29, 1) + result + "   ";
}

TEST_F(ProgramInTerminal, F12HandsTheMatchdayListToTheSpooler) {
    const std::string league = readFile(folder_ / copyDemo());
    start();
    const std::string before = session_.screenDump();
    session_.send(e2e::xterm::f12);
    ASSERT_TRUE(waitForSpooler(" pts=punti squadra; pta=punti avv.; gs=goal segnati; ga=goal avv.\r\n"))
        << spoolerText();
    EXPECT_EQ(spoolerArguments(), "\n") << "lpt1: is lp for the default printer";
    const std::vector<std::string> lines = reportLines(spoolerText());
    ASSERT_EQ(lines.size(), 3U + 4U + 40U + 2U);
    EXPECT_EQ(lines[0] + "\r\n", heading);
    EXPECT_TRUE(lines[1].starts_with(std::string(14, ' ')) && lines[1].size() > 14) << lines[1];
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "   Giornate di campionato:");
    EXPECT_EQ(lines[4], "   ");
    EXPECT_EQ(lines[5], "  N°  Avversario            pts  pta  gs ga Risultato  ");
    EXPECT_EQ(lines[6] + "\r\n", separator);
    EXPECT_EQ(lines[7], firstMatchdayLine(league));
    // An empty matchday: its number, the opponent field of 19 NULs (sent as blanks) and 3 blanks.
    EXPECT_EQ(lines[7 + 39], "  40  " + std::string(19 + 3, ' '));
    EXPECT_EQ(lines[47] + "\r\n", separator);
    // The printer was ready: no message, the screen as it was.
    ASSERT_TRUE(session_.waitQuiet(200ms, 3s));
    EXPECT_EQ(session_.screenDump(), before);
}

TEST_F(ProgramInTerminal, F12InTheSquadWindowPrintsTheSquadOnTheSecondPort) {
    const std::string league = readFile(folder_ / copyDemo());
    { std::ofstream marker(folder_ / "pLPT2.PRN"); }
    start();
    session_.send(e2e::xterm::tab);
    ASSERT_TRUE(waitForBar(2)) << session_.screenDump();
    session_.send(e2e::xterm::f12);
    ASSERT_TRUE(waitForSpooler("  * = presenza in squadra     + = presenza in campionato\r\n")) << spoolerText();
    EXPECT_EQ(spoolerArguments(), "-d lpt2\n");
    const std::vector<std::string> lines = reportLines(spoolerText());
    const std::size_t players = (league.size() - matchdaysEnd) / 203;
    ASSERT_EQ(lines.size(), 3U + 4U + players + 2U);
    EXPECT_EQ(lines[3], "   Giocatori in squadra:");
    EXPECT_EQ(lines[5], "  N°  Nome                 R.  Presenze                        Pr.  Media");
    const std::string player = league.substr(matchdaysEnd, 203);
    EXPECT_TRUE(lines[7].starts_with("  " + player.substr(20, 2) + "  " + player.substr(0, 19) + " " +
                                     player.substr(22, 1) + "   "))
        << lines[7];
    EXPECT_TRUE(lines[7].ends_with("   ")) << lines[7];
}

TEST_F(ProgramInTerminal, AFailingSpoolerGivesOneMessage) {
    copyDemo();
    start(/*spoolerFails=*/true);
    session_.send(e2e::xterm::f12);
    ASSERT_TRUE(session_.waitForText(12, 31, "Stampante non pronta", 5s)) << session_.screenDump();
    EXPECT_EQ(session_.backgroundAt(12, 31), ansiRed);
    session_.send(" ");
    ASSERT_TRUE(session_.waitUntil([&] { return session_.text(12, 31, 20) != "Stampante non pronta"; }, 3s));
    ASSERT_TRUE(session_.waitQuiet(300ms, 3s));
    EXPECT_EQ(session_.screenDump().find("Stampante non pronta"), std::string::npos) << session_.screenDump();
    EXPECT_TRUE(barOn(12)) << "back in the matchday window";
}

TEST_F(ProgramInTerminal, TheShellLeavesTheScreenAndComesBack) {
    copyDemo();
    start();
    const std::string before = session_.screenDump();
    session_.send(e2e::xterm::alt('h'));
    ASSERT_TRUE(session_.waitUntil([&] { return !session_.alternateScreen(); }, 3s));
    ASSERT_TRUE(session_.waitForTextAnywhere("Digitare EXIT per tornare a Gestione Quadrivello", 3s))
        << session_.screenDump();
    EXPECT_TRUE(session_.cursorVisible());
    session_.send("echo e2e-$((6*7))\r");
    ASSERT_TRUE(session_.waitForTextAnywhere("e2e-42", 5s)) << session_.screenDump();
    session_.send("exit\r");
    ASSERT_TRUE(session_.waitUntil([&] { return session_.alternateScreen(); }, 5s));
    ASSERT_TRUE(session_.waitUntil([&] { return session_.screenDump() == before; }, 5s)) << session_.screenDump();
    EXPECT_FALSE(session_.cursorVisible());
}

TEST_F(ProgramInTerminal, ExitAsksFirstAndGivesTheTerminalBack) {
    const std::string leagueName = copyDemo();
    start();
    // The pointer on the menu rows opens the menu; a click on Esci asks the question.
    clickAt(23, 32);
    ASSERT_TRUE(session_.waitForTextAnywhere(exitQuestion, 3s)) << session_.screenDump();
    EXPECT_EQ(session_.text(13, 36, 11), "[S]i   [N]o");
    clickAt(13, 44);
    ASSERT_TRUE(session_.waitUntil([&] { return session_.screenDump().find(exitQuestion) == std::string::npos; }, 3s));
    EXPECT_FALSE(session_.exited());

    // From the matchday window again, Alt+E and yes end the program.
    session_.send(e2e::xterm::moveTo(15, 40));
    pointerRow_ = 15;
    pointerColumn_ = 40;
    ASSERT_TRUE(waitForBar(12)) << session_.screenDump();
    std::filesystem::remove(folder_ / "Files.dat");
    session_.send(e2e::xterm::alt('e'));
    ASSERT_TRUE(session_.waitForTextAnywhere(exitQuestion, 3s)) << session_.screenDump();
    session_.send("S");
    ASSERT_TRUE(session_.waitExit(5s)) << session_.screenDump();
    EXPECT_TRUE(WIFEXITED(session_.exitStatus()));
    EXPECT_EQ(WEXITSTATUS(session_.exitStatus()), 0);
    EXPECT_FALSE(session_.alternateScreen());
    EXPECT_TRUE(session_.cursorVisible());
    EXPECT_EQ(session_.mouseMode(), 0);
    EXPECT_EQ(firstLine(readFile(folder_ / "Files.dat")), leagueName);
}

TEST_F(ProgramInTerminal, AnIdleMainScreenLeavesTheProcessorAlone) {
    copyDemo();
    start();
    const std::size_t bytesBefore = session_.received().size();
    const long long before = session_.childCpuNanoseconds();
    ASSERT_GE(before, 0);
    const auto started = std::chrono::steady_clock::now();
    session_.waitUntil([] { return false; }, 3s);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double share = static_cast<double>(session_.childCpuNanoseconds() - before) / 1e9 / wall;
    std::printf("idle main screen: %.4f%% of a core over %.1f s\n", share * 100, wall);
    EXPECT_LT(share, 0.01);
    EXPECT_EQ(session_.received().size(), bytesBefore);
}

TEST_F(ProgramInTerminal, ClosingTheTerminalEndsTheProgram) {
    copyDemo();
    start();
    session_.hangUp();
    EXPECT_TRUE(session_.waitExit(5s)) << "still running after its terminal was closed";
}

}  // namespace
