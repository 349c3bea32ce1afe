// Polling the keyboard and the mouse for the key loops of the main screen.
#include "vividav/pointer_watch.h"

#include "mouse/mouse.h"
#include "platform/platform.h"

namespace {

// The platform's pointer starts on the top-left cell.
int lastRow = 1;
int lastColumn = 1;

}  // namespace

void forgetPointer() {
    lastRow = 1;
    lastColumn = 1;
}

PointerEvent PointerWatch::poll() {
    int row = lastRow;
    int column = lastColumn;
    int left = leftDown ? -1 : 0;
    int right = 0;
    readMouse(row, column, left, right);
    PointerEvent event;
    event.row = row;
    event.column = column;
    event.moved = row != lastRow || column != lastColumn;
    event.clicked = leftDown && left == 0;
    leftDown = left != 0;
    lastRow = row;
    lastColumn = column;
    return event;
}

LoopEvent waitForEvent(PointerWatch& watch) {
    for (;;) {
        if (platform::terminationRequested()) return {};
        // One thing a poll: a mouse event, else a key, so that each is handled before the next is read.
        LoopEvent event;
        event.pointer = watch.poll();
        if (event.pointer.clicked || event.pointer.moved) return event;
        event.key = platform::readKey();
        if (!event.key.empty()) return event;
    }
}
