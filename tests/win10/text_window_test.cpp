// The scrolling text window in the help viewer's geometry (40, 12, 60, 15, white on red): the page,
// the key line, one-line and page moves at both ends, the scroll bar, the mouse and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "support/script_console.h"
#include "win10/win10.h"

namespace {

using platform::screenText;
using platform::ScriptConsole;

constexpr int firstTextRow = 5;  // text rows 5..20
constexpr int lastTextRow = 20;
constexpr int barColumn = 70;  // up arrow row 6, down arrow row 19, thumb rows 7..18

std::string lineText(int index) {
    return (index < 10 ? "Riga 0" : "Riga ") + std::to_string(index);
}

std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) lines.push_back(lineText(i));
    return lines;
}

// A key, then the pointer at rest: the window acts on the key in the poll that reads it, and the
// pointer step holds the next check back until that poll is over.
void press(ScriptConsole& script, std::string_view key) {
    script.key(key).pointer(1, 1);
}

// The line shown on a text row: the 58 cells after the leading blank, trailing blanks dropped.
std::string shownLine(int row) {
    std::string text = screenText(row, 11, 58);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The thumb's row on the bar, 0 when there is none.
int thumbRow() {
    for (int row = 7; row <= 18; ++row)
        if (platform::characterAt(row, barColumn) == 219) return row;
    return 0;
}

// Expects the page to show lines first..first + 15 (or up to the last line) and the thumb on a row.
std::function<void()> expectPage(int first, int expectedThumbRow) {
    return [=] {
        SCOPED_TRACE("page from line " + std::to_string(first));
        EXPECT_EQ(lineText(first), shownLine(firstTextRow));
        EXPECT_EQ(lineText(first + 15), shownLine(lastTextRow));
        EXPECT_EQ(expectedThumbRow, thumbRow());
    };
}

void openHelpGeometry(std::vector<std::string>& lines) {
    win10::showTextWindow(40, 12, 60, 15, 4, 15, lines, static_cast<int>(lines.size()) - 1);
}

TEST(TextWindow, DrawsTheFramePageScrollBarAndKeyLine) {
    ScriptConsole script;
    auto lines = numberedLines(40);
    script.check([] {
        EXPECT_EQ("║ Riga 00", screenText(5, 9, 9));
        EXPECT_EQ(0x4f, platform::attributeAt(5, 10));
        EXPECT_EQ(std::string(" Riga 15") + std::string(51, ' '), screenText(20, 10, 59));
        EXPECT_EQ(" ", screenText(20, 69, 1));  // the interior's last column stays blank
        EXPECT_EQ("╗", screenText(4, 70, 1));
        EXPECT_EQ("║", screenText(5, 70, 1));
        EXPECT_EQ("↑", screenText(6, 70, 1));
        EXPECT_EQ("▒", screenText(8, 70, 1));
        EXPECT_EQ("↓", screenText(19, 70, 1));
        EXPECT_EQ(7, thumbRow());
        EXPECT_EQ("[↑], [↓] Per scrollare [Esc] per uscire ", screenText(21, 14, 40));
        EXPECT_EQ("═", screenText(21, 54, 1));
        EXPECT_EQ(0x4f, platform::attributeAt(21, 14));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelpGeometry(lines));
}

TEST(TextWindow, PagesThroughFortyLinesAndStopsAtBothEnds) {
    ScriptConsole script;
    script.withoutPointer();
    auto lines = numberedLines(40);  // lastIndex 39: the last page starts at line 24
    script.key(platform::keys::pageUp).check(expectPage(0, 7));
    script.key(platform::keys::up).check(expectPage(0, 7));
    script.key(platform::keys::pageDown).check(expectPage(13, 13));  // percent 54
    script.key(platform::keys::pageDown).check(expectPage(24, 18));
    script.key(platform::keys::pageDown).check(expectPage(24, 18));
    script.key(platform::keys::down).check(expectPage(24, 18));
    script.key(platform::keys::pageUp).check(expectPage(11, 12));  // percent 45
    script.key(platform::keys::pageUp).check(expectPage(0, 7));
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelpGeometry(lines));
}

TEST(TextWindow, MovesOneLineAtATime) {
    ScriptConsole script;
    script.withoutPointer();
    auto lines = numberedLines(40);
    script.key(platform::keys::down).check(expectPage(1, 7));
    script.key(platform::keys::down).check(expectPage(2, 8));  // percent 8
    script.key(platform::keys::up).check(expectPage(1, 7));
    script.key(platform::keys::pageDown)
        .key(platform::keys::pageDown)
        .key(platform::keys::up)
        .check(expectPage(23, 17));  // percent 95
    script.key(platform::keys::down).check(expectPage(24, 18));
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelpGeometry(lines));
}

