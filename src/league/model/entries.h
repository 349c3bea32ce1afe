// Access to one player's mark entries for the scoring operations, with the masks they apply.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "league/model/league.h"

namespace scoring {

// Per-player figures read matchdays 1 to league.playerMatchdays (30 in the program) only; the other
// entries up to 60 are carried unread.
inline int countedMatchdays() {
    const int count = league.playerMatchdays;
    return count < 0 ? 0 : count > matchdayCount ? matchdayCount : count;
}

// The entries of matchdays 1.. of player, or nullptr when the player is outside the squad.
inline const MarkEntry* playerMarks(int player) {
    bool playerInSquad = player >= 0 && player < static_cast<int>(league.squad.size());
    return playerInSquad ? league.squad[static_cast<std::size_t>(player)].marks : nullptr;
}

// The entry of player on matchday k (from 1), or nullptr when either index is outside the tables.
inline const MarkEntry* markEntry(int player, int matchday) {
    const MarkEntry* marks = playerMarks(player);
    bool matchdayInRecord = matchday >= 1 && matchday <= marksPerPlayer;
    return marks != nullptr && matchdayInRecord ? marks + (matchday - 1) : nullptr;
}

// The bytes of eight entries in a row read as one word at a time: each entry is 3 bytes (mark,
// bonus, penalty), so eight of them are 24 bytes, three words, and one byte of each entry (byte 0,
// 1 or 2) stands at a place of its own among them: entry i's at byte (3i + byte) mod 8 of the word
// (the lowest byte first). A squad of a million players is read eight matchdays at once.
constexpr int entryByteShift(int i, int byte) {
    return 8 * ((3 * i + byte) % 8);
}

// The bytes of word w of the three that hold byte `byte` of an entry.
constexpr std::uint64_t entryByteLanes(int w, int byte) {
    std::uint64_t lanes = 0;
    for (int place = 0; place < 8; ++place)
        if ((8 * w + place) % 3 == byte) lanes |= std::uint64_t{0xFF} << (8 * place);
    return lanes;
}

// Byte `byte` of the eight entries from first, in one word.
template <int byte>
std::uint64_t entryBytesOfEight(const MarkEntry* first) {
    std::uint64_t words[3];
    std::memcpy(words, first, sizeof words);
    if constexpr (std::endian::native == std::endian::big)
        for (std::uint64_t& word : words) word = __builtin_bswap64(word);
    return (words[0] & entryByteLanes(0, byte)) | (words[1] & entryByteLanes(1, byte)) |
           (words[2] & entryByteLanes(2, byte));
}

// Sixteen entries at a time likewise: they are 48 bytes, three pairs of words (the compiler's
// vectors), and entry i's byte `byte` stands at byte (3i + byte) mod 16 of the pair.
using WordPair = std::uint64_t __attribute__((vector_size(16)));

// A pair whose bytes are 0xFF at the places (0 to 15, as they stand in memory) where chosen holds.
template <typename Chosen>
constexpr WordPair pairLanes(Chosen chosen) {
    std::uint64_t words[2] = {0, 0};
    for (int place = 0; place < 16; ++place) {
        const int at = std::endian::native == std::endian::little ? place % 8 : 7 - place % 8;
        if (chosen(place)) words[place / 8] |= std::uint64_t{0xFF} << (8 * at);
    }
    return WordPair{words[0], words[1]};
}

// The bytes of pair w of the three that hold byte `byte` of an entry.
template <int byte>
constexpr WordPair sixteenLanes[3] = {pairLanes([](int place) { return place % 3 == byte; }),
                                      pairLanes([](int place) { return (16 + place) % 3 == byte; }),
                                      pairLanes([](int place) { return (32 + place) % 3 == byte; })};

// Byte `byte` of the sixteen entries from first, in one pair.
template <int byte>
WordPair entryBytesOfSixteen(const MarkEntry* first) {
    WordPair words[3];
    std::memcpy(words, first, sizeof words);
    return (words[0] & sixteenLanes<byte>[0]) | (words[1] & sixteenLanes<byte>[1]) |
           (words[2] & sixteenLanes<byte>[2]);
}

// The bytes of entryBytesOfSixteen that belong to the first n < 16 entries, for each n.
template <int byte>
constexpr std::array<WordPair, 16> firstOfSixteen = [] {
    std::array<WordPair, 16> lanes{};
    for (int n = 0; n < 16; ++n)
        lanes[static_cast<std::size_t>(n)] = pairLanes([n](int place) {
            for (int i = 0; i < n; ++i)
                if ((3 * i + byte) % 16 == place) return true;
            return false;
        });
    return lanes;
}();

inline int bonusOf(const MarkEntry& entry) {
    return entry.bonus & 127;
}
inline int penaltyOf(const MarkEntry& entry) {
    return entry.penalty & 127;
}

// Any non-zero averageMode means complete averages.
inline bool completeAverages() {
    return league.averageMode != 0;
}

}  // namespace scoring
