// Where the season command finds its translated messages.
#pragma once

#include <string>

// The first folder that holds a catalogue of the season command (LANG/LC_MESSAGES/vividav-league.mo):
// the build's own beside the program, the installed one as seen from the running program (an
// unpacked or moved installation finds its own), then the configured one.
std::string catalogueFolder();