TEST(TextWindow, FewerLinesThanRowsNeverMove) {
    ScriptConsole script;
    script.withoutPointer();
    auto lines = numberedLines(5);
    const auto unchanged = [] {
        EXPECT_EQ("Riga 00", shownLine(5));
        EXPECT_EQ("Riga 04", shownLine(9));
        EXPECT_EQ("", shownLine(10));
        EXPECT_EQ(7, thumbRow());
    };
    script.check(unchanged);
    for (auto key : {platform::keys::down, platform::keys::pageDown, platform::keys::up,
                     platform::keys::pageUp, platform::keys::down, platform::keys::up}) {
        script.key(key).check(unchanged);
    }
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelpGeometry(lines));
}

TEST(TextWindow, ExactlyOnePageOrOneLineKeepsTheThumbAtTheTop) {
    for (int count : {16, 1, 0}) {
        SCOPED_TRACE(count);
        ScriptConsole script;
        auto lines = numberedLines(count);
        const auto atTop = [count] {
            EXPECT_EQ(count > 0 ? "Riga 00" : "", shownLine(5));
            EXPECT_EQ(7, thumbRow());
        };
        press(script, platform::keys::pageDown);
        script.check(atTop);
        press(script, platform::keys::down);
        script.check(atTop);
        script.click(12, barColumn).check(atTop);  // the track of a text that cannot scroll
        script.key(platform::keys::escape);
        EXPECT_SCRIPT_RUNS(openHelpGeometry(lines));
    }
}

TEST(TextWindow, ShowsTheLinesUpToLastIndexNotTheWholeList) {
    struct Case {
        int lines, lastIndex, lastShown;
    };
    // A list longer than lastIndex keeps its tail out of view; a lastIndex past the list stops at its end.
    const Case cases[] = {{40, 9, 9}, {40, 20, 20}, {3, 10, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lastIndex " + std::to_string(c.lastIndex) + " of " + std::to_string(c.lines) +
                     " lines");
        ScriptConsole script;
        script.withoutPointer();
        auto lines = numberedLines(c.lines);
        const int lastFirst = std::max(std::min(c.lastIndex, c.lines - 1) - 15, 0);
        script.key(platform::keys::pageDown).key(platform::keys::pageDown).check([&] {
            EXPECT_EQ(lineText(lastFirst), shownLine(firstTextRow));
            EXPECT_EQ(lineText(c.lastShown), shownLine(firstTextRow + c.lastShown - lastFirst));
            if (c.lastShown - lastFirst < 15) {
                EXPECT_EQ("", shownLine(firstTextRow + c.lastShown - lastFirst + 1));
            }
        });
        script.key(platform::keys::escape);
        EXPECT_SCRIPT_RUNS(win10::showTextWindow(40, 12, 60, 15, 4, 15, lines, c.lastIndex));
    }
}

TEST(TextWindow, CutsLongLinesToTheWindowInTheArrayItself) {
    ScriptConsole script;
    std::vector<std::string> lines = {std::string(60, 'a') + "0123456789", "corta"};
    script.check([] {
        EXPECT_EQ(" " + std::string(58, 'a'), screenText(5, 10, 59));
        EXPECT_EQ(" ", screenText(5, 69, 1));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelpGeometry(lines));
    EXPECT_EQ(std::string(58, 'a'), lines[0]);
    EXPECT_EQ("corta", lines[1]);
}

TEST(TextWindow, ClicksOnTheBarScrollLikeTheKeys) {
    ScriptConsole script;
    auto lines = numberedLines(40);
    script.click(19, barColumn).check(expectPage(1, 7));    // down arrow
    script.click(6, barColumn).check(expectPage(0, 7));     // up arrow
    script.click(15, barColumn).check(expectPage(13, 13));  // below the mark (5): page down
    // The mark is now 5 + 15 * 13 / 39 = 10: row 9 pages up, row 10 does nothing, row 11 pages down.
    script.click(10, barColumn).check(expectPage(13, 13));
    script.click(9, barColumn).check(expectPage(0, 7));
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelpGeometry(lines));
}

TEST(TextWindow, AClickOutsideTheBarDoesNothingAndDropsTheKeyOfThatPoll) {
    ScriptConsole script;
    auto lines = numberedLines(40);
    // Press on the text, then Down read in the same poll that sees the release.
    script.pointer(10, 30, true).key(platform::keys::down).pointer(10, 30, false).check(expectPage(0, 7));
    script.pointer(4, 40, true)
        .key(platform::keys::pageDown)
        .pointer(4, 40, false)
        .check(expectPage(0, 7));         // frame
    press(script, platform::keys::down);  // a key with no click still counts
    script.check(expectPage(1, 7));
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelpGeometry(lines));
}

TEST(TextWindow, HoldingTheRightButtonClosesAndRestoresTheScreen) {
    ScriptConsole script;
    platform::setColours(15, 1);
    platform::clearScreen();
    platform::locate(12, 30);
    platform::print("sotto la finestra");
    const auto before = platform::videoMemory;
    auto lines = numberedLines(40);
    script.key(platform::keys::down).pointer(2, 2, false, true);
    EXPECT_SCRIPT_RUNS(openHelpGeometry(lines));
    EXPECT_TRUE(before == platform::videoMemory);
}

}  // namespace
