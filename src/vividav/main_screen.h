// The main screen: the frame with its two titles and scroll bars, the menu bar, the credits and the
// status line.
#pragma once

namespace vividav {

// The whole main screen on a screen cleared white on blue; the panes are left empty.
void drawMainScreen();
void drawMenuBar();

// The scroll bars in column 80 beside each pane, light grey on blue.
void drawMatchdayScrollBar(int percent);
void drawSquadScrollBar(int percent);

}  // namespace vividav
