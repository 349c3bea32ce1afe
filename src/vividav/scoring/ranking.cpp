// The ideal-lineup score and the rankings of the squad. The ranking gives exactly the order of a
// selection with exchange (at each position the leftmost best of the rest is swapped in), found in
// O(n log n) with a tournament tree over the positions instead of a scan of the rest.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "vividav/league.h"
#include "vividav/numbers.h"
#include "vividav/scoring/scoring.h"

std::int16_t weightedScore(int player) {
    int weight = league.presenceWeight;
    std::int32_t performance = static_cast<std::int32_t>(playerAverage100(player)) * (100 - weight);
    auto presences = static_cast<std::int16_t>(weight * presenceCount(player));  // a 16-bit product
    return roundToInt16(performance / 100.0 + presences);
}

namespace {

// A tree whose leaves are the positions 0..n. A leaf's key orders by score, then by the lower
// position, so the root is the leftmost best; a position already settled holds the lowest key.
class PositionTree {
  public:
    explicit PositionTree(const std::vector<std::int16_t>& scores) {
        while (leafCount < scores.size()) leafCount *= 2;
        keys.assign(2 * leafCount, settled);
        for (std::size_t position = 0; position < scores.size(); ++position)
            keys[leafCount + position] = keyOf(scores[position], position);
        for (std::size_t node = leafCount - 1; node > 0; --node)
            keys[node] = std::max(keys[2 * node], keys[2 * node + 1]);
    }

    std::size_t best() const { return positionOf(keys[1]); }
    void set(std::size_t position, std::int16_t score) { update(position, keyOf(score, position)); }
    void settle(std::size_t position) { update(position, settled); }

  private:
    static constexpr std::int64_t settled = std::numeric_limits<std::int64_t>::min();
    static constexpr std::uint32_t lowMask = 0xFFFFFFFFu;

    static std::int64_t keyOf(std::int16_t score, std::size_t position) {
        return static_cast<std::int64_t>(score) * (std::int64_t{1} << 32) + (lowMask - position);
    }
    static std::size_t positionOf(std::int64_t key) {
        return lowMask - static_cast<std::uint32_t>(key & lowMask);
    }

    void update(std::size_t position, std::int64_t key) {
        std::size_t node = leafCount + position;
        keys[node] = key;
        for (node /= 2; node > 0; node /= 2) keys[node] = std::max(keys[2 * node], keys[2 * node + 1]);
    }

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

    PositionTree tree(scores);
    tree.settle(0);
    for (std::size_t i = 1; i < order.size(); ++i) {
        std::size_t j = tree.best();  // the leftmost best among positions i..n
        std::swap(scores[i], scores[j]);
        std::swap(order[i], order[j]);
        tree.settle(i);
        if (j != i) tree.set(j, scores[j]);
    }
    return order;
}
