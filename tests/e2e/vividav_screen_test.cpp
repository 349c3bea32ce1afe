// The real program in a terminal: the first start in an empty folder, the demo season, saving and
// loading through the prompts, the shell, the exit that gives the terminal back, an idle main
// screen and a terminal that goes away.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "program_in_terminal.h"

namespace {

using namespace e2e::program;
using e2e::program::ProgramInTerminal;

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
    EXPECT_EQ(session_.foregroundAt(13, 34), ansiYellow);
    const std::string result = session_.text(13, 56, 13);
    EXPECT_TRUE(result == "Vittoria     " || result == "Pareggio     " || result == "Sconfitta    ")
        << result;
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
    ASSERT_TRUE(
        session_.waitUntil([&] { return firstLine(readFile(folder_ / "Files.dat")) == "copia.QDL"; }, 5s))
        << session_.screenDump();
    EXPECT_EQ(readFile(folder_ / "copia.QDL"), original) << "the demo league saved again byte for byte";

    // Loading offers the saved name in capitals; a missing file is reported and leaves the league as it
    // was, while the last-file memory names the file asked for.
    session_.send(e2e::xterm::alt('c'));
    ASSERT_TRUE(session_.waitForText(11, 32, "File da caricare", 3s)) << session_.screenDump();
    EXPECT_EQ(session_.text(12, 20, 10), "COPIA.QDL_");
    typeIntoPrompt("nessuno");
    ASSERT_TRUE(session_.waitForText(12, 28, "Impossibile aprire il file", 3s)) << session_.screenDump();
    session_.send(" ");
    ASSERT_TRUE(session_.waitUntil(
        [&] { return session_.screenDump().find("Impossibile") == std::string::npos; }, 3s));
    ASSERT_TRUE(session_.waitForText(2, 8, demoFacts(original).firstPlayerName, 3s)) << session_.screenDump();
    EXPECT_EQ(firstLine(readFile(folder_ / "Files.dat")), "nessuno.QDL");

    // The copy loads under its name in capitals, found whatever the case.
    session_.send(e2e::xterm::alt('c'));
    ASSERT_TRUE(session_.waitForText(12, 20, "NESSUNO.QDL_", 3s)) << session_.screenDump();
    typeIntoPrompt("COPIA.QDL");
    ASSERT_TRUE(
        session_.waitUntil([&] { return firstLine(readFile(folder_ / "Files.dat")) == "COPIA.QDL"; }, 5s))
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

// Two instances on the same season: each one's save asks before overwriting what the other saved.
TEST_F(ProgramInTerminal, TwoInstancesAskBeforeSavingOverEachOther) {
    const std::string leagueName = copyDemo();
    const fs::path league = folder_ / leagueName;
    start();
    PtySession other;
    ASSERT_TRUE(other.start(Launch{{VIVIDAV_PROGRAM}, folder_.string(), {{"SHELL", "/bin/sh"}}}));
    ASSERT_TRUE(other.waitForText(25, 1, statusLine, 10s)) << other.screenDump();
    ASSERT_TRUE(other.waitQuiet(100ms, 5s));
    const auto inode = [&] {
        struct stat info {};
        ::stat(league.c_str(), &info);
        return info.st_ino;
    };
    const std::string question = "Il file è stato modificato da un altro programma; sovrascriverlo?";
    const auto save = [&](PtySession& session) {
        session.send(e2e::xterm::alt('s'));
        ASSERT_TRUE(session.waitForText(11, 33, "File da salvare", 3s)) << session.screenDump();
        session.send(e2e::xterm::enter);
    };

    const auto loaded = inode();
    save(other);  // the other instance loaded it too and finds it unchanged: it saves at once
    ASSERT_TRUE(other.waitUntil([&] { return inode() != loaded; }, 5s)) << other.screenDump();
    const auto savedByOther = inode();

    save(session_);
    ASSERT_TRUE(session_.waitForTextAnywhere(question, 3s)) << session_.screenDump();
    session_.send("n");
    ASSERT_TRUE(
        session_.waitUntil([&] { return session_.screenDump().find(question) == std::string::npos; }, 3s));
    EXPECT_EQ(inode(), savedByOther) << "N writes nothing";

    save(session_);
    ASSERT_TRUE(session_.waitForTextAnywhere(question, 3s)) << session_.screenDump();
    session_.send("s");
    ASSERT_TRUE(session_.waitUntil([&] { return inode() != savedByOther; }, 5s)) << session_.screenDump();

    save(other);  // now the other instance's file has changed under it
    EXPECT_TRUE(other.waitForTextAnywhere(question, 3s)) << other.screenDump();
    other.kill();
}

// Past the file-size limit (a few kilobytes here, the demo league is 22) the save fails with its
// message, leaves no file and no temporary behind, and the program goes on with the season in memory.
TEST_F(ProgramInTerminal, ASavePastTheFileSizeLimitFailsWithItsMessageAndTheProgramGoesOn) {
    const std::string leagueName = copyDemo();
    const std::string original = readFile(folder_ / leagueName);
    start(false, "ulimit -f 8");
    const auto saveAs = [&](std::string_view name) {
        session_.send(e2e::xterm::alt('s'));
        ASSERT_TRUE(session_.waitForText(11, 33, "File da salvare", 3s)) << session_.screenDump();
        typeIntoPrompt(name);
        ASSERT_TRUE(session_.waitForTextAnywhere("Errore nel salvataggio del file", 5s))
            << session_.screenDump();
        session_.send(" ");
        ASSERT_TRUE(session_.waitUntil(
            [&] { return session_.screenDump().find("Errore nel salvataggio") == std::string::npos; }, 3s));
    };
    saveAs("copia");
    saveAs(leagueName);  // over the league file itself: the old one stays
    ASSERT_TRUE(session_.waitForText(2, 8, demoFacts(original).firstPlayerName, 3s)) << session_.screenDump();
    EXPECT_EQ(session_.screenDump().find("Errore:"), std::string::npos) << "Files.dat was written";
    EXPECT_EQ(readFile(folder_ / leagueName), original);
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder_)) entries.push_back(entry.path().filename());
    std::vector<std::string> expected{"Files.dat", leagueName, "quadri.hlp"};
    std::sort(entries.begin(), entries.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries, expected);

    session_.send(e2e::xterm::alt('e'));  // the program still answers
    ASSERT_TRUE(session_.waitForTextAnywhere(exitQuestion, 3s)) << session_.screenDump();
    session_.send("s");
    ASSERT_TRUE(session_.waitExit(5s));
    EXPECT_EQ(firstLine(readFile(folder_ / "Files.dat")), leagueName);
}

