// Polling the keyboard and the mouse for the key loops of the main screen.
#include "vividav/pointer_watch.h"

#include "mouse/mouse.h"
#include "platform/platform.h"

namespace vividav {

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
    mouse.row = lastRow;
    mouse.column = lastColumn;
    PointerEvent event;
    event.clicked = mouse.poll();
    event.row = mouse.row;
    event.column = mouse.column;
    event.moved = mouse.row != lastRow || mouse.column != lastColumn;
    lastRow = mouse.row;
    lastColumn = mouse.column;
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

}  // namespace vividav
