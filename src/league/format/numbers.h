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

// Both number texts round a half away from zero, judged on the shortest decimal text of the value
// (15.625 to two places is 15.63), as a person reading the figure would.

// " 5 ", "-1 ", " 65.33 ", " .5 ": a sign position, the digits, one trailing blank. A whole number is
// written in full; any other has at most 7 significant digits and no trailing zeros.
std::string formatFree(double value);
// The picture's "#" are digit positions and "." the decimal point, the other characters are copied;
// the number is rounded to the places after the point and right-aligned, "-" taking a position and a
// 0 written before the point where there is room. A number too wide is written in full after "%".
// A value that rounds to zero is written without its sign.
std::string formatUsing(std::string_view picture, double value);

// formatUsing("##.##", total / count) for a total of 0 or more and a count of 1 or more, written at
// out (room for 16 bytes) in whole numbers and without a string: an average of a squad list of a
// million players. Returns the end of the text.
char* putTwoPlaceQuotient(char* out, int total, int count);

// A whole number as the program writes it: "-" or one blank for the sign, then the digits (" 3", "-1").
std::string signedText(long value);
