// The small texts of the league file: the completed file name, the version numbers as the user reads
// them, and whole numbers with their sign position.
#include <cmath>

#include "file/leaguefile.h"

void completeLeagueFileName(std::string& name) {
    if (name.find('.') == std::string::npos) name += ".QDL";
}

int versionMajor(int version) {
    // Halves go to the even neighbour: 384 (1.5) is major 2, 128 (0.5) is major 0.
    return static_cast<int>(std::nearbyint(version / 256.0));
}

int versionMinor(int version) {
    return version & 255;
}

std::string signedText(long value) {
    std::string text = std::to_string(value);  // "-5" already has its sign
    if (value >= 0) text.insert(text.begin(), ' ');
    return text;
}
