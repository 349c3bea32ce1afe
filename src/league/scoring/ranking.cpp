// The ideal-lineup score and the rankings of the squad. The ranking gives exactly the order of a
// selection with exchange (at each position the leftmost best of the rest is swapped in), but finds
// that leftmost best in O(log n) with a tournament tree instead of a scan of the rest.
#include "league/scoring/ranking.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/scoring/goals.h"
#include "league/scoring/marks.h"

std::int16_t weightedScore(int player) {
    int weight = league.presenceWeight;
    std::int32_t performance = static_cast<std::int32_t>(playerAverage100(player)) * (100 - weight);
    auto presences = static_cast<std::int16_t>(weight * presenceCount(player));  // a 16-bit product
    return roundToInt16(performance / 100.0 + presences);
}

namespace {

// The leftmost highest score among the positions not yet settled. The positions are grouped in
// blocks of 16; the tree holds each block's leftmost best, and a block is rescanned when one of its
// scores changes, which keeps the tree a sixteenth of the size and mostly in cache.
class LeftmostBest {
  public:
    explicit LeftmostBest(const std::vector<std::int16_t>& scores) : scores(scores) {
        std::size_t blocks = (scores.size() + blockSize - 1) / blockSize;
        while (leafCount < blocks) leafCount *= 2;
        keys.assign(2 * leafCount, settled);
        for (std::size_t block = 0; block < blocks; ++block) keys[leafCount + block] = blockKey(block);
        for (std::size_t node = leafCount - 1; node > 0; --node) keys[node] = higherChild(node);
    }

    std::size_t best() const { return positionOf(keys[1]); }

    // Positions 0..settledPosition take no further part, and the score at changedPosition changed.
    void settle(std::size_t settledPosition, std::size_t changedPosition) {
        first = settledPosition + 1;
        rescan(settledPosition / blockSize);
        if (changedPosition / blockSize != settledPosition / blockSize) rescan(changedPosition / blockSize);
    }

  private:
    static constexpr std::size_t blockSize = 16;
    static constexpr std::int64_t settled = std::numeric_limits<std::int64_t>::min();
    static constexpr std::uint32_t lowMask = 0xFFFFFFFFu;

    // Orders by score, then by the lower position.
    static std::int64_t keyOf(std::int16_t score, std::size_t position) {
        return static_cast<std::int64_t>(score) * (std::int64_t{1} << 32) +
               static_cast<std::int64_t>(lowMask - position);
    }
    static std::size_t positionOf(std::int64_t key) {
        return lowMask - static_cast<std::uint32_t>(key & lowMask);
    }

    std::int64_t blockKey(std::size_t block) const {
        std::size_t begin = std::max(block * blockSize, first);
        std::size_t end = std::min(block * blockSize + blockSize, scores.size());
        if (begin >= end) return settled;
        // The maximum first, in a loop without branches, then its first place.
        std::int16_t top = scores[begin];
        for (std::size_t p = begin + 1; p < end; ++p) top = std::max(top, scores[p]);
        std::size_t place = begin;
        while (scores[place] != top) ++place;
        return keyOf(top, place);
    }

    std::int64_t higherChild(std::size_t node) const { return std::max(keys[2 * node], keys[2 * node + 1]); }

    void rescan(std::size_t block) {
        std::size_t node = leafCount + block;
        keys[node] = blockKey(block);
        for (node /= 2; node > 0; node /= 2) keys[node] = higherChild(node);
    }

    const std::vector<std::int16_t>& scores;
    std::size_t first = 0;
    std::size_t leafCount = 1;
    std::vector<std::int64_t> keys;
};

std::vector<std::int16_t> rankingScores(RankCriterion criterion, int players) {
    std::vector<std::int16_t> scores(static_cast<std::size_t>(players) + 1, 0);
    for (int i = 1; i <= players; ++i) {
        auto& score = scores[static_cast<std::size_t>(i)];
        score = criterion == RankCriterion::byGoals ? roundToInt16(goalsScored(i)) : weightedScore(i);
    }
    return scores;
}

}  // namespace

std::vector<int> rankPlayers(RankCriterion criterion) {
    int players = squadSize();
    if (players <= 0) return std::vector<int>(1, 0);
    std::vector<std::int16_t> scores = rankingScores(criterion, players);
    std::vector<int> order(scores.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);

    LeftmostBest finder(scores);
    finder.settle(0, 0);
    for (std::size_t i = 1; i < order.size(); ++i) {
        std::size_t j = finder.best();
        std::swap(scores[i], scores[j]);
        std::swap(order[i], order[j]);
        finder.settle(i, j);
    }
    return order;
}
