// Texts between the user's UTF-8 and the records' code page 437: input is checked character by
// character, so that a character the code page lacks is named with its column instead of becoming
// a "?"; output is UTF-8 for the terminal, or exact (every byte its own character) for the JSON.
#pragma once

#include <string>
#include <string_view>

// The code page 437 bytes of a UTF-8 text. On failure returns false and sets error to what is wrong
// and where: "character 5 'ł' (U+0142) is not in code page 437" or "byte 3 is not UTF-8".
bool cp437FromUtf8(std::string_view utf8, std::string& bytes, std::string& error);

// The characters of a UTF-8 text (its bytes other than continuation bytes), for padding a column.
std::size_t utf8Length(std::string_view utf8);

// Code page 437 to UTF-8 so that every byte comes back: NUL and the control codes stay the control
// characters U+0000 to U+001F and U+007F, every other byte is its glyph.
std::string exactUtf8(std::string_view bytes);
