// UTF-8 decoding with exact error places, and the two ways back from code page 437.
#include "tool/io/utf8_text.h"

#include <cstdio>

#include "text/cp437.h"
#include "text/translate.h"

namespace {

std::string codePointName(char32_t codePoint) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(codePoint));
    return hex;
}

}  // namespace

bool cp437FromUtf8(std::string_view utf8, std::string& bytes, std::string& error) {
    bytes.clear();
    std::size_t i = 0;
    for (std::size_t column = 1; i < utf8.size(); ++column) {
        std::size_t start = i;
        char32_t codePoint = cp437::decodeUtf8(utf8, i);
        if (codePoint == cp437::invalidCodePoint) {
            error = tr("byte {1} is not UTF-8", start + 1);
            return false;
        }
        unsigned char byte = 0;
        if (!cp437::fromUnicode(codePoint, byte)) {
            error = tr("character {1} '{2}' ({3}) is not in code page 437", column,
                       utf8.substr(start, i - start), codePointName(codePoint));
            return false;
        }
        bytes += static_cast<char>(byte);
    }
    return true;
}

std::size_t utf8Length(std::string_view utf8) {
    std::size_t length = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++length;
    return length;
}

std::string exactUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        cp437::appendUtf8(out, byte == 0 || cp437::isControl(byte) ? char32_t{byte} : cp437::toUnicode[byte]);
    }
    return out;
}
