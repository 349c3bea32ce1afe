// The team's total: the lineup's points, the defence modifier of its fielded players, the home factor.
#include "league/rules/team_score.h"

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/model/named_players.h"

namespace rules {

ScoreRules replacementRules(const Rulebook& rulebook) {
    return ScoreRules{rulebook.maxReplacements, !rulebook.sameRole};
}

std::vector<FieldedMark> fieldedMarks(const ScoreBreakdown& lineup) {
    std::vector<FieldedMark> fielded;
    for (const StarterScore& starter : lineup.starters) {
        if (starter.hasMark)
            fielded.push_back(FieldedMark{starter.starter.role, starter.starter.mark});
        else if (starter.replaced)
            fielded.push_back(FieldedMark{starter.replacement.role, starter.replacement.mark});
    }
    return fielded;
}

TeamScore teamScore(int matchday, const ScoreBreakdown& lineup, const Rulebook& rulebook) {
    TeamScore score;
    score.defence = defenceModifier(rulebook, fieldedMarks(lineup));
    const char venue = league.matchdays[static_cast<std::size_t>(matchday)].venue;
    score.home = venue == 'C' || venue == 'c';
    score.homeTenths = score.home ? rulebook.homeTenths : 0;
    score.total = lineup.total + score.defence.pointsTenths + score.homeTenths;
    return score;
}

std::optional<int> lineupTotal(int matchday, const Rulebook& rulebook) {
    return lineupTotal(matchday, rulebook, NamedPlayers::ofLineups({matchday}));
}

std::optional<int> lineupTotal(int matchday, const Rulebook& rulebook, const NamedPlayers& players) {
    ScoreBreakdown breakdown;
    std::vector<SlotProblem> slotProblems;
    if (!workOutScore(matchday, replacementRules(rulebook), breakdown, slotProblems, players))
        return std::nullopt;
    return teamScore(matchday, breakdown, rulebook).total;
}

int storedPoints(int matchday) {
    const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(matchday)];
    return static_cast<int>(
        roundHalfEven(readNumber(std::string_view(record.pointsFor, sizeof record.pointsFor))));
}

}  // namespace rules
