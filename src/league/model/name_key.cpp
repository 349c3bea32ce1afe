// Name keys: byte by byte for any text, eight bytes at a time for a player's 19-byte name.
#include "league/model/name_key.h"

#include <bit>
#include <cstring>

#include "league/model/record_text.h"
#include "text/text_case.h"

namespace {

static_assert(std::endian::native == std::endian::little, "the word-wise key reads bytes little-endian");

constexpr std::uint64_t ones = 0x0101010101010101ull;
constexpr std::uint64_t highs = 0x8080808080808080ull;
constexpr std::uint64_t lows = 0x7F7F7F7F7F7F7F7Full;

// The high bit of every byte of word that is not 0.
constexpr std::uint64_t nonZeroBytes(std::uint64_t word) {
    return (((word & lows) + lows) | word) & highs;
}

// The bytes of a word below byte `count` (0 to 8).
constexpr std::uint64_t bytesBelow(std::uint32_t count) {
    return count >= 8 ? ~0ull : (1ull << (8 * count)) - 1;
}

// a to z in capitals, every other byte as it is.
constexpr std::uint64_t inCapitals(std::uint64_t word) {
    const std::uint64_t seven = word & lows;
    const std::uint64_t fromA = seven + (0x80 - 'a') * ones;      // high bit: at least 'a'
    const std::uint64_t pastZ = seven + (0x80 - 'z' - 1) * ones;  // high bit: above 'z'
    const std::uint64_t lower = fromA & ~pastZ & ~word & highs;
    return word - (lower >> 2);  // 0x80 >> 2 is the 0x20 between the cases
}

}  // namespace

NameKey nameKeyOf(std::string_view text) {
    NameKey key;
    text = recordText(text);
    if (text.size() > NameKey::width) {
        key.size = NameKey::width + 1;
        return key;
    }
    char bytes[sizeof key.words] = {};
    for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = textcase::upperAscii(text[i]);
    std::memcpy(key.words.data(), bytes, sizeof bytes);
    key.size = static_cast<std::uint32_t>(text.size());
    return key;
}

NameKey playerNameKey(const PlayerRecord& player) {
    static_assert(sizeof player.name == NameKey::width);
    NameKey key;
    std::memcpy(key.words.data(), player.name, sizeof player.name);  // the last 5 bytes stay 0
    // The text ends at its first NUL (there is one by byte 19 at the latest)...
    std::uint32_t end = 0;
    for (std::uint64_t word : key.words) {
        const std::uint64_t zeros = ~nonZeroBytes(word) & highs;
        if (zeros != 0) {
            end += static_cast<std::uint32_t>(std::countr_zero(zeros)) / 8;
            break;
        }
        end += 8;
    }
    // ...and before its trailing blanks: the last byte before the end that is not a blank.
    std::uint32_t size = 0;
    for (std::uint32_t w = 0; w < key.words.size(); ++w) {
        const std::uint32_t from = 8 * w;
        if (from >= end) break;
        const std::uint64_t kept = bytesBelow(end - from);
        const std::uint64_t notBlank = nonZeroBytes((key.words[w] ^ (' ' * ones)) & kept);
        if (notBlank != 0)
            size = from + (63 - static_cast<std::uint32_t>(std::countl_zero(notBlank))) / 8 + 1;
    }
    for (std::uint32_t w = 0; w < key.words.size(); ++w) {
        const std::uint32_t from = 8 * w;
        key.words[w] = size <= from ? 0 : inCapitals(key.words[w] & bytesBelow(size - from));
    }
    key.size = size;
    return key;
}
