// Texts taken from fixed-width record fields: only what stands before the first NUL counts.
#include "league/scoring.h"

std::string textBeforeNul(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}
