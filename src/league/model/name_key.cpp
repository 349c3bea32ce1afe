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

// a to z in capitals, every other byte as it is.
constexpr std::uint64_t inCapitals(std::uint64_t word) {
    const std::uint64_t seven = word & lows;
    const std::uint64_t fromA = seven + (0x80 - 'a') * ones;      // high bit: at least 'a'
    const std::uint64_t pastZ = seven + (0x80 - 'z' - 1) * ones;  // high bit: above 'z'
    const std::uint64_t lower = fromA & ~pastZ & ~word & highs;
    return word - (lower >> 2);  // 0x80 >> 2 is the 0x20 between the cases
}

// The bytes of a word up to and including the highest byte whose high bit is set in marks; none when
// none is.
constexpr std::uint64_t bytesUpTo(std::uint64_t marks) {
    return marks == 0 ? 0 : ((std::uint64_t{1} << (63 - std::countl_zero(marks))) << 1) - 1;
}

// The bytes of a word below the lowest byte whose high bit is set in marks; all when none is.
constexpr std::uint64_t bytesBefore(std::uint64_t marks) {
    return marks == 0 ? ~0ull : ((marks & (0 - marks)) >> 7) - 1;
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

// Without a branch that depends on the name: a pass over a squad meets every kind of name.
NameKey playerNameKey(const PlayerRecord& player) {
    static_assert(sizeof player.name == NameKey::width);
    std::uint64_t w[3] = {};
    std::memcpy(w, player.name, sizeof player.name);  // the last 5 bytes stay 0, a NUL
    // The text ends at its first NUL...
    const std::uint64_t zeros0 = ~nonZeroBytes(w[0]) & highs;
    const std::uint64_t zeros1 = ~nonZeroBytes(w[1]) & highs;
    const std::uint64_t zeros2 = ~nonZeroBytes(w[2]) & highs;
    const std::uint64_t text0 = bytesBefore(zeros0);
    const std::uint64_t text1 = zeros0 != 0 ? 0 : bytesBefore(zeros1);
    const std::uint64_t text2 = (zeros0 | zeros1) != 0 ? 0 : bytesBefore(zeros2);
    // ...and before its trailing blanks: up to the last byte of it that is not a blank.
    const std::uint64_t blanks = ' ' * ones;
    const std::uint64_t marks0 = nonZeroBytes((w[0] ^ blanks) & text0);
    const std::uint64_t marks1 = nonZeroBytes((w[1] ^ blanks) & text1);
    const std::uint64_t marks2 = nonZeroBytes((w[2] ^ blanks) & text2);
    const std::uint64_t kept2 = bytesUpTo(marks2);
    const std::uint64_t kept1 = marks2 != 0 ? ~0ull : bytesUpTo(marks1);
    const std::uint64_t kept0 = (marks2 | marks1) != 0 ? ~0ull : bytesUpTo(marks0);
    NameKey key;
    key.words = {inCapitals(w[0] & kept0), inCapitals(w[1] & kept1), inCapitals(w[2] & kept2)};
    const auto bytes = [](std::uint64_t marks) {  // how many bytes up to the highest one marked
        return static_cast<std::uint32_t>(64 - std::countl_zero(marks)) / 8;
    };
    key.size = marks2 != 0 ? 16 + bytes(marks2) : marks1 != 0 ? 8 + bytes(marks1) : bytes(marks0);
    return key;
}
