// What the key loops of the main screen see of the mouse: a click (the left button released since
// the previous poll of the same loop) or a move of the pointer to another cell.
#pragma once

#include <string>

#include "mouse/mouse.h"

namespace vividav {

struct PointerEvent {
    bool moved = false;
    bool clicked = false;
    int row = 0;
    int column = 0;
};

// One per key loop: the left button starts released; the pointer's cell is remembered across loops,
// so a loop that starts does not take the pointer's resting place for a move.
struct PointerWatch {
    mouse::MouseWatch mouse;
    PointerEvent poll();
};

// The pointer at rest on the top-left cell, where the platform starts it; called at start-up.
void forgetPointer();

// One round of a key loop: a key (possibly none) and what the mouse did.
struct LoopEvent {
    std::string key;
    PointerEvent pointer;
};

// Polls keyboard and mouse until a key, a click or a move arrives, or termination is requested (an
// empty event: the caller ends the program).
LoopEvent waitForEvent(PointerWatch& watch);

}  // namespace vividav
