// The formation diagram as pictures: the pitch, the X of each standard formation on its three lines,
// the empty pitch for any other text, and a new formation drawn over an old one.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "support/script_console.h"
#include "vividav/dialogs/dialogs.h"

using namespace vividav::dialogs;

namespace {

// Where the lineup dialog draws it: columns 18..32, rows 7..12; the marks from column 20.
constexpr int left = 18, top = 7;

// One line of the pitch's interior (13 cells between the side lines) with an X at each offset,
// offsets counted from the marks' first column, two cells in from the left line.
std::string pitchLine(const std::vector<int>& offsets) {
    std::string interior(13, ' ');
    for (int offset : offsets) interior[static_cast<std::size_t>(offset) + 1] = 'X';
    return "│" + interior + "│";
}

std::vector<std::string> expectedPicture(const std::vector<int>& attack, const std::vector<int>& midfield,
                                         const std::vector<int>& defence) {
    return {
        "├─────────────┤",  pitchLine(attack), pitchLine(midfield),
        pitchLine(defence), "│    ┌───┐    │", "└────┴───┴────┘",
    };
}

struct DiagramCase {
    std::string_view formation;
    std::vector<int> attack, midfield, defence;
    int defenceLength;  // the defence text's exact length: the cursor stops right after it
};

const std::vector<DiagramCase> diagramCases = {
    {"4 4 2", {1, 9}, {0, 3, 7, 10}, {0, 3, 7, 10}, 11},
    {"4 3 3", {1, 5, 8}, {1, 5, 8}, {0, 3, 7, 10}, 11},
    {"5 4 1", {5}, {0, 3, 7, 10}, {0, 2, 5, 8, 10}, 11},
    {"5 3 2", {2, 8}, {2, 5, 8}, {0, 2, 5, 8, 10}, 11},
    {"6 3 1", {5}, {2, 5, 8}, {0, 2, 4, 6, 8, 10}, 11},
    {"3 4 3", {2, 5, 8}, {0, 3, 7, 10}, {2, 5, 8}, 9},
    {"3 5 2", {1, 9}, {0, 2, 5, 8, 10}, {2, 5, 8}, 11},
    // Compared exactly: another spacing, a trailing blank, no blanks, nothing at all.
    {"4-4-2", {}, {}, {}, 0},
    {"4 4 2 ", {}, {}, {}, 0},
    {"442", {}, {}, {}, 0},
    {"", {}, {}, {}, 0},
};

class FormationDiagram : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::setColours(15, 1);
        platform::clearScreen();
        platform::setColours(15, 3);
    }
    platform::ScriptConsole script;
};

TEST_F(FormationDiagram, DrawsThePitchAndTheMarksOfEachFormation) {
    for (const DiagramCase& test : diagramCases) {
        SCOPED_TRACE("formation \"" + std::string(test.formation) + "\"");
        drawFormationDiagram(left, top, test.formation);
        EXPECT_EQ(expectedPicture(test.attack, test.midfield, test.defence),
                  platform::screenBlock(top, left, 15, 6));
        EXPECT_EQ(std::vector<std::string>(6, platform::sameAttributeText(0x3f, 15)),
                  platform::attributeBlock(top, left, 15, 6));
        EXPECT_EQ(top + 3, platform::output.row);
        EXPECT_EQ(left + 2 + test.defenceLength, platform::output.column);
    }
    // Nothing outside the pitch is touched.
    EXPECT_EQ(std::vector<std::string>(8, platform::sameAttributeText(0x1f, 17)),
              platform::attributeBlock(6, 1, 17, 8));
    EXPECT_EQ(std::vector<std::string>(8, platform::sameAttributeText(0x1f, 48)),
              platform::attributeBlock(6, 33, 48, 8));
    EXPECT_EQ(platform::sameAttributeText(0x1f, 15), platform::attributeText(6, 18, 15));
    EXPECT_EQ(platform::sameAttributeText(0x1f, 15), platform::attributeText(13, 18, 15));
}

TEST_F(FormationDiagram, ANewFormationOverAnOldOneLeavesNoStaleMark) {
    drawFormationDiagram(left, top, "6 3 1");
    drawFormationDiagram(left, top, "4 3 3");
    EXPECT_EQ(expectedPicture({1, 5, 8}, {1, 5, 8}, {0, 3, 7, 10}), platform::screenBlock(top, left, 15, 6));
    drawFormationDiagram(left, top, "4-4-2");
    EXPECT_EQ(expectedPicture({}, {}, {}), platform::screenBlock(top, left, 15, 6));
}

}  // namespace
