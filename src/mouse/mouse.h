// The mouse interface: reset, show, hide and read, over the platform's pointer reports. Without a
// pointing device every operation does nothing and no button is ever reported pressed.
#pragma once

namespace mouse {

extern bool mousePresent;  // decided at the first mouse operation, then fixed for the run

void resetMouse();
void showMousePointer();  // undoes one hideMousePointer
void hideMousePointer();
// The cell under the pointer (row 1..25, column 1..80) and the buttons, -1 pressed and 0 released.
// Takes one queued change of the pointer per call; outputs stay as they were without a mouse.
void readMouse(int& row, int& column, int& leftDown, int& rightDown);

// The mouse as one key loop reads it, one per loop: the pointer's cell and the buttons as last read
// (row and column 0 and both buttons released before the first poll, unless the loop says otherwise).
struct MouseWatch {
    int row = 0;
    int column = 0;
    bool leftDown = false;
    bool rightDown = false;
    // Reads the mouse once. True on a click: the left button released since the loop's previous poll.
    bool poll();
};

}  // namespace mouse
