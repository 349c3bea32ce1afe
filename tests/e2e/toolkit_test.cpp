// The terminal console and the toolkit on a real terminal: every colour pair as the right ANSI
// colours, an idle key loop that leaves the processor alone, keys and clicks reaching a window, a
// prompt, a question and a message box, and the terminal given back at the end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include "harness/pty_session.h"
#include "harness/terminal_input.h"

namespace {

using e2e::Launch;
using e2e::PtySession;
using namespace std::chrono_literals;

// The ANSI colour of each DOS colour: red and blue trade places (1 blue is ANSI 4, 4 red is ANSI 1).
constexpr std::array<int, 16> ansiOfDos = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
constexpr int white = 15;
constexpr int ansiBlue = 4;
constexpr int ansiRed = 1;

Launch demo(const char* mode) {
    return Launch{{TOOLKIT_DEMO, mode}, "", {}};
}

bool startGrid(PtySession& session) {
    return session.start(demo("grid")) &&
           session.waitUntil([&] { return session.characterAt(25, 80) == U'>'; }, 5s);
}

// The terminal as it was before the program: main screen, cursor shown, no pointer reports.
void expectTerminalGivenBack(const PtySession& session) {
    EXPECT_FALSE(session.alternateScreen());
    EXPECT_TRUE(session.cursorVisible());
    EXPECT_EQ(session.mouseMode(), 0);
}

// The grid of toolkit_demo with the screen's corner at terminal row top + 1, column left + 1.
void expectColourGrid(const PtySession& session, int top = 0, int left = 0) {
    for (int background = 0; background < 8; ++background) {
        for (int foreground = 0; foreground < 16; ++foreground) {
            SCOPED_TRACE("foreground " + std::to_string(foreground) + " on background " +
                         std::to_string(background));
            const int row = top + background + 1;
            const int column = left + foreground * 5 + 1;
            EXPECT_EQ(session.characterAt(row, column),
                      static_cast<char32_t>("0123456789ABCDEF"[foreground]));
            EXPECT_EQ(session.characterAt(row, column + 1), U'█');
            for (int cell = column; cell < column + 5; ++cell) {
                EXPECT_EQ(session.backgroundAt(row, cell), ansiOfDos[background]) << "column " << cell;
            }
            EXPECT_EQ(session.foregroundAt(row, column), ansiOfDos[foreground]);
            EXPECT_EQ(session.foregroundAt(row, column + 1), ansiOfDos[foreground]);
            const char32_t blank = session.characterAt(row, column + 2);
            EXPECT_TRUE(blank == U' ' || blank == 0) << static_cast<unsigned>(blank);
        }
    }
    // Writing the last cell of the last row scrolled nothing.
    EXPECT_EQ(session.text(top + 25, left + 1, 80), std::string(79, '-') + ">");
    EXPECT_EQ(session.backgroundAt(top + 25, left + 80), ansiOfDos[7]);
}

// Where text first stands on the terminal: {row, column}, or {0, 0}.
std::pair<int, int> find(const PtySession& session, std::string_view text) {
    for (int row = 1; row <= session.rows(); ++row) {
        for (int column = 1; column <= session.columns(); ++column) {
            if (session.text(row, column, static_cast<int>(text.size())).starts_with(text))
                return {row, column};
        }
    }
    return {0, 0};
}

TEST(ToolkitOnTerminal, EveryColourPairReachesTheTerminal) {
    PtySession session;
    ASSERT_TRUE(startGrid(session)) << session.screenDump();
    EXPECT_TRUE(session.alternateScreen());
    EXPECT_FALSE(session.cursorVisible());
    expectColourGrid(session);

    session.send(e2e::xterm::escape);
    ASSERT_TRUE(session.waitExit(5s));
    EXPECT_TRUE(WIFEXITED(session.exitStatus()) && WEXITSTATUS(session.exitStatus()) == 0);
    expectTerminalGivenBack(session);
}

TEST(ToolkitOnTerminal, ALargerTerminalCentresTheScreenAndASmallerOneShowsANotice) {
    PtySession session;
    ASSERT_TRUE(startGrid(session));
    session.resize(31, 100);
    ASSERT_TRUE(session.waitUntil([&] { return session.characterAt(28, 90) == U'>'; }, 5s))
        << session.screenDump();
    expectColourGrid(session, 3, 10);
    EXPECT_EQ(session.rowText(1), std::string(100, ' '));
    EXPECT_EQ(session.text(10, 1, 10), std::string(10, ' '));
    EXPECT_EQ(session.text(31, 1, 100), std::string(100, ' '));

    session.resize(20, 60);
    ASSERT_TRUE(session.waitForTextAnywhere("troppo piccolo", 5s)) << session.screenDump();
    EXPECT_EQ(find(session, "0█"), std::make_pair(0, 0)) << session.screenDump();

    session.resize(25, 80);
    ASSERT_TRUE(session.waitUntil([&] { return session.characterAt(25, 80) == U'>'; }, 5s))
        << session.screenDump();
    expectColourGrid(session);
}

TEST(ToolkitOnTerminal, AnIdleKeyLoopUsesUnderOnePercentOfACore) {
    PtySession session;
    ASSERT_TRUE(startGrid(session));
    ASSERT_TRUE(session.waitQuiet(200ms, 5s));
    const std::size_t bytesBefore = session.received().size();
    const long long before = session.childCpuNanoseconds();
    ASSERT_GE(before, 0);
    const auto start = std::chrono::steady_clock::now();
    session.waitUntil([] { return false; }, 10s);
    const long long after = session.childCpuNanoseconds();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double share = static_cast<double>(after - before) / 1e9 / wall;

    char figure[64];
    std::snprintf(figure, sizeof figure, "%.4f%% of a core over %.1f s", share * 100, wall);
    RecordProperty("idle_cpu", figure);
    std::printf("idle key loop: %s\n", figure);
    EXPECT_LT(share, 0.01);
    EXPECT_EQ(session.received().size(), bytesBefore) << "an idle screen sends nothing";
}

TEST(ToolkitOnTerminal, KeysAndClicksDriveThePromptTheQuestionAndTheMessage) {
    PtySession session;
    ASSERT_TRUE(session.start(demo("dialogs")));
    // The prompt: a one-row box on row 12, interior columns 18 to 61, the title over its frame.
    ASSERT_TRUE(session.waitForText(11, 32, "File da caricare", 5s)) << session.screenDump();
    ASSERT_TRUE(session.waitForText(12, 20, "ROSSI.QDL_", 2s)) << session.screenDump();
    EXPECT_EQ(session.text(5, 34, 14), "Città di prova");
    EXPECT_EQ(session.foregroundAt(12, 20), white);
    EXPECT_EQ(session.backgroundAt(12, 20), ansiRed);
    EXPECT_EQ(session.backgroundAt(12, 18), ansiRed);
    EXPECT_EQ(session.backgroundAt(2, 2), ansiBlue);

    for (int i = 0; i < 3; ++i) session.send(e2e::xterm::backspace);
    session.send("AB\xc3\xa8");  // è typed as UTF-8
    ASSERT_TRUE(session.waitForText(12, 20, "ROSSI.ABè_", 2s)) << session.screenDump();
    session.send(e2e::xterm::enter);
    ASSERT_TRUE(session.waitForText(20, 2, "Nome: ROSSI.ABè", 2s)) << session.screenDump();

    // The question, answered by a click on "[N]o" (columns 43 to 46 of row 13).
    ASSERT_TRUE(session.waitForText(13, 36, "[S]i   [N]o", 2s)) << session.screenDump();
    EXPECT_EQ(session.text(11, 31, 20), "Continuare la prova?");
    session.send(e2e::xterm::moveTo(13, 44));
    session.send(e2e::xterm::leftClick(13, 44));
    ASSERT_TRUE(session.waitForText(21, 2, "Risposta: no", 2s)) << session.screenDump();

    // The message box, dismissed by any key; the desk under it comes back.
    ASSERT_TRUE(session.waitForText(12, 31, "Stampante non pronta", 2s)) << session.screenDump();
    EXPECT_EQ(session.backgroundAt(12, 29), ansiRed);
    session.send("x");
    ASSERT_TRUE(session.waitForText(22, 2, "Fine della prova", 2s)) << session.screenDump();
    EXPECT_EQ(session.backgroundAt(12, 40), ansiBlue);
    EXPECT_EQ(session.text(12, 31, 20), std::string(20, ' '));

    session.send(e2e::xterm::escape);
    ASSERT_TRUE(session.waitExit(5s));
    expectTerminalGivenBack(session);
}

TEST(ToolkitOnTerminal, ClicksCountFromTheCornerOfACentredScreen) {
    PtySession session;
    session.resize(30, 100);
    ASSERT_TRUE(session.start(demo("dialogs")));
    ASSERT_TRUE(session.waitForTextAnywhere("ROSSI.QDL_", 5s)) << session.screenDump();
    const auto [row, column] = find(session, "ROSSI.QDL_");
    const int top = row - 12;
    const int left = column - 20;
    EXPECT_EQ(session.text(top + 11, left + 32, 16), "File da caricare");
    session.send(e2e::xterm::enter);
    ASSERT_TRUE(session.waitForText(top + 13, left + 36, "[S]i   [N]o", 2s)) << session.screenDump();
    session.send(e2e::xterm::leftClick(top + 13, left + 44));
    ASSERT_TRUE(session.waitForText(top + 21, left + 2, "Risposta: no", 2s)) << session.screenDump();
}

// What a terminal sends for each key, and the key the program reads: one character, or code 0 and
// the scan code.
struct KeyCase {
    const char* name;
    std::string sent;
    const char* read;
};

TEST(ToolkitOnTerminal, KeysArriveInTheProgramsForm) {
    const KeyCase cases[] = {
        {"Enter", "\r", "0d"},
        {"Tab", "\t", "09"},
        {"Backspace as DEL", "\x7f", "08"},
        {"Backspace as BS", "\b", "08"},
        {"Escape alone", "\x1b", "1b"},
        {"Up", "\x1b[A", "00 48"},
        {"Down in application mode", "\x1bOB", "00 50"},
        {"Left", "\x1b[D", "00 4b"},
        {"Right", "\x1b[C", "00 4d"},
        {"PgUp", "\x1b[5~", "00 49"},
        {"PgDn", "\x1b[6~", "00 51"},
        {"Shift+Tab", "\x1b[Z", "00 0f"},
        {"F1", "\x1bOP", "00 3b"},
        {"F1 as ESC[11~", "\x1b[11~", "00 3b"},
        {"F6", "\x1b[17~", "00 40"},
        {"F10", "\x1b[21~", "00 44"},
        {"F11", "\x1b[23~", "00 85"},
        {"F12", "\x1b[24~", "00 86"},
        {"Alt+S", "\x1bs", "00 1f"},
        {"Alt+S upper case", "\x1bS", "00 1f"},
        {"Alt+O", "\x1bo", "00 18"},
        {"Alt+E",
         "\x1b"
         "e",
         "00 12"},
        {"a", "a", "61"},
        {"è as UTF-8", "\xc3\xa8", "8a"},
        {"à as UTF-8", "\xc3\xa0", "85"},
        {"an unknown sequence is dropped whole", "\x1b[99~z", "7a"},
    };
    PtySession session;
    ASSERT_TRUE(session.start(demo("keys")));
    ASSERT_TRUE(session.waitQuiet(100ms, 5s));
    int count = 0;
    for (const KeyCase& key : cases) {
        SCOPED_TRACE(key.name);
        session.send(key.sent);
        ++count;
        const std::string wanted = std::to_string(count) + ": " + key.read;
        const int row = (count - 1) % 24 + 1;
        EXPECT_TRUE(session.waitUntil([&] { return session.rowText(row).starts_with(wanted + " "); }, 2s))
            << "row " << row << ": " << session.rowText(row);
        // Wait for every key of this case, so that an extra one shows on the next row and fails.
        session.waitQuiet(60ms, 1s);
        const int next = count % 24 + 1;
        EXPECT_FALSE(session.rowText(next).starts_with(std::to_string(count + 1) + ":"))
            << session.rowText(next);
    }
}

TEST(ToolkitOnTerminal, ALoneEscapeCancelsAndATerminationSignalGivesTheTerminalBack) {
    PtySession session;
    ASSERT_TRUE(session.start(demo("dialogs")));
    ASSERT_TRUE(session.waitForText(12, 20, "ROSSI.QDL_", 5s)) << session.screenDump();
    session.send(e2e::xterm::escape);
    ASSERT_TRUE(session.waitForText(20, 2, "Nome annullato", 2s)) << session.screenDump();
    ASSERT_TRUE(session.waitForText(13, 36, "[S]i   [N]o", 2s));
    session.send("s");
    ASSERT_TRUE(session.waitForText(21, 2, "Risposta: sì", 2s)) << session.screenDump();
    ASSERT_TRUE(session.waitForText(12, 31, "Stampante non pronta", 2s));
    session.send(e2e::xterm::leftClick(3, 3));
    ASSERT_TRUE(session.waitForText(22, 2, "Fine della prova", 2s)) << session.screenDump();

    kill(session.pid(), SIGTERM);
    ASSERT_TRUE(session.waitExit(5s));
    expectTerminalGivenBack(session);
}

}  // namespace
