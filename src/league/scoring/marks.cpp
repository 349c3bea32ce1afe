// A player's effective marks, his average, his presences and the two squad-list averages.
#include "league/scoring/marks.h"

#include <array>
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
    scoring::WordPair flags = {0, 0};
    scoring::WordPair pairs = {0, 0};
    auto add = [&flags, &pairs](scoring::WordPair bytes) {
        flags += ((((bytes & low7) + low7) | bytes) >> 7) & everyByte;
        const scoring::WordPair marksOnly = bytes & low7;
        pairs += (marksOnly & evenBytes) + ((marksOnly >> 8) & evenBytes);
    };
    int k = 0;
    for (; k + 16 <= counted; k += 16) add(scoring::entryBytesOfSixteen<0>(marks + k));
    if (k < counted)
        add(scoring::entryBytesOfSixteen<0>(marks + k) &
            scoring::firstOfSixteen<0>[static_cast<std::size_t>(counted - k)]);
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
