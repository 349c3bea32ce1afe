// The terminal's modes: raw input and the sequences that switch the screen, the cursor, autowrap and
// mouse reporting, each turned on with its undo pushed, all popped on the way out; the signal
// handlers that give the terminal back on a crash, on any signal that ends the program and on a stop,
// and turn termination signals into a flag.
#pragma once

#include <string_view>

namespace platform {

// Enters raw mode on inputFd (reads that never block) and sends the entering sequences to outputFd,
// keeping what undoes each; O_NONBLOCK is cleared on both descriptors while the modes last. False,
// with the terminal untouched, when inputFd is no terminal.
bool enterTerminalModes(int inputFd, int outputFd);
// Pops every mode entered, in reverse order, and restores the saved terminal settings.
void leaveTerminalModes();
bool terminalModesEntered();

// Installs the handlers: crash signals, and every other signal whose default ends the process, give the
// terminal back and re-raise; SIGINT, SIGTERM and SIGHUP set the termination flag; SIGWINCH sets the
// resize flag; SIGTSTP gives the terminal back and stops, and SIGCONT sets the continue flag; SIGXFSZ is
// ignored, so that a write past the file-size limit fails with EFBIG. A signal that was ignored stays
// ignored. Removing puts the previous ones back.
void installTerminalSignalHandlers();
void removeTerminalSignalHandlers();

// A descriptor that becomes readable when SIGINT, SIGTERM, SIGHUP, SIGWINCH or SIGCONT has come (or
// a stop ended) since the last clearSignalWakes, for a wait in poll() that such a signal must end
// even when it comes just before the wait begins; -1 while the handlers are not installed.
int signalWakeDescriptor();
void clearSignalWakes();

// True once since the last call when the terminal's size changed.
bool takeResizeNotice();
// True once since the last call when the process was continued after a stop: the modes must be
// entered again and the whole screen painted.
bool takeContinueNotice();
// Lets the loop end as if a termination signal had come (the terminal went away, say).
void requestTermination();

}  // namespace platform
