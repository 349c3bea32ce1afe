// The program's entry: start-up, then the two main windows for ever, until the exit command.
#pragma once

// Opens the terminal, runs the program in it and gives the terminal back: 0 when the program ended
// by the exit command or a termination request, 1 when there is no terminal to run in.
int runVividav();

// On the console in use: the start-up steps, then the main loop until the program ends. Tests run
// these on the scripted console, whose running out of script ends the endless loop.
void startUp();
void runMainLoop();
