// The mouse interface over the platform's pointer: the driver's hide/show counter, the pointer
// state that readMouse hands out one change at a time, and the click test of the key loops.
#include "mouse/mouse.h"

#include "platform/platform.h"

namespace mouse {

bool mousePresent = false;

namespace {

// The driver's visibility counter: the pointer shows only at visibleLevel, hiding lowers the
// counter and showing raises it, never above visibleLevel. A reset leaves the pointer hidden.
constexpr int visibleLevel = 0;
constexpr int levelAfterReset = visibleLevel - 1;
int pointerLevel = levelAfterReset;

platform::PointerState pointerNow;  // buttons released until the pointer reports otherwise

// The console fixes its answer the first time it is asked, so asking at every operation keeps the
// decision of the first one for the whole run (and follows a test that swaps consoles).
bool decidePresence() {
    mousePresent = platform::console().pointerPresent();
    return mousePresent;
}

void showLevel() {
    platform::console().setPointerVisible(pointerLevel == visibleLevel);
}

}  // namespace

void resetMouse() {
    if (!decidePresence()) return;
    pointerLevel = levelAfterReset;
    showLevel();
}

void showMousePointer() {
    if (!decidePresence()) return;
    if (pointerLevel < visibleLevel) ++pointerLevel;
    showLevel();
}

void hideMousePointer() {
    if (!decidePresence()) return;
    --pointerLevel;
    showLevel();
}

void readMouse(int& row, int& column, int& leftDown, int& rightDown) {
    if (!decidePresence()) return;
    platform::console().readPointer(pointerNow);
    row = pointerNow.row;
    column = pointerNow.column;
    leftDown = pointerNow.left ? -1 : 0;
    rightDown = pointerNow.right ? -1 : 0;
}

bool MouseWatch::poll() {
    const bool wasDown = leftDown;
    int left = leftDown ? -1 : 0;
    int right = rightDown ? -1 : 0;
    readMouse(row, column, left, right);
    leftDown = left != 0;
    rightDown = right != 0;
    return wasDown && !leftDown;
}

}  // namespace mouse
