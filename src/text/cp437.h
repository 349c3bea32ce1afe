// Code page 437: the 256 glyphs to and from Unicode, and the conversion of the program's own texts,
// written as UTF-8 in the source, into the code page 437 bytes the screen and the records hold.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cp437 {

// Unicode code point of each code page 437 byte; 1-31 and 127 are the IBM graphics (code 16 is the
// right-pointing triangle, 24 and 25 the arrows), 0 is shown as a blank.
extern const std::array<char32_t, 256> toUnicode;

// The control codes 1 to 31 and 127: line ends, tabs and the like to a text stream, graphics on the
// screen. NUL, which ends a record's text, is none of them.
constexpr bool isControl(unsigned char byte) {
    return (byte > 0 && byte < 0x20) || byte == 0x7F;
}
// Whether text holds a control code.
bool hasControl(std::string_view bytes);

// The code page 437 byte of a code point; false when the code page has no such glyph.
bool fromUnicode(char32_t codePoint, unsigned char& byte);

// Code page 437 bytes to UTF-8 as glyphs, the way the screen shows them (byte 0 becomes a blank).
std::string toUtf8(std::string_view bytes);
// Code page 437 text to UTF-8 for a text stream such as the printer: like toUtf8, but the control
// codes 1-31 and 127 (line ends, tabs) pass through unchanged.
std::string toUtf8Text(std::string_view bytes);
// UTF-8 to code page 437 bytes; characters the code page lacks become '?'.
std::string fromUtf8(std::string_view utf8);

// One UTF-8 sequence decoded at utf8[pos] (pos < utf8.size()), pos advanced past it. A malformed
// sequence (overlong, a surrogate, beyond U+10FFFF, cut short) gives invalidCodePoint with pos past its
// first byte only, so nothing is read past the end.
constexpr char32_t invalidCodePoint = 0xFFFFFFFF;
char32_t decodeUtf8(std::string_view utf8, std::size_t& pos);
// The UTF-8 bytes of a code point appended to out.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace cp437

// The program's own texts: "Città"_cp is the code page 437 text of that UTF-8 literal.
inline std::string operator""_cp(const char* text, std::size_t length) {
    return cp437::fromUtf8(std::string_view(text, length));
}
