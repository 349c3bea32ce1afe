// A name's key as the lineup matches names (its recordText in capitals), held in three words so that
// a pass over a million player records makes and compares keys without a string or a byte loop.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "league/model/league.h"

struct NameKey {
    static constexpr std::uint32_t width = 19;  // a record name's; a longer text matches no name
    std::array<std::uint64_t, 3> words{};       // the key's bytes in memory order, 0 after its end
    std::uint32_t size = 0;                     // width + 1 for a text longer than any name

    bool operator==(const NameKey&) const = default;
    bool empty() const { return size == 0; }
    bool fitsAName() const { return size <= width; }
    std::uint64_t hash() const {
        std::uint64_t h = (words[0] ^ size) * 0x9E3779B97F4A7C15ull;
        h = (h ^ words[1] ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ words[2] ^ (h >> 32)) * 0x94D049BB133111EBull;
        return h ^ (h >> 31);
    }
};

// The key of any record text (a lineup slot's, a typed name in code page 437).
NameKey nameKeyOf(std::string_view text);
// The key of a player's name, the same as nameKeyOf of the field, made a word at a time.
NameKey playerNameKey(const PlayerRecord& player);
