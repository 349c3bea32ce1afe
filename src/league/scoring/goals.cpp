// Goals a player scored or conceded, and the goals a match score in points is worth.
#include "league/scoring/goals.h"

#include "league/format/numbers.h"
#include "league/model/entries.h"
#include "league/model/league.h"

using scoring::countedMatchdays;
using scoring::playerMarks;

namespace {

// Each matchday is divided on its own, remainder dropped.
template <typename Points>
double sumOfWholeGoals(int player, Points pointsOf, int pointsPerGoal) {
    const MarkEntry* marks = playerMarks(player);
    if (marks == nullptr) return 0;
    int goals = 0;
    const int counted = countedMatchdays();
    for (int k = 0; k < counted; ++k) goals += pointsOf(marks[k]) / pointsPerGoal;
    return goals;
}

}  // namespace

double goalsScored(int player) {
    return sumOfWholeGoals(player, scoring::bonusOf, 30);
}

double goalsConceded(int player) {
    return sumOfWholeGoals(player, scoring::penaltyOf, 10);
}

// 66 points are the first goal and every 6 points more one goal more, 6 goals at most.
std::string goalsFromPoints(std::string_view points) {
    double tenths = roundHalfEven(readNumber(points));
    if (tenths < 660) return "0";
    if (tenths >= 960) return "6";
    int goals = 1 + static_cast<int>(tenths - 660) / 60;
    return std::string(1, static_cast<char>('0' + goals));
}

void deriveGoals(MatchdayRecord& record) {
    record.goalsFor = goalsFromPoints(fieldText(record.pointsFor))[0];
    record.goalsAgainst = goalsFromPoints(fieldText(record.pointsAgainst))[0];
}
