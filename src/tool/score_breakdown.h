// The team's points of a matchday worked out from its lineup and its marks: each starter with a mark
// counts mark + bonus - penalty; a starter without a mark is replaced by the first bench player, in
// bench order, of the same role who has a mark, up to a number of replacements.
#pragma once

#include <string>
#include <vector>

#include "tool/problems.h"

struct ScoreRules {
    int maxReplacements = 3;
    bool anyRole = false;  // a replacement may be of any role
};

// One counted player of a lineup slot.
struct SlotScore {
    int slot = 0;    // 1..18
    int player = 0;  // squad index
    int mark = 0;    // tenths
    int bonus = 0;   // 7 bits, tenths
    int penalty = 0;
    int effective() const { return mark + bonus - penalty; }
};

// A starter, with the bench player who came on for him when he had no mark.
struct StarterScore {
    SlotScore starter;
    bool hasMark = false;
    bool replaced = false;
    SlotScore replacement;
    int counted() const { return hasMark ? starter.effective() : replaced ? replacement.effective() : 0; }
};

struct ScoreBreakdown {
    std::vector<StarterScore> starters;  // slots 1 to 11
    int replacements = 0;
    int total = 0;  // tenths
};

// The breakdown of matchday (1..40) of the one league. Every starter slot must name a squad player
// and every filled bench slot too; otherwise problems says which, and false.
bool workOutScore(int matchday, const ScoreRules& rules, ScoreBreakdown& breakdown, Problems& problems);

// The breakdown as text lines (UTF-8), one a starter and one a replacement, then the total.
std::string breakdownText(int matchday, const ScoreBreakdown& breakdown, const ScoreRules& rules);
