// Screen save and restore: windows leave no trace, nested windows unwind, the dissolve ends where the
// instant restore does, a short buffer is reported and never overrun; and the speed figure.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "mouse/mouse.h"
#include "support/script_console.h"
#include "win10/win10.h"

namespace {

using platform::ScriptConsole;
using Screen = std::array<platform::Cell, platform::screenCells>;

// A screen where every cell differs from its neighbours in character and attribute.
Screen patternedScreen() {
    Screen screen{};
    for (int i = 0; i < platform::screenCells; ++i)
        screen[static_cast<std::size_t>(i)] =
            platform::makeCell(static_cast<std::uint8_t>(33 + i % 90), static_cast<std::uint8_t>(i % 128));
    return screen;
}

TEST(ScreenSave, AWindowWithShadowLeavesNoTrace) {
    for (const bool dissolve : {false, true}) {
        ScriptConsole script;
        const Screen original = patternedScreen();
        platform::videoMemory = original;
        win10::ScreenSaveBuffer saved = win10::newScreenSaveBuffer();
        win10::saveScreen(saved);
        win10::drawWindow(40, 12, 30, 6, 4, 15, 1);
        win10::printCentred(12, "dentro");
        ASSERT_NE(original, platform::videoMemory);
        if (dissolve) {
            win10::restoreScreenDissolve(saved);
        } else {
            win10::restoreScreen(saved);
        }
        EXPECT_EQ(original, platform::videoMemory) << (dissolve ? "dissolve" : "instant");
    }
}

TEST(ScreenSave, NestedWindowsRestoredInReverseOrder) {
    ScriptConsole script;
    const Screen original = patternedScreen();
    platform::videoMemory = original;
    win10::ScreenSaveBuffer outer = win10::newScreenSaveBuffer(), inner = win10::newScreenSaveBuffer();
    win10::saveScreen(outer);
    win10::drawWindow(30, 10, 40, 8, 3, 15, 1);
    const Screen withOuter = platform::videoMemory;
    win10::saveScreen(inner);
    win10::drawWindow(45, 14, 20, 4, 4, 15, 1);
    win10::restoreScreenDissolve(inner);
    EXPECT_EQ(withOuter, platform::videoMemory);
    win10::restoreScreen(outer);
    EXPECT_EQ(original, platform::videoMemory);
}

TEST(ScreenSave, AShortBufferIsReportedAndNeverOverrun) {
    ScriptConsole script;
    const Screen original = patternedScreen();
    platform::videoMemory = original;
    win10::ScreenSaveBuffer tooShort(100, 0);
    std::string shown;
    script.check([&] { shown = platform::screenText(12, 16, 50); }).key("x");
    EXPECT_SCRIPT_RUNS(win10::saveScreen(tooShort));
    EXPECT_EQ("ScreenSave: Vettore Non correttamente dimensionato", shown);
    EXPECT_EQ(original, platform::videoMemory);  // the message is gone again
    for (std::size_t i = 0; i < tooShort.size(); ++i) ASSERT_EQ(original[i], tooShort[i]) << i;

    platform::videoMemory.fill(platform::makeCell(' ', 7));
    win10::restoreScreen(tooShort);  // gives back what it holds, nothing more
    EXPECT_EQ(original[99], platform::videoMemory[99]);
    EXPECT_EQ(platform::makeCell(' ', 7), platform::videoMemory[100]);
}

TEST(ScreenSave, EachCopyHidesThePointerOnceAndShowsItAgain) {
    const std::pair<const char*, void (*)(win10::ScreenSaveBuffer&)> cases[] = {
        {"saveScreen", [](win10::ScreenSaveBuffer& buffer) { win10::saveScreen(buffer); }},
        {"restoreScreen", [](win10::ScreenSaveBuffer& buffer) { win10::restoreScreen(buffer); }},
        {"restoreScreenDissolve",
         [](win10::ScreenSaveBuffer& buffer) { win10::restoreScreenDissolve(buffer); }},
    };
    for (const auto& [name, copy] : cases) {
        ScriptConsole script;
        mouse::resetMouse();
        mouse::showMousePointer();
        win10::ScreenSaveBuffer buffer = win10::newScreenSaveBuffer();
        copy(buffer);
        EXPECT_EQ(1, script.pointerHides()) << name;
        EXPECT_TRUE(script.pointerVisible()) << name;
    }
}

TEST(MeasureSpeed, MeanOfThreeRunningCountsInSixteenBits) {
    struct Case {
        int readsPerTick;  // each round then adds readsPerTick to the running count
        std::int32_t figure;
    };
    const Case cases[] = {
        {1, 2},        {100, 200}, {150, 300},  // where the return from the shell starts to dissolve
        {6000, -9845},                          // the sum 36000 wraps to -29536
        {15000, 8155},                          // the third count 45000 wraps to -20536, the sum 24464
    };
    for (const Case& c : cases) {
        ScriptConsole script;
        script.clockStep(c.readsPerTick);
        EXPECT_EQ(c.figure, win10::measureSpeed()) << c.readsPerTick << " reads a tick";
    }
}

// Machines of every kind, each read of the clock taking 1 / readsPerTick of a tick: the estimate from
// a few milliseconds gives the figure of the five-tick measurement, so the return from the shell
// chooses the same restore, on either side of 300 and where the 16-bit count wraps.
TEST(MeasureSpeed, TheEstimateGivesTheFullMeasurementsFigure) {
    for (const int readsPerTick : {1, 2, 100, 149, 150, 151, 5461, 6000, 15000, 16384, 123457, 1000003}) {
        ScriptConsole measured;
        measured.clockStep(readsPerTick);
        const std::int32_t full = win10::measureSpeed();
        ScriptConsole estimated;
        estimated.clockStep(readsPerTick);
        const std::int32_t estimate = win10::estimateSpeed();
        EXPECT_EQ(estimate, full) << readsPerTick << " reads a tick";
        EXPECT_EQ(estimate >= 300, full >= 300) << readsPerTick << " reads a tick";
    }
}

}  // namespace
