// The head of the program's goal ranking without ranking the whole squad. The ranking is a
// selection with exchange: position i takes the leftmost highest of positions i..n, and the player
// who stood at i goes where that one stood, so that equal goals do not keep squad order. Only the
// positions the first few exchanges touched differ from squad order, and every other position
// holds its own player: the leftmost highest among those is the first of the leaders whose place
// is neither settled nor touched, and the leaders are enough for as many exchanges as are shown.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "league/scoring/goals.h"
#include "tool/season_report/sections.h"

namespace seasonReport {

namespace {

// The positions the exchanges have touched and who stands there now.
class Touched {
  public:
    const Bar* find(int position) const {
        for (const auto& [at, bar] : moved_)
            if (at == position) return &bar;
        return nullptr;
    }
    Bar at(int position) const {
        const Bar* bar = find(position);
        return bar != nullptr ? *bar : Bar{position, goalsScored(position)};
    }
    void put(int position, const Bar& bar) {
        for (auto& [at, held] : moved_)
            if (at == position) {
                held = bar;
                return;
            }
        moved_.push_back({position, bar});
    }
    const std::vector<std::pair<int, Bar>>& positions() const { return moved_; }

  private:
    std::vector<std::pair<int, Bar>> moved_;
};

}  // namespace

std::vector<Bar> goalRankingHead(const std::vector<Bar>& leaders, std::size_t shown) {
    std::vector<Bar> head;
    Touched touched;
    const std::size_t count = std::min(shown, leaders.size());
    for (int position = 1; head.size() < count; ++position) {
        std::optional<std::pair<int, Bar>> best;  // where it stands, and who
        for (const Bar& leader : leaders)
            if (leader.player >= position && touched.find(leader.player) == nullptr) {
                best = {leader.player, leader};
                break;
            }
        for (const auto& [at, bar] : touched.positions())
            if (at >= position && bar.value > 0 &&
                (!best || bar.value > best->second.value ||
                 (bar.value == best->second.value && at < best->first)))
                best = {at, bar};
        if (!best) break;
        touched.put(best->first, touched.at(position));
        touched.put(position, best->second);
        head.push_back(best->second);
    }
    return head;
}

}  // namespace seasonReport
