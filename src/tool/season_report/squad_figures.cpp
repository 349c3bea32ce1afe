// The figures of the page that need every player, read in the analyses' one pass over the squad:
// the best and the most present player, the scorers and the goalkeepers of the charts, and for a
// squad in summary its best averages and its most presences.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "league/format/numbers.h"
#include "league/model/entries.h"
#include "league/model/league.h"
#include "text/text_case.h"
#include "tool/season_report/sections.h"

namespace seasonReport {

namespace {

// The first few players offered by a key, highest first and squad order among equals. Players come
// in squad order, so one with the key of the last kept is no better than it.
template <typename Key>
class Leaders {
  public:
    explicit Leaders(std::size_t size) : size_(size) { kept_.reserve(size + 1); }
    void offer(Key key, int player) {
        if (kept_.size() == size_ && (size_ == 0 || !(key > kept_.back().first))) return;
        insert(key, player);
    }
    void insert(Key key, int player) {
        const auto place =
            std::upper_bound(kept_.begin(), kept_.end(), key,
                             [](Key k, const std::pair<Key, int>& held) { return k > held.first; });
        kept_.insert(place, {key, player});
        if (kept_.size() > size_) kept_.pop_back();
    }
    std::vector<int> players() const {
        std::vector<int> players;
        players.reserve(kept_.size());
        for (const auto& held : kept_) players.push_back(held.second);
        return players;
    }
    std::vector<Bar> bars() const {
        std::vector<Bar> bars;
        bars.reserve(kept_.size());
        for (const auto& held : kept_) bars.push_back({held.second, static_cast<double>(held.first)});
        return bars;
    }

  private:
    std::size_t size_;
    std::vector<std::pair<Key, int>> kept_;
};

class PageReader : public analysis::SquadReader {
  public:
    explicit PageReader(bool summary) : summary_(summary) {}

    // The team statistics' choice: a figure strictly above the one held wins, from index 0 on. An
    // average a whole point below the best (well inside 16 bits: at most 254 points) cannot round
    // above it, and is not rounded.
    void choose(int player, const analysis::PlayerTally& tally) {
        if (const double average = tally.average100Unrounded(complete_); average > best.value - 1)
            if (const std::int16_t value = roundToInt16(average); value > best.value) best = {value, player};
        if (tally.presences > mostPresent.value)
            mostPresent = {static_cast<std::int16_t>(tally.presences), player};
    }

    void read(int player, const PlayerRecord& record, const analysis::PlayerTally& tally) override {
        choose(player, tally);
        if (tally.goals > 0) {
            ++scorerCount;
            scorers.offer(tally.goals, player);
        }
        if (tally.presences > 0 && textcase::upperAscii(record.role) == 'P') {
            ++keeperCount;
            keepers.offer(tally.conceded, player);
        }
        if (!summary_) return;
        if (tally.listCount > 0)
            if (const double average = tally.listAverage(true).average; average >= 0)
                averages.offer(average, player);
        presences.offer(tally.listCount, player);
    }

    ChosenPlayer best, mostPresent;
    std::size_t scorerCount = 0, keeperCount = 0;
    Leaders<int> scorers{2 * barsShown}, keepers{barsShown};
    Leaders<double> averages{summaryRows};
    Leaders<int> presences{summaryRows};

  private:
    bool summary_;
    bool complete_ = scoring::completeAverages();
};

long long unlisted(const std::vector<int>& first, const std::vector<int>& second) {
    long long listed = static_cast<long long>(first.size());
    for (int player : second) listed += std::find(first.begin(), first.end(), player) == first.end();
    return squadSize() - listed;
}

}  // namespace

SquadFigures readSquad(bool summary) {
    PageReader reader(summary);
    reader.choose(0, analysis::tallyOf(league.squad[0]));
    SquadFigures figures;
    figures.analysis = analysis::analyseSeason(&reader);
    figures.best = reader.best;
    figures.mostPresent = reader.mostPresent;
    figures.scorers = {goalRankingHead(reader.scorers.bars(), barsShown), reader.scorerCount};
    figures.keepers = {reader.keepers.bars(), reader.keeperCount};
    if (summary) {
        figures.bestAverages = reader.averages.players();
        figures.mostPresences = reader.presences.players();
        figures.others = unlisted(figures.bestAverages, figures.mostPresences);
    }
    return figures;
}

}  // namespace seasonReport
