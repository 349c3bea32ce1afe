// Export's lines of players matched literally: each key with its punctuation is one comparison of
// bytes, each number at most three digits, each text copied as it stands when it is plain ASCII.
#include "tool/io/season_json_lines.h"

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "tool/io/utf8_text.h"

namespace {

// Whether the size bytes at a are those at b, compared a word at a time (the last word overlapping
// the one before it) rather than by a call.
template <std::size_t size>
bool sameBytes(const char* a, const char* b) {
    if constexpr (size < 8) {
        return std::memcmp(a, b, size) == 0;
    } else {
        std::uint64_t x = 0, y = 0, differ = 0;
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            differ |= x ^ y;
        }
        std::memcpy(&x, a + size - 8, 8);
        std::memcpy(&y, b + size - 8, 8);
        return (differ | (x ^ y)) == 0;
    }
}

// The value of a decimal digit, above 9 for any other byte.
unsigned digit(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The escapes of an ASCII text as export writes them (\" \\ and \u00XX below 128) into bytes; false
// at any other.
bool unescaped(std::string_view text, std::string& bytes) {
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        const char kind = text[++i];  // an escape's second byte is always there
        if (kind == '"' || kind == '\\') {
            bytes += kind;
            continue;
        }
        if (kind != 'u' || text.size() - i < 5 || text[i + 1] != '0' || text[i + 2] != '0') return false;
        const int high = hexDigit(text[i + 3]), low = hexDigit(text[i + 4]);
        if (high < 0 || high > 7 || low < 0) return false;
        bytes += static_cast<char>(high * 16 + low);
        i += 4;
    }
    return true;
}

class LineReader {
  public:
    explicit LineReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool atEnd() const { return at_ == end_; }

    template <std::size_t N>
    bool literal(const char (&bytes)[N]) {
        constexpr std::size_t size = N - 1;
        if (static_cast<std::size_t>(end_ - at_) < size || !sameBytes<size>(at_, bytes)) return false;
        at_ += size;
        return true;
    }

    // A whole number from 0 to high as JSON writes it: no leading zero, no sign, no fraction, at most
    // three digits. Read four bytes at a time: in a line a number is followed by three bytes at least.
    bool number(int high, int& value) {
        if (end_ - at_ < 4) return false;
        const unsigned first = digit(at_[0]), second = digit(at_[1]), third = digit(at_[2]);
        if (first > 9) return false;
        const int digits = second > 9 ? 1 : third > 9 ? 2 : digit(at_[3]) > 9 ? 3 : 4;
        if (digits == 4 || (digits > 1 && first == 0)) return false;
        value = static_cast<int>(digits == 1   ? first
                                 : digits == 2 ? first * 10 + second
                                               : first * 100 + second * 10 + third);
        at_ += digits;
        return value <= high;
    }

    // A text field: null is all NULs, a string its code page 437 bytes padded with blanks.
    bool text(char* field, std::size_t width) {
        if (literal("null")) {
            std::memset(field, 0, width);
            return true;
        }
        if (at_ == end_ || *at_ != '"') return false;
        const char* start = ++at_;
        bool escaped = false, beyondAscii = false;
        while (at_ != end_ && *at_ != '"') {
            const auto byte = static_cast<unsigned char>(*at_);
            if (byte < 0x20) return false;
            if (byte == '\\') {
                escaped = true;
                if (++at_ == end_) return false;
            }
            beyondAscii = beyondAscii || byte >= 0x7F;
            ++at_;
        }
        if (at_ == end_) return false;
        const std::string_view content(start, static_cast<std::size_t>(at_ - start));
        ++at_;
        if (!escaped && !beyondAscii) return put(content, field, width);
        if (escaped && beyondAscii) return false;
        if (escaped) return unescaped(content, bytes_) && put(bytes_, field, width);
        return simdjson::validate_utf8(content.data(), content.size()) &&
               cp437FromUtf8(content, bytes_, error_) && put(bytes_, field, width);
    }
    template <std::size_t N>
    bool text(char (&field)[N]) {
        return text(field, N);
    }

    bool player(PlayerRecord& player) {
        if (!literal("{\"name\":") || !text(player.name) || !literal(",\"number\":") ||
            !text(player.number) || !literal(",\"role\":") || !text(&player.role, 1) ||
            !literal(",\"quotaFlag\":") || !text(&player.quotaFlag, 1) || !literal(",\"marks\":["))
            return false;
        if (literal("]}")) return true;
        std::uint64_t daysSeen = 0;
        do {
            if (!markEntry(player, daysSeen)) return false;
        } while (literal(","));
        return literal("]}");
    }

  private:
    bool markEntry(PlayerRecord& player, std::uint64_t& daysSeen) {
        int day = 0, mark = 0, bonus = 0, penalty = 0;
        if (!literal("{\"matchday\":") || !number(marksPerPlayer, day) || day == 0 ||
            !literal(",\"mark\":") || !number(127, mark))
            return false;
        const bool fielded = literal(",\"fielded\":true,\"bonus\":");
        if (!fielded && !literal(",\"fielded\":false,\"bonus\":")) return false;
        if (!number(255, bonus) || !literal(",\"penalty\":") || !number(255, penalty) || !literal("}"))
            return false;
        const std::uint64_t bit = std::uint64_t{1} << day;
        if (daysSeen & bit) return false;
        daysSeen |= bit;
        player.marks[day - 1] = makeMarkEntry(mark, fielded, bonus, penalty);
        return true;
    }

    static bool put(std::string_view bytes, char* field, std::size_t width) {
        if (bytes.size() > width) return false;
        std::memset(field, ' ', width);
        std::memcpy(field, bytes.data(), bytes.size());
        return true;
    }

    const char* at_;
    const char* end_;
    std::string bytes_;
    std::string error_;
};

}  // namespace

bool readExportPlayerLines(std::string_view text, Squad& squad) {
    LineReader reader(text);
    for (;;) {
        squad.emplace_back();
        if (!reader.player(squad.back())) return false;
        if (reader.atEnd()) return true;
        if (!reader.literal(",\n")) return false;
    }
}
