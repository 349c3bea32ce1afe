// A table of the Latin letters with marks, U+00C0 to U+024F, and the typographic quotes and dashes.
#include "text/plain_letters.h"

#include <array>

namespace plain {

namespace {

constexpr char32_t tableStart = 0xC0;
// The plain letters of U+00C0 + i (the decomposition's base letters; ø, ł, đ, æ, ß and their kin
// spelled as they are read).
constexpr std::array<std::string_view, 0x250 - tableStart> latinLetters{
    "A", "A",  "A",  "A",  "A",  "A",  "AE", "C",  "E",  "E",  "E",  "E",  "I",  "I", "I",  "I",   // U+00C0
    "D", "N",  "O",  "O",  "O",  "O",  "O",  "",   "O",  "U",  "U",  "U",  "U",  "Y", "Th", "ss",  // U+00D0
    "a", "a",  "a",  "a",  "a",  "a",  "ae", "c",  "e",  "e",  "e",  "e",  "i",  "i", "i",  "i",   // U+00E0
    "d", "n",  "o",  "o",  "o",  "o",  "o",  "",   "o",  "u",  "u",  "u",  "u",  "y", "th", "y",   // U+00F0
    "A", "a",  "A",  "a",  "A",  "a",  "C",  "c",  "C",  "c",  "C",  "c",  "C",  "c", "D",  "d",   // U+0100
    "D", "d",  "E",  "e",  "E",  "e",  "E",  "e",  "E",  "e",  "E",  "e",  "G",  "g", "G",  "g",   // U+0110
    "G", "g",  "G",  "g",  "H",  "h",  "H",  "h",  "I",  "i",  "I",  "i",  "I",  "i", "I",  "i",   // U+0120
    "I", "i",  "IJ", "ij", "J",  "j",  "K",  "k",  "k",  "L",  "l",  "L",  "l",  "L", "l",  "L",   // U+0130
    "l", "L",  "l",  "N",  "n",  "N",  "n",  "N",  "n",  "n",  "",   "",   "O",  "o", "O",  "o",   // U+0140
    "O", "o",  "OE", "oe", "R",  "r",  "R",  "r",  "R",  "r",  "S",  "s",  "S",  "s", "S",  "s",   // U+0150
    "S", "s",  "T",  "t",  "T",  "t",  "T",  "t",  "U",  "u",  "U",  "u",  "U",  "u", "U",  "u",   // U+0160
    "U", "u",  "U",  "u",  "W",  "w",  "Y",  "y",  "Y",  "Z",  "z",  "Z",  "z",  "Z", "z",  "s",   // U+0170
    "",  "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",  "",   "",    // U+0180
    "",  "",   "f",  "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",  "",   "",    // U+0190
    "O", "o",  "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",  "",   "U",   // U+01A0
    "u", "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",  "",   "",    // U+01B0
    "",  "",   "",   "",   "DZ", "Dz", "dz", "LJ", "Lj", "lj", "NJ", "Nj", "nj", "A", "a",  "I",   // U+01C0
    "i", "O",  "o",  "U",  "u",  "U",  "u",  "U",  "u",  "U",  "u",  "U",  "u",  "",  "A",  "a",   // U+01D0
    "A", "a",  "",   "",   "",   "",   "G",  "g",  "K",  "k",  "O",  "o",  "O",  "o", "",   "",    // U+01E0
    "j", "DZ", "Dz", "dz", "G",  "g",  "",   "",   "N",  "n",  "A",  "a",  "",   "",  "",   "",    // U+01F0
    "A", "a",  "A",  "a",  "E",  "e",  "E",  "e",  "I",  "i",  "I",  "i",  "O",  "o", "O",  "o",   // U+0200
    "R", "r",  "R",  "r",  "U",  "u",  "U",  "u",  "S",  "s",  "T",  "t",  "",   "",  "H",  "h",   // U+0210
    "",  "",   "",   "",   "",   "",   "A",  "a",  "E",  "e",  "O",  "o",  "O",  "o", "O",  "o",   // U+0220
    "O", "o",  "Y",  "y",  "",   "",   "",   "",   "",   "",   "",   "",   "",   "",  "",   "",    // U+0230
    "",  "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",  "",   "",    // U+0240
};

}  // namespace

std::string_view lettersOf(char32_t codePoint) {
    if (codePoint >= tableStart && codePoint - tableStart < latinLetters.size())
        return latinLetters[codePoint - tableStart];
    switch (codePoint) {
        case 0x2018:  // ‘ ’ ‚ ′ ʼ ´: apostrophes
        case 0x2019:
        case 0x201A:
        case 0x2032:
        case 0x02BC:
        case 0x00B4:
            return "'";
        case 0x201C:  // “ ” „
        case 0x201D:
        case 0x201E:
            return "\"";
        case 0x2010:  // hyphen, figure, en and em dashes
        case 0x2011:
        case 0x2012:
        case 0x2013:
        case 0x2014:
            return "-";
        default:
            return {};
    }
}

}  // namespace plain
