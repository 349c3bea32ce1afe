// Texts taken from fixed-width record fields: only what stands before the first NUL counts, and a
// text shown to the user (in UTF-8) loses its trailing blanks too.
#pragma once

#include <string>
#include <string_view>

std::string textBeforeNul(std::string_view text);

// A record text for reading: cut at its first NUL, trailing blanks dropped, in UTF-8.
std::string shownText(std::string_view field);
// The same, padded with blanks to width characters.
std::string shownPadded(std::string_view field, std::size_t width);

// Text without blanks (spaces or tabs) at either end.
std::string_view trimmed(std::string_view text);
