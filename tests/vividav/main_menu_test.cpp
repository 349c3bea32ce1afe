// The menu bar: moving over its grid with the cursor keys and the mouse, closing it, running an item,
// and help on F1.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "league/model/league.h"
#include "main_test_support.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/script_console.h"

namespace {

using mainTest::MainScreenTest;
using mainTest::squadOf;
using platform::attributeAt;
using platform::characterAt;
using platform::screenText;

constexpr std::uint8_t barColour = 0x70;
constexpr int markerGlyph = 16;

using MenuCell = std::pair<int, int>;  // row index, column index
constexpr MenuCell noItem{-1, -1};

// The zones of the menu rows (12 columns from column 14 * index + 1) that show the highlight.
std::vector<MenuCell> highlightedZones() {
    std::vector<MenuCell> found;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            bool lit = true;
            for (int cell = 1; cell <= 12; ++cell)
                lit = lit && attributeAt(21 + row, 14 * column + cell) == barColour;
            if (lit) found.push_back({row, column});
        }
    }
    return found;
}

void expectHighlightOn(MenuCell item) {
    if (item == noItem) {
        EXPECT_EQ(highlightedZones(), std::vector<MenuCell>{});
    } else {
        EXPECT_EQ(highlightedZones(), std::vector<MenuCell>{item});
        EXPECT_EQ(attributeAt(21 + item.first, 14 * item.second + 13), 0x1f);  // the zone's last 2 columns
    }
}

struct MoveCase {
    const char* what;
    std::vector<std::string_view> keys;
    MenuCell selected;
};

TEST_F(MainScreenTest, MenuMovesOverItsGridAndStopsAtTheEdges) {
    const std::string altV = platform::keys::alt('V');
    const std::vector<MoveCase> cases = {
        {"opens on Goal", {}, {0, 0}},
        {"Left and Up stop at Goal", {platform::keys::left, platform::keys::up}, {0, 0}},
        {"Right to Vis. medie, then stops",
         {platform::keys::right, platform::keys::right, platform::keys::right, platform::keys::right},
         {0, 3}},
        {"Down from Vis. medie goes to Statistiche",
         {platform::keys::right, platform::keys::right, platform::keys::right, platform::keys::down},
         {1, 2}},
        {"Right on Statistiche stays",
         {platform::keys::down, platform::keys::right, platform::keys::right, platform::keys::right},
         {1, 2}},
        {"Down stops on the last row",
         {platform::keys::down, platform::keys::down, platform::keys::down},
         {2, 0}},
        {"Shell on the last row",
         {platform::keys::down, platform::keys::down, platform::keys::right, platform::keys::right,
          platform::keys::right},
         {2, 3}},
        {"Up from Shell passes through Statistiche",
         {platform::keys::down, platform::keys::down, platform::keys::right, platform::keys::right,
          platform::keys::right, platform::keys::up, platform::keys::up},
         {0, 2}},
        {"other keys do nothing",
         {platform::keys::f6, platform::keys::tab, platform::keys::pageDown, altV},
         {0, 0}},
    };
    for (const MoveCase& c : cases) {
        console->key(platform::keys::escape);
        for (std::string_view key : c.keys) console->key(key);
        console->check([&c] {
            SCOPED_TRACE(c.what);
            expectHighlightOn(c.selected);
            EXPECT_EQ(screenText(1, 65, 14), "Medie complete");
        });
        console->key(platform::keys::escape);
    }
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, EscapeClosesTheMenuWithoutACommand) {
    installLeague(squadOf(3));
    console->key(platform::keys::down).key(platform::keys::enter).check([] {
        EXPECT_EQ(characterAt(13, 2), markerGlyph);
        EXPECT_EQ(attributeAt(13, 2), 0x1f);
        EXPECT_EQ(attributeAt(13, 3), 0x1f);  // the bar is taken away while the menu is open
        expectHighlightOn({0, 0});
    });
    console->key(platform::keys::right).key(platform::keys::escape).check([] {
        expectHighlightOn(noItem);
        EXPECT_EQ(characterAt(13, 2), ' ');
        EXPECT_EQ(attributeAt(13, 3), barColour);
        EXPECT_EQ(league.activeWindow, 2);
    });
    // From the squad window too, and the window keeps the keyboard.
    console->key(platform::keys::f6).key(platform::keys::escape).check([] {
        expectHighlightOn({0, 0});
        EXPECT_EQ(characterAt(2, 2), markerGlyph);
    });
    console->key(platform::keys::escape).check([] {
        EXPECT_EQ(league.activeWindow, 1);
        EXPECT_EQ(characterAt(2, 2), ' ');
        EXPECT_EQ(attributeAt(2, 3), barColour);
    });
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, EnterRunsTheSelectedItemAndClosesTheMenu) {
    mainTest::LeagueFileImage image;
    const int player = image.player("Bianchi Luca", 'N', "10", 'C');
    image.mark(player, 2, 128 + 60, 30, 0);
    installLeague(image);
    console->key(platform::keys::escape)
        .key(platform::keys::right)
        .key(platform::keys::right)
        .key(platform::keys::right)
        .key(platform::keys::enter);
    console->check([] {
        expectHighlightOn(noItem);
        EXPECT_EQ(league.averageMode, 0);
        EXPECT_EQ(screenText(1, 65, 14), "Medie nette   ");
        EXPECT_EQ(screenText(2, 66, 11), "  1   60.00");
        EXPECT_EQ(characterAt(12, 2), ' ');
        EXPECT_EQ(attributeAt(12, 3), barColour);
    });
    // Goal opens the goal-scorer ranking; once Esc closes it, the menu is closed too.
    console->key(platform::keys::escape).key(platform::keys::enter).key(platform::keys::escape).check([] {
        expectHighlightOn(noItem);
        EXPECT_EQ(attributeAt(12, 3), barColour);
        EXPECT_EQ(league.averageMode, 0);
    });
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, PointerSelectsAndClicksMenuItems) {
    console->key(platform::keys::escape);
    console->pointer(22, 20).check([] { expectHighlightOn({1, 1}); });  // Squadra: column 20 / 14 = 1
    console->pointer(22, 50).check([] { expectHighlightOn({1, 1}); });  // no item right of Statistiche
    console->pointer(23, 45).check([] { expectHighlightOn({2, 3}); });
    console->pointer(24, 45).check([] { expectHighlightOn({2, 3}); });  // below the menu: nothing
    console->click(21, 50).check([] {                                   // Vis. medie run by a click
        expectHighlightOn(noItem);
        EXPECT_EQ(league.averageMode, 0);
    });
    console->pointer(18, 10).pointer(21, 10).check([] { expectHighlightOn({0, 0}); });
    console->pointer(19, 10).check([] {  // back onto the lists: closed, no command
        expectHighlightOn(noItem);
        EXPECT_EQ(league.averageMode, 0);
        EXPECT_EQ(attributeAt(12, 3), barColour);
    });
    runUntilScriptEnds();
}

