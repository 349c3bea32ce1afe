// Screen primitives: the window's geometry, frame and shadow, clipping at the screen's edges, centred
// text, the scroll bar, scrolling a rectangle and the single highlight state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mouse/mouse.h"
#include "support/script_console.h"
#include "win10/win10.h"

namespace {

using platform::attributeAt;
using platform::attributeBlock;
using platform::attributeText;
using platform::characterAt;
using platform::screenBlock;
using platform::screenText;
using platform::ScriptConsole;
using Rows = std::vector<std::string>;

// Fills the screen with one character in one attribute, as a background to draw on.
void fillScreen(char character, std::uint8_t attribute) {
    platform::videoMemory.fill(platform::makeCell(static_cast<std::uint8_t>(character), attribute));
}

// The characters of one column over a run of rows, as code page 437 bytes.
std::string columnCharacters(int column, int top, int bottom) {
    std::string characters;
    for (int row = top; row <= bottom; ++row) characters += static_cast<char>(characterAt(row, column));
    return characters;
}

TEST(DrawWindow, OneRowWindowWithFrameAndShadow) {
    ScriptConsole script;
    fillScreen('.', 0x1f);
    win10::drawWindow(40, 12, 10, 0, 4, 15, 1);
    // Columns 33 to 47, rows 11 to 14.
    EXPECT_EQ((Rows{
                  ".╔══════════╗..",
                  ".║          ║..",
                  ".╚══════════╝..",
                  "...............",
              }),
              screenBlock(11, 33, 15, 4));
    EXPECT_EQ((Rows{
                  "1f 4f 4f 4f 4f 4f 4f 4f 4f 4f 4f 4f 4f 1f 1f",
                  "1f 4f 4f 4f 4f 4f 4f 4f 4f 4f 4f 4f 4f 07 1f",
                  "1f 4f 4f 4f 4f 4f 4f 4f 4f 4f 4f 4f 4f 07 1f",
                  "1f 1f 07 07 07 07 07 07 07 07 07 07 07 07 1f",
              }),
              attributeBlock(11, 33, 15, 4));
    EXPECT_EQ(15, platform::output.foreground);  // the window's colours stay set
    EXPECT_EQ(4, platform::output.background);
}

TEST(DrawWindow, WithoutShadowTheSurroundIsUntouched) {
    ScriptConsole script;
    fillScreen('.', 0x1f);
    win10::drawWindow(40, 12, 10, 0, 4, 15, 0);
    EXPECT_EQ("1f 1f", attributeText(12, 46, 2));
    EXPECT_EQ(std::string(15, '.'), screenText(14, 33, 15));
}

TEST(DrawWindow, CentreAndSizeGiveTheInterior) {
    struct Case {
        int width, height;
        int left, top, bottom;  // interior
    };
    // An odd height puts the centre row in the upper half of the interior.
    const Case cases[] = {{10, 3, 35, 11, 14}, {10, 4, 35, 10, 14}, {11, 2, 35, 11, 13}, {5, 1, 38, 12, 13}};
    for (const Case& c : cases) {
        ScriptConsole script;
        win10::drawWindow(40, 12, c.width, c.height, 3, 15, 0);
        const int right = c.left + c.width;  // the right frame column
        SCOPED_TRACE("width " + std::to_string(c.width) + ", height " + std::to_string(c.height));
        EXPECT_EQ("╔", screenText(c.top - 1, c.left - 1, 1));
        EXPECT_EQ("╗", screenText(c.top - 1, right, 1));
        EXPECT_EQ("╚", screenText(c.bottom + 1, c.left - 1, 1));
        EXPECT_EQ("╝", screenText(c.bottom + 1, right, 1));
        for (int row = c.top; row <= c.bottom; ++row)
            EXPECT_EQ("║" + std::string(static_cast<std::size_t>(c.width), ' ') + "║",
                      screenText(row, c.left - 1, c.width + 2))
                << "row " << row;
        EXPECT_EQ(' ', characterAt(c.top - 2, c.left - 1));
        EXPECT_EQ(' ', characterAt(c.bottom + 2, c.left - 1));
    }
}

TEST(DrawWindow, ShadowDarkensWhatLiesBelow) {
    struct Case {
        std::uint8_t below, shadow;
    };
    // White on blue turns light grey on black; yellow on red brown on light grey; the blink bit goes.
    const Case cases[] = {{31, 7}, {78, 118}, {0x9f, 0x07}, {0x2a, 0x72}, {0x70, 0x00}, {0x3d, 0x15}};
    for (const Case& c : cases) {
        ScriptConsole script;
        fillScreen('x', c.below);
        win10::drawWindow(40, 12, 10, 0, 4, 15, 1);
        SCOPED_TRACE("below " + std::to_string(c.below));
        for (int column = 35; column <= 45; ++column) EXPECT_EQ(c.shadow, attributeAt(14, column)) << column;
        for (int row = 12; row <= 14; ++row) EXPECT_EQ(c.shadow, attributeAt(row, 46)) << row;  // corner once
        EXPECT_EQ('x', characterAt(14, 46));
        EXPECT_EQ(c.below, attributeAt(11, 46));
        EXPECT_EQ(c.below, attributeAt(14, 34));
        EXPECT_EQ(c.below, attributeAt(15, 46));
    }
}

TEST(DrawWindow, CellsOffTheScreenAreLeftOut) {
    ScriptConsole script;
    fillScreen('.', 0x1f);
    win10::drawWindow(78, 24, 10, 0, 4, 15, 1);  // interior 73..82 on row 24, frame rows 23 and 25
    EXPECT_EQ("╔════════", screenText(23, 72, 9));
    EXPECT_EQ("║        ", screenText(24, 72, 9));
    EXPECT_EQ("╚════════", screenText(25, 72, 9));
    EXPECT_EQ(".", screenText(24, 1, 1));  // nothing wraps onto the next row
    EXPECT_EQ(".", screenText(1, 1, 1));

    fillScreen('.', 0x1f);
    win10::drawWindow(3, 1, 10, 0, 4, 15, 1);  // interior columns -2..7, frame row 0 and column 8
    EXPECT_EQ("       ║.", screenText(1, 1, 9));
    EXPECT_EQ("═══════╝.", screenText(2, 1, 9));
    EXPECT_EQ("........", screenText(3, 1, 8));
    EXPECT_EQ("07 07 07 07 07 07 07 07 07 1f", attributeText(3, 1, 10));  // shadow row, columns 1..9
    EXPECT_EQ(".", screenText(24, 80, 1));  // nothing wraps back onto the previous row
}

TEST(DrawWindow, HidesThePointerWhileDrawingAndNests) {
    ScriptConsole script;
    mouse::resetMouse();
    mouse::showMousePointer();
    win10::drawWindow(40, 12, 10, 0, 4, 15, 1);
    EXPECT_EQ(1, script.pointerHides());
    EXPECT_TRUE(script.pointerVisible());
    mouse::hideMousePointer();
    win10::drawWindow(40, 12, 10, 0, 4, 15, 1);
    win10::drawScrollBar(60, 12, 6, 4, 15, 50);
    EXPECT_FALSE(script.pointerVisible());  // until the outer show
    mouse::showMousePointer();
    EXPECT_TRUE(script.pointerVisible());
    EXPECT_EQ(2, script.pointerHides());
}

TEST(Primitives, EachHidesThePointerWhileItWritesExceptPrintCentred) {
    struct Case {
        const char* what;
        std::function<void()> draw;
        int hides;
    };
    const Case cases[] = {
        {"scrollArea", [] { win10::scrollArea(-1, 2, 3, 40, 10, 0x1f); }, 1},
        {"toggleHighlight", [] { win10::toggleHighlight(2, 11, 76); }, 1},
        {"drawScrollBar", [] { win10::drawScrollBar(70, 12, 13, 4, 15, 0); }, 1},
        {"printCentred", [] { win10::printCentred(12, "testo"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptConsole script;
        win10::highlightOn = false;
        mouse::resetMouse();
        mouse::showMousePointer();
        c.draw();
        EXPECT_EQ(c.hides, script.pointerHides());
        EXPECT_TRUE(script.pointerVisible());
    }
    win10::highlightOn = false;
}

TEST(PrintCentred, StartsAtColumnFortyOneLessHalfTheLength) {
    struct Case {
        int length, column;
    };
    // Halves go to the even column: 21 characters start at 30, 11 at 36.
    const Case cases[] = {{21, 30}, {11, 36}, {40, 21}, {1, 40}, {2, 40}, {79, 2}, {80, 1}};
    for (const Case& c : cases) {
        ScriptConsole script;
        platform::setColours(14, 1);
        win10::printCentred(7, std::string(static_cast<std::size_t>(c.length), 'a'));
        SCOPED_TRACE("length " + std::to_string(c.length));
        EXPECT_EQ(std::string(static_cast<std::size_t>(c.length), 'a'), screenText(7, c.column, c.length));
        if (c.column > 1) {
            EXPECT_EQ(' ', characterAt(7, c.column - 1));
        }
        if (c.column + c.length <= 80) {
            EXPECT_EQ(' ', characterAt(7, c.column + c.length));
        }
        EXPECT_EQ(0x1e, attributeAt(7, c.column));
    }
}

TEST(PrintCentred, EmptyTextOnlyPlacesTheCursor) {
    ScriptConsole script;
    win10::printCentred(9, "");
    EXPECT_EQ(9, platform::output.row);
    EXPECT_EQ(41, platform::output.column);
    EXPECT_EQ(std::string(80, ' '), platform::screenRow(9));
}

TEST(PrintCentred, LongTextIsCutAroundItsMiddle) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += static_cast<char>('A' + i % 26);
    {
        ScriptConsole script;
        win10::printCentred(3, text);  // from position 100 div 2 - 40 = 10
        EXPECT_EQ(text.substr(9, 80), platform::screenRow(3));
        EXPECT_EQ(std::string(80, ' '), platform::screenRow(4));
    }
    {
        ScriptConsole script;
        win10::printCentred(3, text.substr(0, 81));  // 81 div 2 - 40 is 0: from position 1
        EXPECT_EQ(text.substr(0, 80), platform::screenRow(3));
    }
}

TEST(DrawScrollBar, ArrowsTrackAndThumb) {
    struct Case {
        int percent;
        int thumbRow;  // 0: none
    };
    // Height 12 at centre row 12: rows 6 to 18; the thumb row 7 + percent / 10, halves to even.
    const Case cases[] = {{0, 7}, {15, 8}, {25, 10}, {50, 12}, {100, 17}, {101, 0}, {250, 0}};
    for (const Case& c : cases) {
        ScriptConsole script;
        win10::drawScrollBar(79, 12, 12, 1, 15, c.percent);
        std::string expected = "\x18" + std::string(11, static_cast<char>(177)) + "\x19";
        if (c.thumbRow) expected[static_cast<std::size_t>(c.thumbRow - 6)] = static_cast<char>(219);
        SCOPED_TRACE("percent " + std::to_string(c.percent));
        EXPECT_EQ(expected, columnCharacters(79, 6, 18));
        EXPECT_EQ(' ', characterAt(5, 79));
        EXPECT_EQ(' ', characterAt(19, 79));
        EXPECT_EQ(0x1f, attributeAt(6, 79));
    }
}

// A rectangle of rows 4..7, columns 3..6 (from 0: 2..5 and 3..6) holding the rows A, B, C, D.
void fillLetterRectangle() {
    fillScreen('.', 0x1f);
    for (int row = 4; row <= 7; ++row) {
        platform::locate(row, 3);
        platform::setColours(14, 1);
        platform::print(std::string(4, static_cast<char>('A' + row - 4)));
    }
}

TEST(ScrollArea, MovesTheRowsAndBlanksThoseFreed) {
    struct Case {
        int count;
        Rows rows;  // rows 3..8, columns 2..7: one cell of the surround on each side
    };
    const Case cases[] = {
        {-1, {"......", ".BBBB.", ".CCCC.", ".DDDD.", ".    .", "......"}},
        {-3, {"......", ".DDDD.", ".    .", ".    .", ".    .", "......"}},
        {2, {"......", ".    .", ".    .", ".AAAA.", ".BBBB.", "......"}},
        {0, {"......", ".    .", ".    .", ".    .", ".    .", "......"}},
        {4, {"......", ".    .", ".    .", ".    .", ".    .", "......"}},
        {-20, {"......", ".    .", ".    .", ".    .", ".    .", "......"}},
    };
    for (const Case& c : cases) {
        ScriptConsole script;
        fillLetterRectangle();
        win10::scrollArea(c.count, 2, 3, 5, 6, 0x70);
        SCOPED_TRACE("count " + std::to_string(c.count));
        EXPECT_EQ(c.rows, screenBlock(3, 2, 6, 6));
        for (int row = 4; row <= 7; ++row) {
            const bool freed = characterAt(row, 3) == ' ';
            EXPECT_EQ(freed ? "70 70 70 70" : "1e 1e 1e 1e", attributeText(row, 3, 4)) << row;
        }
    }
}

TEST(ScrollArea, ARectanglePastTheScreenIsCut) {
    ScriptConsole script;
    fillScreen('.', 0x1f);
    win10::scrollArea(0, 78, 23, 90, 30, 0x40);
    EXPECT_EQ("  ", screenText(25, 79, 2));
    EXPECT_EQ(".  ", screenText(24, 78, 3));
    EXPECT_EQ(".", screenText(23, 80, 1));
    EXPECT_EQ(".", screenText(25, 78, 1));
}

TEST(ToggleHighlight, HighlightsThenGivesBackTheAttributes) {
    ScriptConsole script;
    win10::highlightOn = false;
    for (int column = 1; column <= 80; ++column) {
        platform::locate(12, column);
        platform::setColours(column % 2 ? 15 : 14, column % 2 ? 1 : 4);
        platform::print("x");
    }
    const std::string before = attributeText(12, 1, 80);
    win10::toggleHighlight(2, 11, 76);  // screen row 12, columns 3 to 78
    EXPECT_TRUE(win10::highlightOn);
    EXPECT_EQ("1f 4e", attributeText(12, 1, 2));
    for (int column = 3; column <= 78; ++column) EXPECT_EQ(112, attributeAt(12, column)) << column;
    EXPECT_EQ("1f 4e", attributeText(12, 79, 2));
    EXPECT_EQ(std::string(80, 'x'), platform::screenRow(12));
    win10::toggleHighlight(2, 11, 76);
    EXPECT_FALSE(win10::highlightOn);
    EXPECT_EQ(before, attributeText(12, 1, 80));
}

TEST(ToggleHighlight, CellsPastTheRowsEndAreLeftOut) {
    ScriptConsole script;
    win10::highlightOn = false;
    win10::toggleHighlight(75, 0, 10);  // row 1, columns 76 to 85
    EXPECT_EQ("07 07 07 07 07 70 70 70 70 70", attributeText(1, 71, 10));
    EXPECT_EQ("07 07 07 07 07", attributeText(2, 1, 5));  // nothing wraps onto row 2
    win10::toggleHighlight(75, 0, 10);
    EXPECT_EQ("07 07 07 07 07", attributeText(1, 76, 5));
    EXPECT_FALSE(win10::highlightOn);
}

TEST(ToggleHighlight, OneStateForTheWholeProgram) {
    ScriptConsole script;
    win10::highlightOn = false;
    platform::locate(5, 1);
    platform::setColours(14, 4);
    platform::print("abc");  // 4e on row 5; row 6 stays 07
    win10::toggleHighlight(0, 4, 3);
    win10::toggleHighlight(0, 5, 3);  // row 6 gets row 5's saved attributes, and the flag is cleared
    EXPECT_FALSE(win10::highlightOn);
    EXPECT_EQ("70 70 70", attributeText(5, 1, 3));
    EXPECT_EQ("4e 4e 4e", attributeText(6, 1, 3));
}

}  // namespace
