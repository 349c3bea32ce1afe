// The player graph's bars, one matchday a case, read off the screen column by column from row 7
// (the arrow) down to row 20 (the matchday labels): half and full blocks, the foot over the axis,
// the arrow above 12.0, nothing for 0 or below, and the colour of each average mode.
#include <gtest/gtest.h>

#include <cstdint>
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
using platform::ScriptConsole;

struct BarCase {
    int matchday;
    int mark, bonus, penalty;
    std::string column;  // rows 7 to 20
};

std::string labelOf(int matchday) {
    return std::string(1, static_cast<char>('0' + matchday % 10));
}

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

std::string blocks(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "█";
    return text;
}

// Opens the graph of a player with the marks of the cases and checks each case's column.
void expectBars(const std::vector<BarCase>& cases, int averageMode, std::uint8_t barAttribute) {
    PlayerRecord& player = startWithOnePlayer("Bianchi Nicola");
    league.averageMode = static_cast<std::int16_t>(averageMode);
    for (const BarCase& c : cases) setMark(player, c.matchday, c.mark, c.bonus, c.penalty);
    ScriptConsole script;
    script.withoutPointer();
    paintMainScreen();
    script.check([&] {
        for (const BarCase& c : cases) {
            SCOPED_TRACE("matchday " + std::to_string(c.matchday) + ", mark " + std::to_string(c.mark));
            const int column = columnOf(c.matchday);
            EXPECT_EQ(c.column, columnText(column, 7, 20));
            for (int row = 7; row <= 20; ++row) {
                const std::string glyph = columnText(column, row, row);
                const bool barGlyph = glyph == "▄" || glyph == "█" || glyph == "▀" || glyph == "↑";
                if (barGlyph) {
                    EXPECT_EQ(barAttribute, attributeAt(row, column)) << "row " << row;
                }
            }
        }
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showPlayerGraph());
}

TEST(PlayerGraph, NetMarksAreBarsOfHalfAndFullBlocksInWhite) {
    std::vector<BarCase> cases = {
        {1, 127, 0, 0, "↑▄" + blocks(10) + "▀" + labelOf(1)},  // drawn as 11.5 under an arrow
        {2, 120, 0, 0, " " + blocks(11) + "▀" + labelOf(2)},   // the top of the scale, no arrow
        {3, 65, 0, 0, blanks(6) + "▄" + blocks(5) + "▀" + labelOf(3)},
        {4, 60, 0, 0, blanks(7) + blocks(5) + "▀" + labelOf(4)},
        {5, 10, 0, 0, blanks(12) + "▀" + labelOf(5)},
        {6, 0, 0, 0, blanks(12) + "─" + labelOf(6)},                      // no mark: nothing
        {16, 60, 30, 20, blanks(7) + blocks(5) + "▀" + labelOf(16)},      // bonus and penalty not counted
        {17, 128 + 70, 0, 0, blanks(6) + blocks(6) + "▀" + labelOf(17)},  // the fielded bit is no mark
    };
    // 0.1 to 0.9: a half block on the axis and the foot over the label digit.
    for (int mark = 1; mark <= 9; ++mark) cases.push_back({6 + mark, mark, 0, 0, blanks(12) + "▄▀"});
    expectBars(cases, 0, 0x3f);
}

TEST(PlayerGraph, CompleteMarksCountBonusAndPenaltyAndAreDrawnInYellow) {
    const std::vector<BarCase> cases = {
        {1, 100, 27, 0, "↑▄" + blocks(10) + "▀" + labelOf(1)},           // 12.7 with its bonus
        {2, 100, 127, 0, "↑▄" + blocks(10) + "▀" + labelOf(2)},          // 22.7 the same
        {3, 60, 0, 60, blanks(12) + "─" + labelOf(3)},                   // played, but 0: nothing
        {4, 40, 0, 60, blanks(12) + "─" + labelOf(4)},                   // -2.0: nothing either
        {5, 30, 0, 25, blanks(12) + "▄▀"},                               // 0.5
        {6, 70, 30, 5, blanks(3) + "▄" + blocks(8) + "▀" + labelOf(6)},  // 9.5
        {7, 0, 30, 0, blanks(10) + blocks(2) + "▀" + labelOf(7)},        // a bonus without a mark: 3.0
    };
    expectBars(cases, -1, 0x3e);
}

TEST(PlayerGraph, MatchdaysAfterThe30thAreNeverDrawn) {
    PlayerRecord& player = startWithOnePlayer("Verdi Paolo");
    for (int matchday = 30; matchday <= 40; ++matchday) setMark(player, matchday, 65);
    ScriptConsole script;
    script.withoutPointer();
    paintMainScreen();
    script.check([] {
        EXPECT_EQ(blanks(6) + "▄" + blocks(5) + "▀0", columnText(columnOf(30), 7, 20));
        EXPECT_EQ(blanks(12) + "  ", columnText(columnOf(31), 7, 20));  // the window's last column
        EXPECT_EQ(0x3f, attributeAt(13, columnOf(31)));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showPlayerGraph());
}

}  // namespace
