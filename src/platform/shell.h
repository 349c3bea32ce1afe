// The command interpreter that the shell command runs: $SHELL when it is an absolute path, otherwise
// /bin/sh, interactive on the terminal, waited for with SIGINT and SIGQUIT ignored (they are meant for
// the interpreter).
#pragma once

namespace platform {

// Runs the interpreter and waits for it; its exit status, or -1 when it could not be started. The
// caller leaves the terminal's modes first and enters them again afterwards.
int runCommandInterpreter();

}  // namespace platform
