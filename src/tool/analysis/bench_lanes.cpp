// Every played matchday's bench read in the lanes of each player's entries: the counting of the
// fielded players and their points without a branch or a store a matchday, and the few entries that
// may enter a candidate list found by one comparison of lanes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "league/model/league.h"
#include "tool/analysis/entry_lanes.h"
#include "tool/analysis/season_pass.h"

namespace analysis {

using namespace lanes;

namespace {

constexpr std::int16_t never = std::numeric_limits<std::int16_t>::max();

// A list's floor less one as a 16-bit lane: points above it may enter.
std::int16_t floorLane(int floor) {
    const long long below = static_cast<long long>(floor) - 1;
    return static_cast<std::int16_t>(
        std::clamp<long long>(below, std::numeric_limits<std::int16_t>::min(), never));
}

BestPlaces& listOf(MatchdayWork& work, std::size_t list) {
    RolePool& pool = work.pools[list / 2];
    return list % 2 == 1 ? pool.capped : pool.uncapped;
}

}  // namespace

BenchReader::BenchReader(std::vector<MatchdayWork>& works, bool complete)
    : works_(works), complete_(complete) {
    for (auto& list : floors_)
        for (Shorts& block : list) block = Shorts{} + never;
    for (std::size_t work = 0; work < works_.size(); ++work) {
        const Lane lane = laneOf(works_[work].bench.matchday);
        played_[lane.block][lane.byte] = 0xFF;
        used_ = std::max(used_, lane.block + 1);
        for (std::size_t list = 0; list < lists; ++list) setFloor(work, list);
        if (works_[work].listFielded) listing_ = &works_[work];
    }
}

void BenchReader::setFloor(std::size_t work, std::size_t list) {
    const Lane lane = laneOf(works_[work].bench.matchday);
    floors_[list][lane.block][lane.word] = floorLane(listOf(works_[work], list).floor);
}

void BenchReader::read(int player, const PlayerRecord& record, const PlayerKind& kind,
                       std::size_t kindIndex) {
    auto& fielded = fielded_[kindIndex];
    const auto* floors = kind.role != noRole ? &floors_[2 * kind.role + kind.capped] : nullptr;
    Shorts mayEnter{};
    for (std::size_t block = 0; block < used_; ++block) {
        const Block entries = blockOf(record, block, played_[block]);
        const Bytes fieldedLanes = where<Bytes>((entries.markByte & 0x80) != 0);
        fielded[block] -= fieldedLanes;
        Words points = widened(entries.mark);
        const Words marked = where<Words>(points != 0);
        if (complete_) points += widened(entries.bonus) - widened(entries.penalty);
        points_[block] += points & where<Words>(widened(fieldedLanes) != 0);
        if (floors != nullptr)
            mayEnter |= where<Shorts>(reinterpret_cast<Shorts>(points) > (*floors)[block]) &
                        reinterpret_cast<Shorts>(marked);
    }
    const Halves any = reinterpret_cast<Halves>(mayEnter);
    if ((any[0] | any[1]) != 0) offerEach(player, record, kind);
    if (listing_ != nullptr) {
        const MarkEntry& entry = record.marks[listing_->bench.matchday - 1];
        const int mark = markOf(entry);
        if (isFielded(entry))
            listing_->bench.fielded.push_back(
                {player, complete_ ? mark + scoring::bonusOf(entry) - scoring::penaltyOf(entry) : mark});
    }
    if (++sinceFlush_ == flushEvery) flush();
}

// As readEntry offers them, each list's floor then kept in its lane.
void BenchReader::offerEach(int player, const PlayerRecord& record, const PlayerKind& kind) {
    const std::size_t list = 2 * kind.role + kind.capped;
    for (std::size_t work = 0; work < works_.size(); ++work) {
        const MarkEntry& entry = record.marks[works_[work].bench.matchday - 1];
        const int mark = markOf(entry);
        const ElevenPlace place{
            player, complete_ ? mark + scoring::bonusOf(entry) - scoring::penaltyOf(entry) : mark};
        BestPlaces& places = listOf(works_[work], list);
        if (mark == 0 || place.points < places.floor) continue;
        places.admit(place);
        setFloor(work, list);
    }
}

void BenchReader::flush() {
    for (MatchdayWork& work : works_) {
        const Lane lane = laneOf(work.bench.matchday);
        work.bench.fieldedPoints += static_cast<std::int16_t>(points_[lane.block][lane.word]);
        for (std::size_t kind = 0; kind < kinds; ++kind)
            work.fieldedKinds[kind] += fielded_[kind][lane.block][lane.byte];
    }
    points_ = {};
    fielded_ = {};
    sinceFlush_ = 0;
}

}  // namespace analysis
