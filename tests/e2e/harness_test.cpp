// The harness proved on the shell: what a program writes reaches the emulated screen with its colours,
// what the test sends reaches the program, emulator replies go back, and no child outlives its test.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "harness/pty_session.h"
#include "harness/terminal_input.h"

namespace {

using e2e::Launch;
using e2e::PtySession;
using namespace std::chrono_literals;

Launch shell(const std::string& script) {
    return Launch{{E2E_SHELL, "-c", script}, "", {}};
}

TEST(Harness, ShowsTextColoursAndModesAsTheProgramSetThem) {
    PtySession session;
    ASSERT_TRUE(session.start(
        shell("printf '\\033[?1049h\\033[?25l\\033[2J\\033[3;5H\\033[31;44mAB\\033[94;40mC\\033[0m"
              "\\033[4;1H\\342\\225\\224\\303\\250'; exec sleep 30")));
    ASSERT_TRUE(session.waitForText(4, 1, "╔è", 5s)) << session.screenDump();
    EXPECT_EQ(session.text(3, 5, 3), "ABC");
    EXPECT_EQ(session.foregroundAt(3, 5), 1);   // 31: red
    EXPECT_EQ(session.backgroundAt(3, 6), 4);   // 44: blue
    EXPECT_EQ(session.foregroundAt(3, 7), 12);  // 94: bright blue
    EXPECT_EQ(session.backgroundAt(3, 7), 0);
    EXPECT_EQ(session.characterAt(3, 8), 0U);  // erased
    EXPECT_EQ(session.foregroundAt(3, 8), e2e::defaultColour);
    EXPECT_EQ(session.backgroundAt(3, 8), e2e::defaultColour);
    EXPECT_EQ(session.characterAt(4, 1), U'╔');
    EXPECT_TRUE(session.alternateScreen());
    EXPECT_FALSE(session.cursorVisible());
}

TEST(Harness, StartsInAnEightyByTwentyFiveTerminalWithTheFixedEnvironment) {
    // An LC_ALL of ours would outrank the child's LANG: it must not reach the child.
    const char* saved = std::getenv("LC_ALL");
    const bool hadLocale = saved != nullptr;
    const std::string savedLocale = hadLocale ? saved : "";
    setenv("LC_ALL", "POSIX", 1);
    PtySession session;
    ASSERT_TRUE(session.start(Launch{
        {E2E_SHELL, "-c",
         "printf '%s|%s|%s|%s|%s|' \"$(stty size)\" \"$TERM\" \"$LANG\" \"${LC_ALL-none}\" \"$EXTRA\"; "
         "pwd; exec sleep 30"},
        "/tmp",
        {{"EXTRA", "yes"}}}));
    if (hadLocale) {
        setenv("LC_ALL", savedLocale.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    ASSERT_TRUE(session.waitForText(1, 1, "25 80|xterm-256color|C.UTF-8|none|yes|/tmp", 5s))
        << session.screenDump();
}

TEST(Harness, KeysReachTheProgramAsATerminalSendsThem) {
    PtySession session;
    ASSERT_TRUE(session.start(
        shell("stty raw -echo; printf 'ready'; dd bs=1 count=25 2>/dev/null | od -An -tx1 | tr -d '\\n'; "
              "exec sleep 30")));
    ASSERT_TRUE(session.waitForText(1, 1, "ready", 5s));
    session.send(e2e::xterm::f12);
    session.send(e2e::xterm::alt('s'));
    session.send(e2e::xterm::leftClick(3, 7));
    ASSERT_TRUE(session.waitUntil([&] { return session.rowText(1).find("6d") != std::string::npos; }, 5s))
        << session.screenDump();
    // F12, Alt+S, then a click on row 3, column 7: press and release as SGR reports.
    EXPECT_EQ(session.rowText(1),
              "ready 1b 5b 32 34 7e 1b 73 1b 5b 3c 30 3b 37 3b 33 4d 1b 5b 3c 30 3b 37 3b "
              "33 6d");
}

TEST(Harness, SendsMoreThanTheInputQueueHoldsToAProgramSlowToRead) {
    PtySession session;
    ASSERT_TRUE(session.start(
        shell("stty raw -echo; printf 'ready'; sleep 1; head -c 20000 | wc -c; exec sleep 30")));
    ASSERT_TRUE(session.waitForText(1, 1, "ready", 5s));
    session.send(std::string(20000, 'x'));
    ASSERT_TRUE(session.waitForTextAnywhere("20000", 5s)) << session.screenDump();
}

TEST(Harness, EmulatorRepliesGoBackToTheProgram) {
    PtySession session;
    ASSERT_TRUE(session.start(shell(
        "stty raw -echo; printf '\\033[3;5H\\033[6n'; dd bs=1 count=6 2>/dev/null | od -An -c | tr -d '\\n';"
        " exec sleep 30")));
    // The cursor position report ESC[3;5R, echoed by od on the row where the cursor stood.
    ASSERT_TRUE(session.waitForTextAnywhere("033   [   3   ;   5   R", 5s)) << session.screenDump();
}

TEST(Harness, JoinsACharacterSplitBetweenTwoReads) {
    PtySession session;
    ASSERT_TRUE(session.start(shell("printf 'a\\342\\226'; sleep 0.3; printf '\\222b'; exec sleep 30")));
    ASSERT_TRUE(session.waitForText(1, 1, "a", 5s));
    ASSERT_TRUE(session.waitUntil([&] { return session.characterAt(1, 3) != 0; }, 5s))
        << session.screenDump();
    EXPECT_EQ(session.text(1, 1, 4), "a▒b ");
}

TEST(Harness, ReadsALargeOutputWithoutBlockingTheProgram) {
    PtySession session;
    ASSERT_TRUE(
        session.start(shell("head -c 300000 /dev/zero | tr '\\0' x; printf '\\033[25;1HEND'; "
                            "exec sleep 30")));
    ASSERT_TRUE(session.waitForText(25, 1, "END", 10s));
    EXPECT_GE(session.received().size(), 300000U);
}

TEST(Harness, ReportsExitAndKillsAChildThatWouldNotEnd) {
    PtySession missing;
    ASSERT_TRUE(missing.start(Launch{{"/nonexistent/program"}, "", {}}));
    ASSERT_TRUE(missing.waitExit(5s));
    EXPECT_TRUE(WIFEXITED(missing.exitStatus()));
    EXPECT_EQ(WEXITSTATUS(missing.exitStatus()), 127);

    PtySession stuck;
    ASSERT_TRUE(stuck.start(shell("printf 'up'; exec sleep 1000")));
    ASSERT_TRUE(stuck.waitForText(1, 1, "up", 5s));
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(stuck.waitUntil([] { return false; }, 200ms));
    EXPECT_FALSE(stuck.waitExit(100ms));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    stuck.kill();
    EXPECT_TRUE(stuck.exited());
    EXPECT_TRUE(WIFSIGNALED(stuck.exitStatus()));
    EXPECT_EQ(WTERMSIG(stuck.exitStatus()), SIGKILL);
}

TEST(Harness, ResizesTheTerminalForTheProgramAndTheEmulator) {
    PtySession session;
    ASSERT_TRUE(session.start(shell("printf 'ready'; read line; stty size; exec sleep 30")));
    ASSERT_TRUE(session.waitForText(1, 1, "ready", 5s));
    session.resize(30, 100);
    session.send("\r");
    ASSERT_TRUE(session.waitForText(2, 1, "30 100", 5s)) << session.screenDump();
    EXPECT_EQ(session.rowText(30).size(), 100U);
}

TEST(Harness, WaitsForQuietAndMeasuresTheChildsTime) {
    PtySession session;
    ASSERT_TRUE(session.start(shell("printf 'a'; exec sleep 30")));
    EXPECT_TRUE(session.waitQuiet(100ms, 5s));
    EXPECT_EQ(session.text(1, 1, 1), "a");
    EXPECT_GE(session.childCpuNanoseconds(), 0);
}

}  // namespace
