// The team's points of a matchday worked out from its lineup and its marks: each starter with a mark
// counts mark + bonus - penalty; a starter without a mark is replaced by the first bench player, in
// bench order, of the same role who has a mark, up to a number of replacements.
#pragma once

#include <string>
#include <vector>

class NamedPlayers;

struct ScoreRules {
    int maxReplacements = 3;
    bool anyRole = false;  // a replacement may be of any role
};

// One counted player of a lineup slot.
struct SlotScore {
    int slot = 0;    // 1..18
    int player = 0;  // squad index
    char role = 0;   // his role letter, in capitals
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

// What stops a lineup from being scored: the slot and what is wrong with it (names in UTF-8).
struct SlotProblem {
    int slot = 0;
    std::string what;
};

// A problem as a line: "matchday 3 slot 7: 'ROSSI' is no squad player".
std::string slotProblemText(int matchday, const SlotProblem& problem);

// The breakdown of matchday (1..40) of the one league. Every starter slot must name a squad player
// and every filled bench slot too; otherwise problems says which, and false.
bool workOutScore(int matchday, const ScoreRules& rules, ScoreBreakdown& breakdown,
                  std::vector<SlotProblem>& problems);
// The same with the players of the lineup's names already found (by NamedPlayers::ofLineups of
// matchdays that include this one).
bool workOutScore(int matchday, const ScoreRules& rules, ScoreBreakdown& breakdown,
                  std::vector<SlotProblem>& problems, const NamedPlayers& players);

// Stores who played matchday (1..40) as its breakdown counted them: the fielded bit of every starter
// with a mark and every replacement is set, every other player's is cleared.
void storeFielded(int matchday, const ScoreBreakdown& breakdown);
