// Each character of the code page as it is; each other through its plain letters.
#include "tool/io/closest_text.h"

#include "text/cp437.h"
#include "text/plain_letters.h"
#include "text/translate.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"

bool cp437Closest(std::string_view utf8, std::string& bytes, std::vector<std::string>& notes,
                  std::string& error) {
    bytes.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t start = i;
        char32_t codePoint = cp437::decodeUtf8(utf8, i);
        unsigned char byte = 0;
        if (codePoint != cp437::invalidCodePoint && cp437::fromUnicode(codePoint, byte)) {
            bytes += static_cast<char>(byte);
            continue;
        }
        std::string_view letters = codePoint == cp437::invalidCodePoint ? "" : plain::lettersOf(codePoint);
        if (letters.empty()) {
            // The exact message of the strict reading, with the character's place.
            std::string ignored;
            cp437FromUtf8(utf8, ignored, error);
            return false;
        }
        bytes += letters;
        notes.push_back(tr("'{1}' stored as '{2}'", utf8.substr(start, i - start), letters));
    }
    return true;
}

std::optional<std::string> readNameText(std::string_view utf8, int width, std::string_view what, bool strict,
                                        std::vector<std::string>& notes, std::string& error) {
    if (strict) return readRecordText(utf8, width, what, error);
    std::string bytes;
    std::vector<std::string> changes;
    if (!cp437Closest(utf8, bytes, changes, error)) {
        error = std::string(what) + " '" + std::string(utf8) + "': " + error;
        return std::nullopt;
    }
    // The code page text read again as the strict reader reads it, for its limits.
    auto text = readRecordText(cp437::toUtf8Text(bytes), width, what, error);
    if (text)
        for (const std::string& change : changes)
            notes.push_back(std::string(what) + " '" + std::string(trimmed(utf8)) + "': " + change);
    return text;
}