// Whether the menu item of zone (row index, column index) is highlighted: its 12 columns black on
// light grey.
bool menuItemOn(const PtySession& session, int rowIndex, int columnIndex) {
    for (int column = 14 * columnIndex + 1; column <= 14 * columnIndex + 12; ++column) {
        if (session.backgroundAt(21 + rowIndex, column) != ansiLightGrey) return false;
    }
    return true;
}

TEST_F(ProgramInTerminal, TheAverageModeChosenInTheMenuLastsIntoTheNextRun) {
    const std::string leagueName = copyDemo();
    start();
    ASSERT_EQ(session_.text(1, 65, 14), "Medie complete");
    // A lone Escape opens the menu on Goal, the matchday marked by the triangle.
    session_.send(e2e::xterm::escape);
    ASSERT_TRUE(session_.waitUntil([&] { return menuItemOn(session_, 0, 0); }, 3s)) << session_.screenDump();
    EXPECT_EQ(session_.text(12, 2, 1), "►");
    for (int i = 0; i < 4; ++i) session_.send(e2e::xterm::right);  // stops at the edge, on Vis. medie
    ASSERT_TRUE(session_.waitUntil([&] { return menuItemOn(session_, 0, 3); }, 3s)) << session_.screenDump();
    session_.send(e2e::xterm::enter);
    ASSERT_TRUE(session_.waitForText(1, 65, "Medie nette   ", 3s)) << session_.screenDump();
    ASSERT_TRUE(waitForBar(12)) << "the menu closed, back in the matchday window";
    EXPECT_FALSE(menuItemOn(session_, 0, 3));

    session_.send(e2e::xterm::alt('e'));
    ASSERT_TRUE(session_.waitForTextAnywhere(exitQuestion, 3s));
    session_.send("s");
    ASSERT_TRUE(session_.waitExit(5s));
    const std::string memory = readFile(folder_ / "Files.dat");
    EXPECT_TRUE(memory.starts_with(leagueName + "\r\n")) << memory;
    EXPECT_TRUE(memory.ends_with("\r\n 0 \r\n")) << memory;

    start();
    EXPECT_EQ(session_.text(1, 65, 14), "Medie nette   ");
    session_.send(e2e::xterm::alt('v'));
    ASSERT_TRUE(session_.waitForText(1, 65, "Medie complete", 3s)) << session_.screenDump();
}

