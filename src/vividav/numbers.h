// Numbers read from texts and written as texts: the decimal reading of record fields, rounding,
// the free number format and the picture format.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Blanks are skipped wherever they stand; an optional sign, digits and an optional decimal point with
// further digits are read up to the first other character; a text without digits is 0.
double readNumber(std::string_view text);

// Nearest integer, halves to the even neighbour.
double roundHalfEven(double value);
// Rounded half-even, then taken into 16-bit two's complement range.
std::int16_t roundToInt16(double value);
// readNumber then roundToInt16.
std::int16_t readInt16(std::string_view text);

// " 5 ", "-1 ", " 65.33 ", " .5 ": a sign position, at most 7 significant digits, one trailing blank.
std::string formatFree(double value);
// The picture's "#" are digit positions and "." the decimal point; "%" precedes a number too wide.
std::string formatUsing(std::string_view picture, double value);
