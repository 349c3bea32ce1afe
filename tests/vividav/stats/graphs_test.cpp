// The frame both graph windows share, seen on the screen: window, title, axes, matchday labels,
// key legend and scale; and their keys: F12 printing through a stand-in lp, F1 opening the help
// topic, other keys ignored, Enter and Escape giving the screen back as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graph_screen.h"
#include "league/model/league.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/scratch_folder.h"
#include "support/script_console.h"
#include "support/stand_in_spooler.h"
#include "text/cp437.h"
#include "text/repeated.h"
#include "vividav/stats/stats.h"

using namespace vividav::stats;

namespace {

using namespace graphScreen;
using platform::attributeAt;
using platform::screenText;
using platform::ScriptConsole;

constexpr std::uint8_t whiteOnCyan = 0x3f;
constexpr std::uint8_t yellowOnCyan = 0x3e;

struct LegendPiece {
    std::string text;
    bool keyName;
};

// One of the two windows as the screen must show it.
struct GraphWindow {
    const char* name;
    void (*show)();
    std::string title;
    int titleColumn;  // centred on the screen: 41 - length / 2, halves to even
    std::vector<LegendPiece> legend;
    std::string helpTopic;
    std::string reportTitle;  // the report's first line after the page heading
};

const std::vector<GraphWindow> windows = {
    {"player graph",
     showPlayerGraph,
     "Voti totalizzati per giornata di campionato",
     20,
     {{"[CR] ", true},
      {"o ", false},
      {"[ESC] ", true},
      {"esci        ", false},
      {"[F12] ", true},
      {"stampa", false}},
     "PLAYER_STAT",
     "    Grafico voti giocatore per giornata"},
    {"team trend",
     showTeamTrend,
     "Grafico andamento squadra",
     28,
     {{"[CR] ", true},
      {"o ", false},
      {"[ESC] ", true},
      {"esci   ", false},
      {"[F12] ", true},
      {"stampa", false}},
     "TEAM_STAT",
     "    Grafico andamento squadra per giornata"},
};

void startLeague() {
    startWithOnePlayer("Rossi Mario");
    putMatchday(1, "720", '2', '0');
}

void expectLegend(const std::vector<LegendPiece>& legend) {
    int column = 20;
    for (const LegendPiece& piece : legend) {
        const int length = static_cast<int>(piece.text.size());
        EXPECT_EQ(piece.text, screenText(22, column, length));
        for (int at = column; at < column + length; ++at)
            EXPECT_EQ(piece.keyName ? yellowOnCyan : whiteOnCyan, attributeAt(22, at))
                << piece.text << " " << at;
        column += length;
    }
}

void expectFrame(const GraphWindow& window) {
    EXPECT_EQ("╔", screenText(3, 7, 1));
    EXPECT_EQ("╗", screenText(3, 73, 1));
    EXPECT_EQ("╚", screenText(23, 7, 1));
    EXPECT_EQ("╝", screenText(23, 73, 1));
    EXPECT_EQ(0x07, attributeAt(24, 8));  // the shadow over white on blue
    EXPECT_EQ(0x07, attributeAt(4, 74));
    EXPECT_EQ(window.title, screenText(3, window.titleColumn, static_cast<int>(window.title.size())));
    EXPECT_EQ(whiteOnCyan, attributeAt(3, window.titleColumn));
    EXPECT_EQ(" " + repeated("│", 11), columnText(10, 7, 18));
    EXPECT_EQ(" ─┼" + repeated("─", 61) + " ", screenText(19, 8, 65));
    EXPECT_EQ(" 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 ", screenText(20, 11, 61));
    EXPECT_EQ(whiteOnCyan, attributeAt(19, 9));
    EXPECT_EQ(whiteOnCyan, attributeAt(20, 70));
    expectLegend(window.legend);
}

TEST(GraphWindows, DrawTheirFrameAxesLabelsAndLegend) {
    for (const GraphWindow& window : windows) {
        SCOPED_TRACE(window.name);
        startLeague();
        ScriptConsole script;
        script.withoutPointer();
        paintMainScreen();
        script.check([&] { expectFrame(window); }).key(platform::keys::escape);
        EXPECT_SCRIPT_RUNS(window.show());
    }
}

TEST(GraphWindows, PlayerGraphShowsTheNameAndTheScaleFrom1To10) {
    startLeague();
    ScriptConsole script;
    script.withoutPointer();
    paintMainScreen();
    script.check([] {
        EXPECT_EQ(" Giocatore: Rossi Mario         ", screenText(5, 17, 32));
        EXPECT_EQ(whiteOnCyan, attributeAt(5, 17));
        EXPECT_EQ("10│", screenText(9, 8, 3));
        EXPECT_EQ("  0987654321", columnText(9, 7, 18));  // the "0" of "10", then 9 down to 1
        EXPECT_EQ(whiteOnCyan, attributeAt(9, 8));
        EXPECT_EQ(whiteOnCyan, attributeAt(18, 9));
    });
    script.key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(showPlayerGraph());
}

TEST(GraphWindows, TeamTrendLabelsItsLevelsInTheirColours) {
    startLeague();
    ScriptConsole script;
    script.withoutPointer();
    paintMainScreen();
    script.check([] {
        EXPECT_EQ("   + 0 -   ", columnText(9, 8, 18));
        EXPECT_EQ(yellowOnCyan, attributeAt(11, 9));
        EXPECT_EQ(whiteOnCyan, attributeAt(13, 9));
        EXPECT_EQ(0x3c, attributeAt(15, 9));          // light red on cyan
        EXPECT_EQ(whiteOnCyan, attributeAt(13, 12));  // the mark of a win, as the marks are drawn
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showTeamTrend());
}

// Each test in a folder of its own that holds the help file with both topics.
class GraphKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream("quadri.hlp", std::ios::binary)
            << "##Topic##\r\nTEAM_STAT\r\nAiuto: andamento squadra\r\n"
            << "##Topic##\r\nPLAYER_STAT\r\nAiuto: voti del giocatore\r\n##EndFl##\r\n";
    }

