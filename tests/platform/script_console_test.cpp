// The scripted console: the order in which keys, pointer steps and checks reach a key loop, the
// failure of a loop that would wait for ever, and the screen read back for assertions.
#include "support/script_console.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "text/cp437.h"

namespace platform {
namespace {

// A key loop like the toolkit's: polls the pointer, then the keyboard, until Enter.
std::string collectUntilEnter(ScriptConsole& script) {
    std::string seen;
    PointerState pointer;
    for (;;) {
        if (script.readPointer(pointer))
            seen += "p" + std::to_string(pointer.row) + "," + std::to_string(pointer.column) +
                    (pointer.left ? "L" : "") + " ";
        const std::string key = script.readKey();
        if (key == platform::keys::enter) return seen;
        if (!key.empty())
            seen += (platform::keys::isExtended(key) ? "x" + std::to_string(platform::keys::scanCode(key))
                                                     : key) +
                    " ";
    }
}

TEST(ScriptConsole, InstallsItselfAndBlanksTheScreen) {
    videoMemory.fill(makeCell('x', 0x4f));
    output.row = 9;
    Console* before = &console();
    {
        ScriptConsole script;
        EXPECT_EQ(&console(), &script);
        EXPECT_EQ(std::string(80, ' '), screenRow(25));
        EXPECT_EQ(7, attributeAt(1, 1));
        EXPECT_EQ(1, output.row);
    }
    EXPECT_EQ(before, &console());
}

TEST(ScriptConsole, PlaysStepsInOrderAndRunsChecksWhenReached) {
    ScriptConsole script;
    int checksRun = 0;
    script.type("ab")
        .check([&] { ++checksRun; })
        .key(platform::keys::f12)
        .pointer(12, 36, true)
        .key("c")
        .key(platform::keys::enter);
    std::string seen;
    EXPECT_SCRIPT_RUNS(seen = collectUntilEnter(script));
    // The first pointer read hands out the pointer at rest; a pointer step waits for a pointer read.
    EXPECT_EQ("p1,1 a b x134 p12,36L c ", seen);
    EXPECT_EQ(1, checksRun);
    EXPECT_TRUE(script.finished());
}

TEST(ScriptConsole, ALoopThatWouldWaitForEverFailsTheTest) {
    {
        ScriptConsole script;
        script.key("a");
        const std::string failure = runScript([&] { collectUntilEnter(script); });
        EXPECT_NE(std::string::npos, failure.find("ran out")) << failure;
    }
    {
        ScriptConsole script;  // a pointer step that a keyboard-only loop never takes
        script.pointer(3, 4).key(platform::keys::enter);
        const std::string failure = runScript([&] {
            while (script.readKey() != platform::keys::enter) {
            }
        });
        EXPECT_NE(std::string::npos, failure.find("row 3, column 4")) << failure;
    }
    {
        ScriptConsole script;
        script.key(platform::keys::enter).check([] {});
        const std::string failure = runScript([&] { collectUntilEnter(script); });
        EXPECT_NE(std::string::npos, failure.find("check")) << failure;
    }
}

// The terminal never hands out an empty key only because time passed: a loop that goes on only
// after a few empty keys (a timeout counted in polls) would wait for ever, and fails at once; a loop
// that asks for a key right after the click it acts on gets its answer.
TEST(ScriptConsole, NoEmptyKeyComesAsTimePasses) {
    {
        ScriptConsole script;
        script.key("a");
        const std::string failure = runScript([&] {
            int idle = 0;
            while (idle < 3)
                if (script.readKey().empty()) ++idle;
        });
        EXPECT_NE(std::string::npos, failure.find("ran out")) << failure;
    }
    {
        ScriptConsole script;
        script.click(5, 6);
        EXPECT_SCRIPT_RUNS({
            PointerState pointer;
            bool released = false;
            while (!released) {
                if (script.readPointer(pointer)) released = !pointer.left && pointer.row == 5;
                script.readKey();  // a key read with the click, as a message box does
            }
        });
    }
}

TEST(ScriptConsole, WithoutPointerNothingIsReported) {
    ScriptConsole script;
    script.withoutPointer();
    PointerState state{5, 6, true, false};
    EXPECT_FALSE(script.pointerPresent());
    EXPECT_FALSE(script.readPointer(state));
    EXPECT_EQ(5, state.row);
    EXPECT_TRUE(state.left);
}

TEST(ScriptConsole, ClockAdvancesEveryChosenNumberOfReads) {
    ScriptConsole script;
    script.clockStep(3);
    std::string ticks;
    for (int read = 0; read < 7; ++read) ticks += std::to_string(script.clockTicks());
    EXPECT_EQ("0001112", ticks);
}

TEST(ScriptConsole, ReadsTheScreenAsTextAndAttributes) {
    ScriptConsole script;
    locate(24, 79);
    setColours(15, 1);
    print("Città"_cp);  // wraps onto row 25
    EXPECT_EQ("Ci", screenText(24, 79, 2));
    EXPECT_EQ("ttà  ", screenText(25, 1, 5));
    EXPECT_EQ("1f 1f 1f 07", attributeText(25, 1, 4));
    EXPECT_EQ("tt", screenText(25, 1, 2));
    EXPECT_EQ(std::vector<std::string>({"Ci", "  "}), screenBlock(24, 79, 2, 2));
    EXPECT_EQ(std::vector<std::string>({"1f 1f", "07 07"}), attributeBlock(24, 79, 2, 2));
    EXPECT_EQ(" ", screenText(25, 80, 5));  // cut at the end of the screen
    EXPECT_EQ(133, characterAt(25, 3));
}

}  // namespace
}  // namespace platform
