// A player's tally: his entries of the counted matchdays read sixteen bytes at a time (entry_lanes.h).
// Counts are kept in bytes, sums in 16-bit lanes: over 40 matchdays a byte lane counts at most 40, a
// 16-bit lane sums at most 40 values of 7 bits.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "league/format/numbers.h"
#include "league/model/entries.h"
#include "league/model/league.h"
#include "tool/analysis/analysis.h"
#include "tool/analysis/entry_lanes.h"

namespace analysis {

namespace {

using namespace lanes;

// Whole goals of a value of 7 bits without a division: goals of 30 tenths, conceded of 10.
constexpr int bonusGoalFactor = 137, bonusGoalShift = 12, penaltyGoalFactor = 205, penaltyGoalShift = 11;
constexpr bool divides(int factor, int shift, int divisor) {
    for (int value = 0; value < 128; ++value)
        if ((value * factor) >> shift != value / divisor) return false;
    return true;
}
static_assert(divides(bonusGoalFactor, bonusGoalShift, 30) &&
              divides(penaltyGoalFactor, penaltyGoalShift, 10));

// For each count of matchdays, the lanes of each block that hold the mark byte of a counted entry.
const BlockMasks& markLanes(int counted) {
    static const auto masks = [] {
        std::array<BlockMasks, matchdayCount + 1> all{};
        for (int count = 0; count <= matchdayCount; ++count)
            for (int matchday = 1; matchday <= count; ++matchday)
                all[static_cast<std::size_t>(count)][laneOf(matchday).block][laneOf(matchday).byte] = 0xFF;
        return all;
    }();
    return masks[static_cast<std::size_t>(counted)];
}

// The rare entry without a mark byte but with a bonus or a penalty counts in the complete sum and not
// in the list's: the list's sum is then made again entry by entry.
int listedSum(const PlayerRecord& record, int counted) {
    int sum = 0;
    for (int k = 0; k < counted; ++k) {
        const MarkEntry& entry = record.marks[k];
        if (entry.markByte != 0) sum += markOf(entry) + scoring::bonusOf(entry) - scoring::penaltyOf(entry);
    }
    return sum;
}

}  // namespace

PlayerTally tallyOf(const PlayerRecord& record) {
    const int counted = scoring::countedMatchdays();
    const BlockMasks& masks = markLanes(counted);
    Bytes presences{}, listed{}, nonZero{}, unlistedPoints{};
    Words marks{}, bonuses{}, penalties{}, goals{}, conceded{};
    const std::size_t used = blocksFor(counted);
    for (std::size_t block = 0; block < used; ++block) {
        const Block entries = blockOf(record, block, masks[block]);
        // Entries without any byte set, as those of matchdays not yet played, add nothing.
        const Halves any = reinterpret_cast<Halves>(entries.markByte | entries.bonus | entries.penalty);
        if ((any[0] | any[1]) == 0) continue;
        presences -= where<Bytes>(entries.mark != 0);
        listed -= where<Bytes>(entries.markByte != 0);
        // mark + bonus is 254 at most, a byte; the masked lanes are 0 + 0 against 0.
        nonZero -= where<Bytes>(static_cast<Bytes>(entries.mark + entries.bonus) != entries.penalty);
        unlistedPoints |= where<Bytes>(entries.markByte == 0) & (entries.bonus | entries.penalty);
        const Words bonusLanes = widened(entries.bonus), penaltyLanes = widened(entries.penalty);
        marks += widened(entries.mark);
        bonuses += bonusLanes;
        penalties += penaltyLanes;
        goals += (bonusLanes * bonusGoalFactor) >> bonusGoalShift;
        conceded += (penaltyLanes * penaltyGoalFactor) >> penaltyGoalShift;
    }
    PlayerTally tally;
    tally.presences = sumOf(presences);
    tally.listCount = sumOf(listed);
    tally.completeCount = sumOf(nonZero);
    tally.netSum = sumOf(marks);
    tally.completeSum = tally.netSum + sumOf(bonuses) - sumOf(penalties);
    const Halves unlisted = reinterpret_cast<Halves>(unlistedPoints);
    tally.listSum = (unlisted[0] | unlisted[1]) == 0 ? tally.completeSum : listedSum(record, counted);
    tally.goals = sumOf(goals);
    tally.conceded = sumOf(conceded);
    return tally;
}

SquadAverage PlayerTally::listAverage(bool complete) const {
    SquadAverage average{listCount, 0.0};
    // A non-zero mark has a non-zero mark byte: the net sum over the listed entries is the whole net sum.
    if (listCount > 0) average.average = static_cast<double>(complete ? listSum : netSum) / listCount;
    return average;
}

double PlayerTally::average100Unrounded(bool complete) const {
    const int count = complete ? completeCount : presences;
    return count == 0 ? 0.0 : static_cast<double>((complete ? completeSum : netSum) * 100) / count;
}

std::int16_t PlayerTally::average100(bool complete) const {
    return roundToInt16(average100Unrounded(complete));
}

}  // namespace analysis
