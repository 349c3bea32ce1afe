// The record against each opponent, at home and away, over every played matchday.
#include <string>
#include <unordered_map>

#include "league/model/league.h"
#include "league/scoring/results.h"
#include "text/text_case.h"
#include "tool/analysis/analysis.h"

namespace analysis {

std::vector<OpponentRecord> recordsByOpponent() {
    std::vector<OpponentRecord> records;
    std::unordered_map<std::string, std::size_t> byCapitals;  // the same team however it was typed
    for (int matchday = 1; matchday <= lastTeamMatchday; ++matchday) {
        if (!isPlayed(matchday)) continue;
        const std::string name = opponentName(matchday);
        auto [found, isNew] = byCapitals.try_emplace(textcase::inCapitals(name), records.size());
        if (isNew) records.push_back(OpponentRecord{name, {}, {}});
        OpponentRecord& record = records[found->second];
        (isHomeMatch(matchday) ? record.home : record.away).add(matchday);
    }
    return records;
}

}  // namespace analysis
