// UTF-8 decoding with exact error places, and the two ways back from code page 437.
#include "tool/utf8_text.h"

#include <cstdio>

#include "league/scoring.h"
#include "text/cp437.h"

namespace {

// One code point from utf8 at index i, advancing i; false on a malformed sequence.
bool nextCodePoint(std::string_view utf8, std::size_t& i, char32_t& codePoint) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > utf8.size()) return false;
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return false;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < shortest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return false;
    i += length;
    return true;
}

std::string codePointName(char32_t codePoint) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(codePoint));
    return hex;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

bool cp437FromUtf8(std::string_view utf8, std::string& bytes, std::string& error) {
    bytes.clear();
    std::size_t i = 0;
    for (int column = 1; i < utf8.size(); ++column) {
        std::size_t start = i;
        char32_t codePoint = 0;
        if (!nextCodePoint(utf8, i, codePoint)) {
            error = "byte " + std::to_string(start + 1) + " is not UTF-8";
            return false;
        }
        unsigned char byte = 0;
        if (!cp437::fromUnicode(codePoint, byte)) {
            error = "character " + std::to_string(column) + " '" +
                    std::string(utf8.substr(start, i - start)) + "' (" + codePointName(codePoint) +
                    ") is not in code page 437";
            return false;
        }
        bytes += static_cast<char>(byte);
    }
    return true;
}

bool hasControlCharacter(std::string_view cp437Text) {
    for (char c : cp437Text) {
        auto byte = static_cast<unsigned char>(c);
        if ((byte >= 1 && byte < 0x20) || byte == 0x7F) return true;
    }
    return false;
}

std::string exactUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        bool control = byte < 0x20 || byte == 0x7F;
        appendUtf8(out, control ? char32_t{byte} : cp437::toUnicode[byte]);
    }
    return out;
}

namespace {

std::string cutText(std::string_view field) {
    std::string text = textBeforeNul(field);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string shownText(std::string_view field) {
    return cp437::toUtf8Text(cutText(field));
}

std::string shownPadded(std::string_view field, std::size_t width) {
    std::string text = cutText(field);
    if (text.size() < width) text.append(width - text.size(), ' ');
    return cp437::toUtf8Text(text);
}
