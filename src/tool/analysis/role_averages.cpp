// The squad's figures by role: presences, the marks of every player of the role pooled into one
// average in each mode, goals scored and conceded; and each player's tally they are made of.
#include <cstddef>

#include "league/format/numbers.h"
#include "league/model/entries.h"
#include "league/model/league.h"
#include "tool/analysis/analysis.h"
#include "tool/analysis/season_pass.h"

namespace analysis {

PlayerTally tallyOf(const PlayerRecord& record) {
    PlayerTally tally;
    const int counted = scoring::countedMatchdays();
    for (int k = 0; k < counted; ++k) {
        const MarkEntry& entry = record.marks[k];
        const int mark = markOf(entry), bonus = scoring::bonusOf(entry), penalty = scoring::penaltyOf(entry);
        const int complete = mark + bonus - penalty;
        const bool listed = entry.markByte != 0;
        tally.presences += mark != 0;
        tally.listCount += listed;
        tally.listSum += listed ? complete : 0;
        tally.completeCount += complete != 0;
        tally.completeSum += complete;
        tally.netSum += mark;
        tally.goals += bonus / 30;  // each matchday's goals whole, as goalsScored counts them
        tally.conceded += penalty / 10;
    }
    return tally;
}

SquadAverage PlayerTally::listAverage(bool complete) const {
    SquadAverage average{listCount, 0.0};
    // A non-zero mark has a non-zero mark byte: the net sum over the listed entries is the whole net sum.
    if (listCount > 0) average.average = static_cast<double>(complete ? listSum : netSum) / listCount;
    return average;
}

std::int16_t PlayerTally::average100(bool complete) const {
    const int count = complete ? completeCount : presences;
    if (count == 0) return 0;
    return roundToInt16(static_cast<double>((complete ? completeSum : netSum) * 100) / count);
}

void RoleSums::add(const PlayerTally& tally) {
    ++figures.players;
    figures.presences += tally.presences;
    figures.completeCount += tally.completeCount;
    completeSum += tally.completeSum;
    figures.netCount += tally.presences;
    netSum += tally.netSum;
    figures.goals += tally.goals;
    figures.conceded += tally.conceded;
}

RoleFigures RoleSums::finished() const {
    RoleFigures done = figures;
    if (done.completeCount > 0) done.completeAverage = static_cast<double>(completeSum) / done.completeCount;
    if (done.netCount > 0) done.netAverage = static_cast<double>(netSum) / done.netCount;
    return done;
}

std::vector<RoleFigures> figuresByRole() {
    return analyseSeason().roles;
}

}  // namespace analysis
