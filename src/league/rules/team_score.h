// The team's points of a matchday under the rulebook: the lineup's score with the replacements the
// rulebook allows, then the defence modifier and the home factor added to it.
#pragma once

#include <optional>
#include <vector>

#include "league/rules/rulebook.h"
#include "league/scoring/lineup_score.h"

namespace rules {

// The replacements of the rulebook's [sostituzioni].
ScoreRules replacementRules(const Rulebook& rulebook);

// The players who counted (each starter with a mark, each bench player who came on), in slot order.
std::vector<FieldedMark> fieldedMarks(const ScoreBreakdown& lineup);

struct TeamScore {
    DefenceOutcome defence;
    bool home = false;   // the matchday's venue is C (or c)
    int homeTenths = 0;  // the home factor added: the rulebook's at home, else 0
    int total = 0;       // tenths: the lineup's total, the modifier and the home factor
};

// The rulebook's part of the team's score of matchday (1..40) of the one league, whose lineup scored
// as lineup.
TeamScore teamScore(int matchday, const ScoreBreakdown& lineup, const Rulebook& rulebook);

// The team's points of matchday as its lineup and marks stand, under the rulebook; nothing when the
// lineup cannot be scored (a starter missing or unknown).
std::optional<int> lineupTotal(int matchday, const Rulebook& rulebook);
// The same with the players of the lineup's names already found.
std::optional<int> lineupTotal(int matchday, const Rulebook& rulebook, const NamedPlayers& players);

// The matchday's points for as stored, in tenths (0: not played).
int storedPoints(int matchday);

}  // namespace rules
