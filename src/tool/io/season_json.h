// The season as JSON, without loss: every byte of a version-260 league file comes back from it.
// Texts are UTF-8 strings of their code page 437 characters (NUL and the control codes as the
// characters U+0000 to U+001F), with the trailing blanks of the field left out; a field of NUL bytes
// only is null. Reserved bytes are hex strings, present only when not 0. Mark entries list only
// those with a byte that is not 0, in tenths as stored.
#pragma once

#include <string>

#include "disk/output_buffer.h"
#include "tool/io/problems.h"

// The whole league (matchdays 1 to 40, players 1 to n) with the header's signature, as JSON text:
// one matchday and one player a line.
// The same written into out, a boundary after each line.
void seasonJson(const std::string& signature, disk::OutputBuffer& out);
std::string seasonJson(const std::string& signature);

// Reads JSON text into league; source names the file in the problems. The signature of the header
// comes back in signature. False with every problem found when anything is wrong.
bool readSeasonJson(const std::string& text, const std::string& source, std::string& signature,
                    Problems& problems);