// The pointer resting on an item it never moved onto while the menu is open: the click runs that
// item, not the highlighted one.
TEST_F(MainScreenTest, ClickRunsTheItemUnderThePointer) {
    console->pointer(21, 50).check([] { expectHighlightOn({0, 0}); });  // opened by the move
    console->pointer(21, 50, true).pointer(21, 50, false).check([] {
        expectHighlightOn(noItem);
        EXPECT_EQ(league.averageMode, 0);
    });
    runUntilScriptEnds();
}

// The chosen item stays highlighted while its command runs and loses the highlight when the menu
// closes; Giornata, whose entry highlights a row of its own player grid, takes it away first.
TEST_F(MainScreenTest, ChosenItemStaysHighlightedWhileItsCommandRuns) {
    installLeague(squadOf(3));
    console->key(platform::keys::escape)
        .key(platform::keys::down)
        .key(platform::keys::down)
        .key(platform::keys::enter)
        .check([] {
            EXPECT_EQ(screenText(11, 32, 16), "File da caricare");
            expectHighlightOn({2, 0});
        });
    console->key(platform::keys::escape).check([] {
        expectHighlightOn(noItem);
        EXPECT_EQ(attributeAt(12, 3), barColour);
    });
    // Goal: the ranking's frame covers row 21 from column 9; the item's first 8 columns show.
    console->key(platform::keys::escape).key(platform::keys::enter).check([] {
        EXPECT_EQ(platform::attributeText(21, 1, 8), platform::sameAttributeText(barColour, 8));
    });
    console->key(platform::keys::escape).check([] { expectHighlightOn(noItem); });
    // Giornata: the entry's bar on the selected player's grid row (row 14, columns 21 to 44).
    console->key(platform::keys::escape).key(platform::keys::right).key(platform::keys::enter).check([] {
        EXPECT_EQ(platform::attributeText(14, 21, 24), platform::sameAttributeText(barColour, 24));
    });
    console->key(platform::keys::escape).check([] {
        expectHighlightOn(noItem);
        EXPECT_EQ(attributeAt(12, 3), barColour);
    });
    runUntilScriptEnds();
}

}  // namespace