  private:
    ScratchFolder folder_;
};

TEST_F(GraphKeys, EnterOrEscapeCloseAndTheScreenIsAsItWas) {
    for (const GraphWindow& window : windows) {
        for (std::string_view close : {platform::keys::enter, platform::keys::escape}) {
            SCOPED_TRACE(std::string(window.name) + (close == platform::keys::enter ? " Enter" : " Escape"));
            startLeague();
            ScriptConsole script;
            script.withoutPointer();
            paintMainScreen();
            const auto before = platform::videoMemory;
            script.key(close);
            EXPECT_SCRIPT_RUNS(window.show());
            EXPECT_TRUE(before == platform::videoMemory);
        }
    }
}

TEST_F(GraphKeys, OtherKeysAreIgnoredAndPrintingAndHelpLeaveTheWindowAsDrawn) {
    const std::string helpTexts[] = {"Aiuto: voti del giocatore", "Aiuto: andamento squadra"};
    for (std::size_t w = 0; w < windows.size(); ++w) {
        const GraphWindow& window = windows[w];
        SCOPED_TRACE(window.name);
        startLeague();
        StandInSpooler lp;
        ScriptConsole script;
        script.withoutPointer();
        paintMainScreen();
        const auto before = platform::videoMemory;
        auto drawn = platform::videoMemory;
        const auto unchanged = [&] { EXPECT_TRUE(drawn == platform::videoMemory); };
        script.check([&] { drawn = platform::videoMemory; });
        script.type("x ")
            .key(platform::keys::up)
            .key(platform::keys::pageDown)
            .key(platform::keys::tab)
            .key(platform::keys::f10)
            .key(platform::keys::alt('q'));
        script.check(unchanged).key(platform::keys::f12);
        script.check([&] {
            unchanged();
            EXPECT_EQ(1, lp.runs());
            EXPECT_NE(std::string::npos, lp.input().find(window.reportTitle + "\r\n"));
        });
        script.key(platform::keys::f1);
        script.check([&] {
            EXPECT_EQ(helpTexts[w], screenText(5, 11, static_cast<int>(helpTexts[w].size())));
            EXPECT_EQ(0x4f, attributeAt(5, 11));  // white on red
        });
        script.key(platform::keys::escape).check(unchanged).key(platform::keys::escape);
        EXPECT_SCRIPT_RUNS(window.show());
        EXPECT_TRUE(before == platform::videoMemory);
    }
}

// Neither window reacts to the mouse, but both read the pointer at every poll: moves and clicks,
// on the legend and on the bars, change nothing, and the keys after them are still taken.
TEST(GraphWindows, PointerReportsAreReadAndChangeNothing) {
    for (const GraphWindow& window : windows) {
        SCOPED_TRACE(window.name);
        startLeague();
        setMark(league.squad[1], 1, 65);
        ScriptConsole script;
        paintMainScreen();
        const auto before = platform::videoMemory;
        auto drawn = platform::videoMemory;
        script.pointer(10, 30).check([&] { drawn = platform::videoMemory; });
        script.pointer(22, 21).click(22, 21).click(22, 40).click(13, 12).pointer(19, 70, true);
        script.check([&] { EXPECT_TRUE(drawn == platform::videoMemory); }).key(platform::keys::escape);
        EXPECT_SCRIPT_RUNS(window.show());
        EXPECT_TRUE(script.finished());
        EXPECT_TRUE(before == platform::videoMemory);
    }
}

TEST(GraphWindows, PlayerGraphWithoutACurrentPlayerShowsNothingAndReadsNoKey) {
    startLeague();
    league.currentPlayer = 0;
    ScriptConsole script;
    script.withoutPointer();
    paintMainScreen();
    const auto before = platform::videoMemory;
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showPlayerGraph());
    EXPECT_TRUE(before == platform::videoMemory);
    EXPECT_FALSE(script.finished());
}

}  // namespace
