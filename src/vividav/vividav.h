// The program's entry: start-up, then the two main windows for ever, until the exit command.
#pragma once

int runVividav();
