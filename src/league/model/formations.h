// The seven standard formations: the role letter of each starter slot (P goalkeeper, D defender,
// C midfielder, A forward) and the marks of the formation diagram's three lines of outfield players.
// A formation is known only by its exact text: "4-4-2" or "4 4 2 " is none of them.
#pragma once

#include <array>
#include <string_view>

struct Formation {
    std::string_view name;         // as typed in the lineup dialog's first field
    std::string_view rolePattern;  // letter k is the role of starter slot k + 1
    // The diagram's lines, printed with their exact length: an X for each player, blanks between.
    std::string_view attack;
    std::string_view midfield;
    std::string_view defence;
};

constexpr std::array<Formation, 7> standardFormations = {{
    {"4 4 2", "PDDDDCCCCAA", " X       X", "X  X   X  X", "X  X   X  X"},
    {"4 3 3", "PDDDDCCCAAA", " X   X  X", " X   X  X", "X  X   X  X"},
    {"5 4 1", "PDDDDDCCCCA", "     X ", "X  X   X  X", "X X  X  X X"},
    {"5 3 2", "PDDDDDCCCAA", "  X     X", "  X  X  X", "X X  X  X X"},
    {"6 3 1", "PDDDDDDCCCA", "     X", "  X  X  X", "X X X X X X"},
    {"3 4 3", "PDDDCCCCAAA", "  X  X  X", "X  X   X  X", "  X  X  X"},
    {"3 5 2", "PDDDCCCCCAA", " X       X", "X X  X  X X", "  X  X  X  "},
}};

constexpr int startersPerFormation = 11;

// The formation whose text is exactly text, or nullptr.
constexpr const Formation* findFormation(std::string_view text) {
    for (const Formation& formation : standardFormations)
        if (formation.name == text) return &formation;
    return nullptr;
}
