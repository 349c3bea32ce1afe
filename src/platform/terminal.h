// The console of a real terminal: raw mode, alternate screen, pointer reports, the presenter that
// sends only what changed, and the restore on exit, on termination signals and on crashes.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace platform {

// Takes over the terminal on standard input and output; nullptr (with a message on standard error)
// when standard input is not a terminal. The terminal is given back when the console is destroyed.
std::unique_ptr<Console> openTerminalConsole();

// Set by SIGINT, SIGTERM and SIGHUP; the program's loops end cleanly when they see it.
bool terminationRequested();

}  // namespace platform