TEST_F(ProgramInTerminal, F1ShowsTheMainScreensHelpFromTheSeasonsFolder) {
    copyDemo();
    start();
    const std::string before = session_.screenDump();
    session_.send(e2e::xterm::f1);
    ASSERT_TRUE(session_.waitForTextAnywhere("GESTIONE DEL CAMPIONATO", 3s)) << session_.screenDump();
    EXPECT_EQ(session_.backgroundAt(12, 40), ansiRed);
    EXPECT_EQ(session_.foregroundAt(12, 40), white);
    session_.send(e2e::xterm::escape);
    ASSERT_TRUE(session_.waitUntil([&] { return session_.screenDump() == before; }, 3s))
        << session_.screenDump();
    EXPECT_TRUE(barOn(12));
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
    ASSERT_TRUE(session_.waitUntil([&] { return session_.screenDump() == before; }, 5s))
        << session_.screenDump();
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
    ASSERT_TRUE(session_.waitUntil(
        [&] { return session_.screenDump().find(exitQuestion) == std::string::npos; }, 3s));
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

TEST_F(ProgramInTerminal, SignalsEndTheProgramAndGiveTheTerminalBack) {
    copyDemo();
    for (const int signalNumber : {SIGINT, SIGTERM, SIGSEGV, SIGUSR1}) {
        SCOPED_TRACE(strsignal(signalNumber));
        start();
        kill(session_.pid(), signalNumber);
        ASSERT_TRUE(session_.waitExit(5s)) << session_.screenDump();
        EXPECT_FALSE(session_.alternateScreen());
        EXPECT_TRUE(session_.cursorVisible());
        EXPECT_EQ(session_.mouseMode(), 0);
    }
}

// kill -TSTP from outside. Started by the harness the program has no shell to stop it for (its
// process group is orphaned, so the stop itself is dropped), yet it gave the terminal back for the
// stop: it must take it again at once, raw and whole, as after a continue.
TEST_F(ProgramInTerminal, AStopRequestLeavesTheProgramRawAndWhole) {
    copyDemo();
    start();
    ASSERT_TRUE(barOn(12)) << session_.screenDump();
    kill(session_.pid(), SIGTSTP);
    ASSERT_TRUE(session_.waitQuiet(200ms, 5s));
    EXPECT_TRUE(session_.alternateScreen());
    EXPECT_EQ(session_.text(25, 1, static_cast<int>(statusLine.size())), statusLine);
    session_.send(e2e::xterm::down);  // taken without Enter: raw again
    EXPECT_TRUE(waitForBar(13)) << session_.screenDump();
}

// An endless last-file memory is read only as far as its limit: the program starts on an empty
// season and a termination request ends it.
TEST_F(ProgramInTerminal, AnEndlessLastFileMemoryStillStartsAndASignalEndsIt) {
    fs::create_symlink("/dev/zero", folder_ / "Files.dat");
    start();
    EXPECT_EQ(session_.text(12, 3, 2), " 1") << session_.screenDump();
    EXPECT_EQ(session_.text(3, 2, 78), std::string(78, ' ')) << "an empty squad";
    kill(session_.pid(), SIGTERM);
    ASSERT_TRUE(session_.waitExit(5s)) << session_.screenDump();
    EXPECT_FALSE(session_.alternateScreen());

    // A request that comes while the program is still starting ends it all the same. (Leaving wrote
    // a last-file memory of its own in place of the link.)
    fs::remove(folder_ / "Files.dat");
    fs::create_symlink("/dev/zero", folder_ / "Files.dat");
    ASSERT_TRUE(session_.start(Launch{{VIVIDAV_PROGRAM}, folder_.string(), {}}));
    session_.waitUntil([] { return false; }, 20ms);
    kill(session_.pid(), SIGTERM);
    ASSERT_TRUE(session_.waitExit(5s)) << session_.screenDump();
    EXPECT_FALSE(session_.alternateScreen());
}

TEST_F(ProgramInTerminal, ClosingTheTerminalEndsTheProgram) {
    copyDemo();
    start();
    session_.hangUp();
    EXPECT_TRUE(session_.waitExit(5s)) << "still running after its terminal was closed";
}

}  // namespace
