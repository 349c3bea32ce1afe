// The team trend's marks read off the screen as pictures of the graph's rows: twelve straight wins
// climbing to the arrow, twelve straight losses falling to theirs, and unplayed matchdays leaving
// a gap that the next played one continues from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph_screen.h"
#include "league/model/league.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/script_console.h"
#include "vividav/stats/stats.h"

using namespace vividav::stats;

namespace {

using namespace graphScreen;
using platform::attributeAt;
using platform::screenText;
using platform::ScriptConsole;

void startSeason() {
    resetLeague();
    league.printerDevice = "lpt1:";
}

// Opens the trend and checks rows top.. against the picture, from matchday 1's column.
void expectPicture(int top, const std::vector<std::string>& picture, int width) {
    ScriptConsole script;
    script.withoutPointer();
    paintMainScreen();
    script.check([&] {
        for (std::size_t line = 0; line < picture.size(); ++line) {
            const int row = top + static_cast<int>(line);
            EXPECT_EQ(picture[line], screenText(row, firstMatchdayColumn, width)) << "row " << row;
        }
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showTeamTrend());
}

TEST(TeamTrend, TwelveStraightWinsClimbHalfARowEachToTheArrow) {
    startSeason();
    for (int matchday = 1; matchday <= 12; ++matchday) putMatchday(matchday, "720", '2', '0');
    expectPicture(7,
                  {
                      "                       ",  // matchdays 1 to 12, columns 12 to 34
                      "                  ▄ ▀ ↑",
                      "              ▄ ▀      ",
                      "          ▄ ▀          ",
                      "      ▄ ▀              ",
                      "  ▄ ▀                  ",
                      "▀                      ",
                      "                       ",
                  },
                  23);
}

TEST(TeamTrend, TwelveStraightLossesFallToTheAxisRowAndTheArrowAboveIt) {
    startSeason();
    for (int matchday = 1; matchday <= 12; ++matchday) putMatchday(matchday, "600", '0', '1');
    // clang-format off
    expectPicture(13,
                  {
                      "                       ",
                      "▀ ▄                    ",
                      "    ▀ ▄                ",
                      "        ▀ ▄            ",
                      "            ▀ ▄        ",
                      "                ▀ ▄   ↓",
                      "────────────────────▀──",  // -11 is the upper half of the axis row
                  },
                  23);
    // clang-format on
}

// Matchday 2 has an opponent and goals but no points, matchday 6 points of "  0": neither is
// played, so neither is drawn nor counted.
TEST(TeamTrend, UnplayedMatchdaysLeaveAGapAndTheBalanceAsItWas) {
    startSeason();
    putMatchday(1, "720", '2', '0');   // won: 1
    putMatchday(2, "", '3', '0');      // not played
    putMatchday(3, "690", '1', '1');   // drawn: 1
    putMatchday(4, "640", '0', '1');   // lost: 0
    putMatchday(5, "600", '0', '2');   // lost: -1
    putMatchday(6, "  0", '0', '4');   // not played
    putMatchday(7, "780", '3', '1');   // won: 0
    putMatchday(8, "700", ' ', '1');   // a blank goal digit is 0 goals: lost, -1
    putMatchday(31, "720", '2', '0');  // never drawn
    expectPicture(12,
                  {
                      "                  ",
                      "▀   ▀ ▄     ▄     ",
                      "        ▀     ▀   ",
                      "                  ",
                  },
                  18);
}

TEST(TeamTrend, NothingPlayedLeavesTheGraphEmptyUpToTheLastColumn) {
    startSeason();
    putMatchday(31, "720", '2', '0');
    ScriptConsole script;
    script.withoutPointer();
    paintMainScreen();
    script.check([] {
        for (int row = 7; row <= 18; ++row) EXPECT_EQ(std::string(61, ' '), screenText(row, 12, 61)) << row;
        EXPECT_EQ(0x3f, attributeAt(13, 72));
    });
    script.key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(showTeamTrend());
}

}  // namespace
