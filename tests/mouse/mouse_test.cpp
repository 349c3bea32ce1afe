// The mouse interface: no device means no effect, positions and buttons as read, one pointer change
// per read, and the nesting of hide and show.
#include "mouse/mouse.h"

#include <gtest/gtest.h>

#include "support/script_console.h"

namespace {

using platform::ScriptConsole;

struct MouseReading {
    int row = 0, column = 0, left = 0, right = 0;
    bool operator==(const MouseReading&) const = default;
};

MouseReading readOnce(MouseReading start = {}) {
    mouse::readMouse(start.row, start.column, start.left, start.right);
    return start;
}

TEST(Mouse, WithoutADeviceEveryOperationDoesNothing) {
    ScriptConsole script;
    script.withoutPointer().pointer(12, 36, true);
    mouse::resetMouse();
    mouse::showMousePointer();
    EXPECT_FALSE(mouse::mousePresent);
    EXPECT_FALSE(script.pointerVisible());
    const MouseReading untouched{7, 8, 0, 0};
    EXPECT_EQ(untouched, readOnce(untouched));
    EXPECT_FALSE(script.finished());  // the step is never taken
}

TEST(Mouse, ReadsTheCellAndTheButtonsOneChangeAtATime) {
    ScriptConsole script;
    script.pointer(12, 36).pointer(12, 36, true).pointer(25, 80, true, true).pointer(1, 1, false, true);
    EXPECT_EQ((MouseReading{12, 36, 0, 0}), readOnce());
    EXPECT_TRUE(mouse::mousePresent);
    EXPECT_EQ((MouseReading{12, 36, -1, 0}), readOnce());
    EXPECT_EQ((MouseReading{25, 80, -1, -1}), readOnce());
    EXPECT_EQ((MouseReading{1, 1, 0, -1}), readOnce());
    EXPECT_EQ((MouseReading{1, 1, 0, -1}), readOnce());  // no change queued: the state stays
}

TEST(Mouse, AFreshConsoleStartsWithTheButtonsReleased) {
    {
        ScriptConsole script;
        script.pointer(5, 5, true, true);
        readOnce();
    }
    ScriptConsole script;
    EXPECT_EQ((MouseReading{1, 1, 0, 0}), readOnce());
}

// The click test of every key loop: a poll that finds the left button released which the loop's
// previous poll found pressed; the right button and moves are no click.
TEST(Mouse, AClickIsTheLeftButtonReleasedSinceThePreviousPoll) {
    ScriptConsole script;
    script.pointer(3, 4, true).pointer(3, 4, false).pointer(3, 4, false, true).pointer(3, 4).pointer(9, 9);
    mouse::MouseWatch mouse;
    EXPECT_FALSE(mouse.poll());  // pressed
    EXPECT_TRUE(mouse.poll());   // released: the click
    EXPECT_FALSE(mouse.poll());  // right button
    EXPECT_FALSE(mouse.poll());
    EXPECT_FALSE(mouse.poll());  // a move
    EXPECT_EQ(mouse.row, 9);
    EXPECT_EQ(mouse.column, 9);
}

TEST(Mouse, HideAndShowNestAndShowNeverPassesTheVisibleLevel) {
    ScriptConsole script;
    mouse::resetMouse();
    EXPECT_FALSE(script.pointerVisible());  // a reset leaves the pointer hidden
    mouse::showMousePointer();
    EXPECT_TRUE(script.pointerVisible());
    mouse::hideMousePointer();  // an operation ...
    mouse::hideMousePointer();  // ... with a nested one inside
    mouse::showMousePointer();
    EXPECT_FALSE(script.pointerVisible());
    mouse::showMousePointer();
    EXPECT_TRUE(script.pointerVisible());
    mouse::showMousePointer();  // one show too many changes nothing ...
    mouse::hideMousePointer();  // ... so a single hide hides again
    EXPECT_FALSE(script.pointerVisible());
    mouse::showMousePointer();
    EXPECT_TRUE(script.pointerVisible());
}

}  // namespace
