// The plain letters of a Latin letter with marks (ğ is g, Ø is O, æ is ae) and the plain sign of a
// typographic one (’ is '): what a name from outside the code page is stored as, and how two
// spellings of one name are compared.
#pragma once

#include <string_view>

namespace plain {

// The ASCII letters or sign a code point stands for; empty when it has none (a digit, a plain ASCII
// character, a letter of another script).
std::string_view lettersOf(char32_t codePoint);

}  // namespace plain
