// Each character of the code page as it is; each other through its plain letters.
#include "tool/io/closest_text.h"

#include "text/cp437.h"
#include "text/plain_letters.h"
#include "tool/io/utf8_text.h"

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
        notes.push_back("'" + std::string(utf8.substr(start, i - start)) + "' stored as '" +
                        std::string(letters) + "'");
    }
    return true;
}
