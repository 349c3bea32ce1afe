// The players' lines of a season's JSON exactly as export writes them, read byte by byte: the keys
// in export's order, no blanks, numbers without a sign or a fraction. Several times faster than a
// JSON parser, it gives up at the first byte written otherwise, for the parser to read.
#pragma once

#include <string_view>
#include <vector>

#include "league/model/league.h"

// Appends the players of text, lines of one player each as export writes them joined by ",\n", to
// squad, each filled as the full reader fills it; false at the first byte that is not as export
// writes it, or that the full reader would refuse (squad then holds some of them).
bool readExportPlayerLines(std::string_view text, Squad& squad);
