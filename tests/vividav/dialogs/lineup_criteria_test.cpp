// The lineup criteria on the scripted console: the window and its colours, the presence weight
// taken after each edit that leaves a value not above 100, the performance weight reprinted beside
// it, Enter and Esc closing, and F1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "league/model/league.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/screen_picture.h"
#include "support/script_console.h"
#include "vividav/dialogs/dialogs.h"

using namespace vividav::dialogs;

namespace {

using platform::attributeAt;
using platform::attributeText;
using platform::screenText;
using Screen = std::array<platform::Cell, platform::screenCells>;

constexpr std::uint8_t whiteOnCyan = 0x3f, yellowOnCyan = 0x3e, whiteOnBlack = 0x0f, whiteOnRed = 0x4f;
// The letters of the pictures: the window, key names, the field.
const ColourLegend colours{{whiteOnCyan, 'w'}, {yellowOnCyan, 'y'}, {whiteOnBlack, 'b'}};

// The performance line from its value's column 45 on, and the presence field of columns 46..48.
std::string performanceText() {
    return screenText(12, 45, 8);
}
std::string presenceField() {
    return screenText(11, 46, 3);
}

class LineupCriteria : public ::testing::Test {
  protected:
    void SetUp() override {
        resetLeague();
        script.withoutPointer();
        platform::setColours(15, 1);
        platform::clearScreen();
    }
    // Empties the three-character field.
    void clearField() {
        for (int i = 0; i < 3; ++i) script.key(platform::keys::backspace);
    }

    platform::ScriptConsole script;
};

TEST_F(LineupCriteria, DrawsTheWindowTheLabelsTheWeightsAndTheButtons) {
    league.presenceWeight = 30;
    // The window with its frame: the field holds the weight without a blank before it, edited white
    // on black; the performance weight's sign position is the label's last blank.
    script.check([] {
        EXPECT_EQ(
            screenPicture(8, 19, 42, 9, colours),
            (ScreenPicture{
                {"╔════ Impostazione criteri formazione ═══╗", "║                                        ║",
                 "║                                        ║", "║  Valutazione presenze:   30_           ║",
                 "║  Valutazione rendimento: 70%           ║", "║                                        ║",
                 "║                                        ║", "║  [CR] OK    [ESC] Annulla  [F1] Help   ║",
                 "╚════════════════════════════════════════╝"},
                {"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                 "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwwwwwwwwwwwwwwbbbwwwwwwwwwwww",
                 "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                 "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", "wwwyyyyywwwwwwyyyyyywwwwwwwwwyyyyywwwwwwww",
                 "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(editLineupCriteria());
}

struct WeightCase {
    const char* what;
    int weightBefore;
    std::vector<std::string> keys;  // after the field has been emptied
    std::string field;              // the field and the performance line before the closing key
    std::string performance;
    std::string closingKey;
    int weightAfter;
};

TEST_F(LineupCriteria, TakesTheWeightAfterEveryEditNotAbove100) {
    const std::string esc(platform::keys::escape), enter(platform::keys::enter), tab(platform::keys::tab),
        up(platform::keys::up);
    const std::vector<WeightCase> cases = {
        {"typed and Enter", 0, {"3", "0"}, "30_", " 100%  ", enter, 30},
        {"typed, Tab, then Esc keeps it", 0, {"3", "0", tab}, "30_", " 70%   ", esc, 30},
        {"typed and Esc at once keeps the previous weight", 20, {"3", "0"}, "30_", " 80%  ", esc, 20},
        {"an arrow takes it too", 0, {"4", "5", up}, "45_", " 55%   ", esc, 45},
        {"150 is not taken and stays in the field", 20, {"1", "5", "0", tab}, "150", " 80%  ", enter, 20},
        {"101 is not taken", 20, {"1", "0", "1"}, "101", " 80%  ", enter, 20},
        {"100 is taken", 20, {"1", "0", "0", tab}, "100", " 0%    ", enter, 100},
        {"a text without digits reads as 0", 20, {"a", "b", "c", tab}, "abc", " 100%   ", enter, 0},
        {"a negative weight is taken", 0, {"-", "2", "0", tab}, "-20", " 120%   ", enter, -20},
        {"a fraction is rounded, halves to even", 0, {"2", ".", "5", tab}, "2.5", " 98%   ", enter, 2},
        {"a shorter figure leaves nothing behind",
         0,
         {"-", "5", "0", tab, "\b", "\b", "\b", "5", tab},
         "5_ ",
         " 95%    ",
         enter,
         5},
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.what);
        league.presenceWeight = static_cast<std::int16_t>(c.weightBefore);
        clearField();
        for (const std::string& key : c.keys) script.key(key);
        script.check([&] {
            EXPECT_EQ(c.field, presenceField());
            EXPECT_EQ(c.performance, performanceText().substr(0, c.performance.size()));
            EXPECT_EQ(platform::sameAttributeText(whiteOnCyan, 8), attributeText(12, 45, 8));
        });
        script.key(c.closingKey);
        EXPECT_SCRIPT_RUNS(editLineupCriteria());
        EXPECT_EQ(c.weightAfter, league.presenceWeight);
    }
}

TEST_F(LineupCriteria, EnterAndEscGiveTheScreenBack) {
    for (std::string_view closing : {platform::keys::enter, platform::keys::escape}) {
        const Screen before = platform::videoMemory;
        script.type("7").key(closing);
        EXPECT_SCRIPT_RUNS(editLineupCriteria());
        EXPECT_TRUE(before == platform::videoMemory);
    }
}

}  // namespace
