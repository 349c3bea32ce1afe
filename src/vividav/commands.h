// The commands of the main screen: one table that names each command, its Alt key and the routine
// that runs it, the hot-key dispatch over that table, and the load, save, shell and exit commands.
#pragma once

#include <string_view>

enum class Command { goal, matchday, lineup, averages, player, team, statistics, load, save, exit, shell };

// Runs a command of the table; a command whose window is not built yet does nothing.
void runCommand(Command command);
// True when key is the Alt key of a command.
bool isHotKey(std::string_view key);
// Runs the command of an Alt key; every other key is ignored.
void dispatchHotKey(std::string_view key);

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
