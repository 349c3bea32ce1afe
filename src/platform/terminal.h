// The console of a real terminal: raw mode, alternate screen, pointer reports, the presenter that
// sends only what changed, and the restore on exit, on termination signals and on crashes.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace platform {

// Takes over the terminal on standard input and output; nullptr (with a message on standard error)
// when either is not a terminal. The terminal is given back when the console is destroyed, at exit(),
// on every signal that ends the program, on a stop (SIGTSTP) and around the shell; after the shell and
// when the program is continued (SIGCONT) it is taken again and the whole screen painted.
//
// The console's rules: readKey presents the screen and sleeps in poll() only when no key is waiting and
// no pointer change waits for a loop that reads the pointer or was handed to it since the last
// readKey (a loop that acted on a click gets its answer at once); it returns "" only after input or a
// signal came, or a deadline passed (a cut sequence, a termination request unanswered for a second),
// never merely because time passed. A lone ESC, ESC[ or ESC O
// waits 30 ms for the rest of its sequence, then counts as Escape (ESC O as Alt+O). The pointer counts as
// present unless TERM is unset or names a terminal without xterm mouse reports (dumb, linux, vt100, vt102,
// vt220, cons25, ansi); it is drawn, while visible and once the terminal has reported where it is, as its
// cell with both colours inverted (attribute XOR 77h), never in video memory. A terminal smaller than 80 x 25
// gets a notice instead of the screen; a larger one shows the screen centred.
std::unique_ptr<Console> openTerminalConsole();

}  // namespace platform
