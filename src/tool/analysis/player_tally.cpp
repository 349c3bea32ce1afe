// A player's tally: his entries of the counted matchdays read sixteen bytes at a time. Three loads
// of the entries, one, two and three bytes on, put each entry's mark byte, bonus and penalty in the
// same lane, the lane of its mark byte; every other lane is masked out. Counts are kept in bytes,
// sums in 16-bit lanes, so that a whole squad is tallied at the speed its records are read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "league/format/numbers.h"
#include "league/model/entries.h"
#include "league/model/league.h"
#include "tool/analysis/analysis.h"

namespace analysis {

namespace {

using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Words = std::uint16_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

constexpr std::size_t lanes = 16;
constexpr std::size_t entryBytes = sizeof(MarkEntry);
constexpr std::size_t blocks = (matchdayCount * entryBytes + lanes - 1) / lanes;
// The last block's loads, two bytes on, stay inside the record's entries.
static_assert(blocks * lanes + entryBytes - 1 <= sizeof(PlayerRecord::marks));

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
using BlockMasks = std::array<Bytes, blocks>;
const BlockMasks& markLanes(int counted) {
    static const auto masks = [] {
        std::array<BlockMasks, matchdayCount + 1> all{};
        for (std::size_t count = 0; count <= matchdayCount; ++count)
            for (std::size_t byte = 0; byte < count * entryBytes; byte += entryBytes)
                all[count][byte / lanes][byte % lanes] = 0xFF;
        return all;
    }();
    return masks[static_cast<std::size_t>(counted)];
}

Bytes load(const unsigned char* bytes) {
    Bytes block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

// A block's mark-byte lanes as 16-bit lanes: of two neighbouring bytes at most one is an entry's
// mark byte, the other is masked out.
Words widened(Bytes bytes) {
    const Words pairs = reinterpret_cast<Words>(bytes);
    return (pairs & 0xFF) + (pairs >> 8);
}

// Sums of every lane, adding the lanes of a 64-bit half at once. A byte lane holds at most one count
// a block, a 16-bit lane one value of 7 bits: over 40 matchdays neither a lane nor a total reaches
// the lane's limit, so no sum carries into its neighbour.
int sumOf(Bytes counts) {
    const Halves halves = reinterpret_cast<Halves>(counts);
    return static_cast<int>(((halves[0] + halves[1]) * 0x0101010101010101u) >> 56);
}
int sumOf(Words sums) {
    const Halves halves = reinterpret_cast<Halves>(sums);
    return static_cast<int>(((halves[0] + halves[1]) * 0x0001000100010001u) >> 48);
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
    const auto* bytes = reinterpret_cast<const unsigned char*>(record.marks);
    Bytes presences{}, listed{}, zero{}, unlistedPoints{};
    Words marks{}, bonuses{}, penalties{}, goals{}, conceded{};
    const std::size_t used = (static_cast<std::size_t>(counted) * entryBytes + lanes - 1) / lanes;
    for (std::size_t block = 0; block < used; ++block) {
        const Bytes lane = masks[block];
        const Bytes markByte = load(bytes + block * lanes) & lane;
        const Bytes mark = markByte & 0x7F;
        const Bytes bonus = load(bytes + block * lanes + 1) & lane & 0x7F;
        const Bytes penalty = load(bytes + block * lanes + 2) & lane & 0x7F;
        // A comparison gives 0xFF, that is -1, in the lanes where it holds.
        presences -= reinterpret_cast<Bytes>(mark != 0);
        listed -= reinterpret_cast<Bytes>(markByte != 0);
        zero -= reinterpret_cast<Bytes>(static_cast<Bytes>(mark + bonus) == penalty) & lane;  // 254 at most
        unlistedPoints |= reinterpret_cast<Bytes>(markByte == 0) & (bonus | penalty);
        const Words bonusLanes = widened(bonus), penaltyLanes = widened(penalty);
        marks += widened(mark);
        bonuses += bonusLanes;
        penalties += penaltyLanes;
        goals += (bonusLanes * bonusGoalFactor) >> bonusGoalShift;
        conceded += (penaltyLanes * penaltyGoalFactor) >> penaltyGoalShift;
    }
    PlayerTally tally;
    tally.presences = sumOf(presences);
    tally.listCount = sumOf(listed);
    tally.completeCount = counted - sumOf(zero);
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
