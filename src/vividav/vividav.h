// The program's entry: start-up, then the two main windows for ever, until the exit command.
#pragma once

#include <string>

namespace vividav {

// Opens the terminal, runs the program in it and gives the terminal back: 0 when the program ended
// by the exit command or a termination request, 1 when there is no terminal to run in.
int runVividav();

// On the console in use: the start-up steps, then the main loop until the program ends. Tests run
// these on the scripted console, whose running out of script ends the endless loop.
void startUp();

// A league file to open at start instead of the one the last-file memory names, as the load
// command opens it (the name completed, every failure shown, the last-file memory then naming it).
// Empty, as it starts, for the start of the program without arguments.
void openAtStart(std::string name);
void runMainLoop();

}  // namespace vividav
