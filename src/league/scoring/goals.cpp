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
// are how many multiples of pointsPerGoal its points reach: sixteen matchdays are weighed against
// each multiple at once, one flag a byte. No byte carries into the next (points and the multiple's
// complement to 128 make less than 256), and a byte's flags, at most 12 multiples for each of the
// three pairs of words of 40 matchdays, twice that once a pair's words are added, stay below 256
// until the bytes are added up in pairs.
template <int pointsPerGoal, int... below>
scoring::WordPair goalFlags(scoring::WordPair points, std::integer_sequence<int, below...>) {
    constexpr std::uint64_t everyByte = 0x0101010101010101u;
    return (((points + everyByte * static_cast<std::uint64_t>(128 - pointsPerGoal * (below + 1))) >> 7 &
             everyByte) +
            ...);
}

template <int byte, int pointsPerGoal>
double sumOfWholeGoals(int player) {
    static_assert(matchdayCount <= 40 && matchdayCount + 16 <= marksPerPlayer && pointsPerGoal >= 10);
    constexpr std::uint64_t everyByte = 0x0101010101010101u;
    constexpr std::uint64_t low7 = everyByte * 0x7F;
    constexpr std::uint64_t evenBytes = 0x00FF00FF00FF00FFu;
    const MarkEntry* marks = playerMarks(player);
    if (marks == nullptr) return 0;
    scoring::WordPair flags = {0, 0};
    auto add = [&flags](scoring::WordPair points) {
        flags += goalFlags<pointsPerGoal>(points, std::make_integer_sequence<int, 127 / pointsPerGoal>{});
    };
    const int counted = countedMatchdays();
    int k = 0;
    for (; k + 16 <= counted; k += 16) add(scoring::entryBytesOfSixteen<byte>(marks + k) & low7);
    if (k < counted)
        add(scoring::entryBytesOfSixteen<byte>(marks + k) & low7 &
            scoring::firstOfSixteen<byte>[static_cast<std::size_t>(counted - k)]);
    const std::uint64_t bothFlags = flags[0] + flags[1];
    const std::uint64_t pairs = (bothFlags & evenBytes) + ((bothFlags >> 8) & evenBytes);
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
