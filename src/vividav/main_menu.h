// The menu bar of the main screen: an item chosen with the cursor keys or the mouse and run.
#pragma once

namespace vividav {

// Starts on Goal; ends with Escape, Enter (running the item), a click on an item (running it) or the
// pointer moved above the menu; then both lists are redrawn.
void runMenu();

}  // namespace vividav
