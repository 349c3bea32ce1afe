// The commands of the main screen that are not a window of their own: the frame of the matchday
// entry, the average toggle and the load, save, shell and exit commands, and the program's end.
#pragma once

namespace vividav {

// Alt+G's frame around the matchday entry: the entry, then both lists redrawn from their tops.
// The caller has taken its selection bar away first and paints it again afterwards.
void runWithListsRedrawn(void (*entry)());

void toggleAverageMode();
void loadCommand();
void saveCommand();
void shellCommand();
void exitCommand();

// Set once the program is to end (the exit command answered yes, or a termination request seen);
// every loop of the main screen returns as soon as it sees it.
extern bool programEnded;
// The end of the program: screen cleared light grey on black, "Files.dat" written, pointer hidden.
void endProgram();
// Ends the program when the platform was asked to terminate; true when the program has ended.
bool programEnding();

}  // namespace vividav
