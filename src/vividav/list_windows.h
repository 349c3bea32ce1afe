// The two list windows of the main screen, which take the keyboard in turn.
#pragma once

namespace vividav {

// Runs until the user passes to the squad window (F6, Tab, the pointer onto the squad pane) or the
// program ends.
void runMatchdayWindow();
// The same for the squad pane; returns at once when the squad is empty.
void runSquadWindow();

}  // namespace vividav
