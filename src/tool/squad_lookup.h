// Finding a squad player from what a user typed: a name, matched as the lineup matches names
// (without regard to case, trailing blanks and whatever follows a NUL), or a list number; and, for
// a name that matches nobody, the closest names of the squad.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "league/league.h"

// The comparable form of a record name or a typed one (code page 437): cut at NUL, trailing blanks
// dropped, in capitals.
std::string nameKey(std::string_view text);
// A player's name as typed text: cut at NUL, without trailing blanks (code page 437).
std::string playerName(const PlayerRecord& player);
std::string playerNumber(const PlayerRecord& player);  // the list number without blanks

// The squad's names and numbers, indexed once so that a lookup does not walk the squad: a large
// import finds each of its players at once. Made from the league as it is; rebuild after a change.
class SquadIndex {
  public:
    SquadIndex();
    // Index 1..n of the first player whose name matches the code page 437 text, 0 when none.
    int byName(std::string_view cp437Name) const;
    // A player by name or, when no name matches and text is a list number, by number (first
    // match). On failure returns 0 and sets error, naming the closest squad names.
    int find(std::string_view cp437Text, std::string& error) const;

  private:
    std::unordered_map<std::string, int> names_;
    std::unordered_map<std::string, int> numbers_;
};

// Up to three squad names nearest to text by edit distance, nearest first.
std::vector<std::string> closestNames(std::string_view cp437Text);
