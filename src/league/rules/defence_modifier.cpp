// The defence modifier: the average of the goalkeeper's and the three best defenders' marks, and the
// points of the band it reaches.
#include <algorithm>
#include <functional>
#include <string>

#include "league/rules/rulebook.h"

namespace rules {

namespace {

constexpr int bestDefenders = 3;
constexpr int averagedMarks = bestDefenders + 1;

}  // namespace

DefenceOutcome defenceModifier(const Rulebook& rulebook, const std::vector<FieldedMark>& fielded) {
    DefenceOutcome outcome;
    if (!rulebook.defence) return outcome;
    std::vector<int> defenderMarks;
    const FieldedMark* goalkeeper = nullptr;
    for (const FieldedMark& player : fielded) {
        if (player.role == 'D') defenderMarks.push_back(player.mark);
        if (player.role == 'P' && goalkeeper == nullptr) goalkeeper = &player;
    }
    outcome.defenders = static_cast<int>(defenderMarks.size());
    if (outcome.defenders < rulebook.defence->defenders || outcome.defenders < bestDefenders) {
        outcome.kind = DefenceOutcome::Kind::tooFewDefenders;
        return outcome;
    }
    if (goalkeeper == nullptr) {
        outcome.kind = DefenceOutcome::Kind::noGoalkeeper;
        return outcome;
    }
    std::partial_sort(defenderMarks.begin(), defenderMarks.begin() + bestDefenders, defenderMarks.end(),
                      std::greater<>());
    outcome.kind = DefenceOutcome::Kind::applied;
    outcome.markSum = goalkeeper->mark;
    for (int i = 0; i < bestDefenders; ++i) outcome.markSum += defenderMarks[static_cast<std::size_t>(i)];
    outcome.averageThousandths = outcome.markSum * 100 / averagedMarks;
    for (const DefenceBand& band : rulebook.defence->bands)
        if (outcome.markSum * 10 >= band.fromHundredths * averagedMarks)
            outcome.pointsTenths = band.pointsTenths;
    return outcome;
}

std::string averageText(int thousandths) {
    if (thousandths < 0) return "-" + averageText(-thousandths);
    std::string text = std::to_string(thousandths / 1000);
    std::string decimals = std::to_string(1000 + thousandths % 1000).substr(1);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    return decimals.empty() ? text : text + "." + decimals;
}

}  // namespace rules
