// Goals a player scored or conceded, and the goals a match score in points is worth.
#include "league/scoring/goals.h"

#include <array>
#include <cstdint>
#include <utility>

#include "league/format/numbers.h"
#include "league/model/entries.h"
#include "league/model/league.h"

using scoring::countedMatchdays;
using scoring::playerMarks;

namespace {

// Each matchday is divided on its own, remainder dropped. Points are 0 to 127, so a matchday's goals
// are how many multiples of pointsPerGoal its points reach: eight matchdays are weighed against each
// multiple at once, one flag a byte. No byte carries into the next (points and the multiple's
// complement to 128 make less than 256), and a byte's flags, at most 12 multiples for each of the
// five words of 40 matchdays, stay below 256 until the bytes are added up in pairs.
template <int pointsPerGoal, int... below>
std::uint64_t goalFlags(std::uint64_t points, std::integer_sequence<int, below...>) {
    constexpr std::uint64_t everyByte = 0x0101010101010101u;
    return (((points + everyByte * static_cast<std::uint64_t>(128 - pointsPerGoal * (below + 1))) >> 7 &
             everyByte) +
            ...);
}

template <int byte, int pointsPerGoal>
double sumOfWholeGoals(int player) {
    static_assert(matchdayCount <= 40 && matchdayCount + 8 <= marksPerPlayer && pointsPerGoal >= 10);
    constexpr std::uint64_t everyByte = 0x0101010101010101u;
    constexpr std::uint64_t low7 = everyByte * 0x7F;
    constexpr std::uint64_t evenBytes = 0x00FF00FF00FF00FFu;
    static constexpr std::array<std::uint64_t, 8> lastLanes = {
        scoring::firstEntryLanes(0, byte), scoring::firstEntryLanes(1, byte),
        scoring::firstEntryLanes(2, byte), scoring::firstEntryLanes(3, byte),
        scoring::firstEntryLanes(4, byte), scoring::firstEntryLanes(5, byte),
        scoring::firstEntryLanes(6, byte), scoring::firstEntryLanes(7, byte)};
    const MarkEntry* marks = playerMarks(player);
    if (marks == nullptr) return 0;
    std::uint64_t flags = 0;
    auto add = [&flags](std::uint64_t points) {
        flags += goalFlags<pointsPerGoal>(points, std::make_integer_sequence<int, 127 / pointsPerGoal>{});
    };
    const int counted = countedMatchdays();
    int k = 0;
    for (; k + 8 <= counted; k += 8) add(scoring::entryBytesOfEight<byte>(marks + k) & low7);
    if (k < counted)
        add(scoring::entryBytesOfEight<byte>(marks + k) & low7 &
            lastLanes[static_cast<std::size_t>(counted - k)]);
    const std::uint64_t pairs = (flags & evenBytes) + ((flags >> 8) & evenBytes);
    return static_cast<double>((pairs * 0x0001000100010001u) >> 48);
}

}  // namespace

double goalsScored(int player) {
    return sumOfWholeGoals<1, 30>(player);  // the bonus
}

double goalsConceded(int player) {
    return sumOfWholeGoals<2, 10>(player);  // the penalty
}

// 66 points are the first goal and every 6 points more one goal more, 6 goals at most.
std::string goalsFromPoints(std::string_view points) {
    double tenths = roundHalfEven(readNumber(points));
    if (tenths < 660) return "0";
    if (tenths >= 960) return "6";
    int goals = 1 + static_cast<int>(tenths - 660) / 60;
    return std::string(1, static_cast<char>('0' + goals));
}

void deriveGoals(MatchdayRecord& record) {
    record.goalsFor = goalsFromPoints(fieldText(record.pointsFor))[0];
    record.goalsAgainst = goalsFromPoints(fieldText(record.pointsAgainst))[0];
}
