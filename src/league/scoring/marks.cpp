// A player's effective marks, his average, his presences and the two squad-list averages.
#include "league/scoring/marks.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "league/format/numbers.h"
#include "league/model/entries.h"

using scoring::countedMatchdays;
using scoring::markEntry;
using scoring::playerMarks;

namespace {

int effectiveValue(const MarkEntry& entry, bool complete) {
    int mark = markOf(entry);
    return complete ? mark + scoring::bonusOf(entry) - scoring::penaltyOf(entry) : mark;
}

// Sixteen entries in a row are 48 bytes, three pairs of words (the compiler's vectors); byte 0 of
// each stands at a place of its own among them, entry i's at byte 3i mod 16 of the pair.
using WordPair = std::uint64_t __attribute__((vector_size(16)));

// A pair whose bytes are 0xFF at the places (0 to 15, as they stand in memory) where chosen holds.
template <typename Chosen>
constexpr WordPair pairLanes(Chosen chosen) {
    std::uint64_t words[2] = {0, 0};
    for (int place = 0; place < 16; ++place) {
        const int byte = std::endian::native == std::endian::little ? place % 8 : 7 - place % 8;
        if (chosen(place)) words[place / 8] |= std::uint64_t{0xFF} << (8 * byte);
    }
    return WordPair{words[0], words[1]};
}

constexpr WordPair markLanes[3] = {pairLanes([](int place) { return place % 3 == 0; }),
                                   pairLanes([](int place) { return (16 + place) % 3 == 0; }),
                                   pairLanes([](int place) { return (32 + place) % 3 == 0; })};

// Byte 0 of the sixteen entries from first, in one pair.
WordPair markBytesOfSixteen(const MarkEntry* first) {
    WordPair words[3];
    std::memcpy(words, first, sizeof words);
    return (words[0] & markLanes[0]) | (words[1] & markLanes[1]) | (words[2] & markLanes[2]);
}

// The bytes of markBytesOfSixteen that belong to the first n < 16 entries, for each n.
constexpr std::array<WordPair, 16> firstOfSixteen = [] {
    std::array<WordPair, 16> lanes{};
    for (int n = 0; n < 16; ++n)
        lanes[static_cast<std::size_t>(n)] = pairLanes([n](int place) {
            for (int i = 0; i < n; ++i)
                if (3 * i % 16 == place) return true;
            return false;
        });
    return lanes;
}();

// The net figures sixteen matchdays at a time: a squad list of a million players asks for them once
// a player. In each byte of flags the matchdays whose byte 0 is not 0, in each pair of bytes of
// pairs the marks of two of them, each with room for the three pairs of words of 40 matchdays; one
// product then adds up the bytes, another the pairs. The last sixteen read may run past the counted
// matchdays, never past the record's 60.
void addNetMarks(const MarkEntry* marks, int counted, SquadAverage& figures) {
    static_assert(matchdayCount <= 48 && matchdayCount + 16 <= marksPerPlayer);
    constexpr std::uint64_t everyByte = 0x0101010101010101u;
    constexpr std::uint64_t low7 = everyByte * 0x7F;
    constexpr std::uint64_t evenBytes = 0x00FF00FF00FF00FFu;
    WordPair flags = {0, 0};
    WordPair pairs = {0, 0};
    auto add = [&flags, &pairs](WordPair bytes) {
        flags += ((((bytes & low7) + low7) | bytes) >> 7) & everyByte;
        const WordPair marksOnly = bytes & low7;
        pairs += (marksOnly & evenBytes) + ((marksOnly >> 8) & evenBytes);
    };
    int k = 0;
    for (; k + 16 <= counted; k += 16) add(markBytesOfSixteen(marks + k));
    if (k < counted)
        add(markBytesOfSixteen(marks + k) & firstOfSixteen[static_cast<std::size_t>(counted - k)]);
    const std::uint64_t allFlags = flags[0] + flags[1];
    const std::uint64_t allPairs = pairs[0] + pairs[1];
    figures.count = static_cast<int>((allFlags * everyByte) >> 56);
    figures.total = static_cast<int>((allPairs * 0x0001000100010001u) >> 48);
}

// The list and print averages count every matchday whose byte 0 is not 0, fielded with mark 0 too.
SquadAverage averageOfPresences(int player, bool complete) {
    SquadAverage result;
    const MarkEntry* marks = playerMarks(player);
    if (marks == nullptr) return result;
    const int counted = countedMatchdays();
    if (complete) {
        for (int k = 0; k < counted; ++k) {
            if (marks[k].markByte == 0) continue;
            ++result.count;
            result.total += effectiveValue(marks[k], complete);
        }
    } else {
        addNetMarks(marks, counted, result);
    }
    if (result.count > 0) result.average = static_cast<double>(result.total) / result.count;
    return result;
}

}  // namespace

std::int16_t effectiveMark(int player, int matchday) {
    const MarkEntry* entry = markEntry(player, matchday);
    if (entry == nullptr) return 0;
    return static_cast<std::int16_t>(effectiveValue(*entry, scoring::completeAverages()));
}

std::int16_t playerAverage100(int player) {
    const MarkEntry* marks = playerMarks(player);
    if (marks == nullptr) return 0;
    bool complete = scoring::completeAverages();
    int sum = 0;
    int count = 0;
    const int counted = countedMatchdays();
    for (int k = 0; k < counted; ++k) {
        int mark = effectiveValue(marks[k], complete);
        count += mark != 0;  // a mark of 0 adds nothing to the sum either
        sum += mark;
    }
    if (count == 0) return 0;
    std::int32_t hundredfold = sum * 100;  // at most 40 x 254 x 100, well inside 32 bits
    return roundToInt16(static_cast<double>(hundredfold) / count);
}

std::int16_t presenceCount(int player) {
    const MarkEntry* marks = playerMarks(player);
    if (marks == nullptr) return 0;
    int count = 0;
    const int counted = countedMatchdays();
    for (int k = 0; k < counted; ++k) count += markOf(marks[k]) != 0;
    return static_cast<std::int16_t>(count);
}

SquadAverage squadListAverage(int player) {
    return averageOfPresences(player, scoring::completeAverages());
}

SquadAverage squadPrintAverage(int player) {
    return averageOfPresences(player, false);
}
