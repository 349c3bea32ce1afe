// The one pass over the squad: each player's record read once for the bench of every played
// matchday, the figures of his role and whatever else the caller reads.
#include "tool/analysis/season_pass.h"

#include <cstddef>
#include <vector>

#include "league/model/entries.h"
#include "league/model/league.h"
#include "league/scoring/results.h"
#include "tool/analysis/analysis.h"

namespace analysis {

SeasonAnalysis analyseSeason(SquadReader* also, int listFieldedOn) {
    std::vector<MatchdayWork> works;
    for (int matchday = 1; matchday <= lastTeamMatchday; ++matchday)
        if (isPlayed(matchday)) works.push_back(startMatchday(matchday, matchday == listFieldedOn));
    RoleSums roles[roleLetters.size()];
    for (std::size_t index = 0; index < roleLetters.size(); ++index)
        roles[index].figures.role = roleLetters[index];
    BenchReader bench(works, scoring::completeAverages());
    for (int player = 1; player <= squadSize(); ++player) {
        const PlayerRecord& record = league.squad[static_cast<std::size_t>(player)];
        const PlayerKind kind{roleIndex(record.role), record.quotaFlag == 'S'};
        bench.read(player, record, kind, kind.kind());
        if (kind.role == noRole && also == nullptr) continue;
        const PlayerTally tally = tallyOf(record);
        if (kind.role != noRole) roles[kind.role].add(tally);
        if (also != nullptr) also->read(player, record, tally);
    }
    bench.flush();
    SeasonAnalysis season;
    for (MatchdayWork& work : works) {
        BenchMatchday bench = finishMatchday(work);
        if (bench.knownFormation) {
            season.bench.fieldedPoints += bench.fieldedPoints;
            season.bench.bestPoints += bench.bestPoints;
        }
        season.bench.matchdays.push_back(std::move(bench));
    }
    for (const RoleSums& sums : roles) season.roles.push_back(sums.finished());
    return season;
}

}  // namespace analysis
