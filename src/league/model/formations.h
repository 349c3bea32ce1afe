// The seven standard formations: the role letter of each starter slot (P goalkeeper, D defender,
// C midfielder, A forward) and the marks of the formation diagram's three lines of outfield players.
// The program knows a formation only by its exact text: "4-4-2" or "4 4 2 " is none of them; what a
// user types is read into that text first.
#pragma once

#include <array>
#include <cstddef>
#include <string>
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

// The standard formation a user typed as "4 4 2", "4-4-2" or "442" (blanks around ignored), or
// nullptr: its name is the text to store, the one the program knows.
constexpr const Formation* typedFormation(std::string_view typed) {
    while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    char digits[3] = {};
    if (typed.size() == 3) {
        for (std::size_t k = 0; k < 3; ++k) digits[k] = typed[k];
    } else if (typed.size() == 5 && typed[1] == typed[3] && (typed[1] == ' ' || typed[1] == '-')) {
        for (std::size_t k = 0; k < 3; ++k) digits[k] = typed[2 * k];
    } else {
        return nullptr;
    }
    for (const Formation& formation : standardFormations)
        if (formation.name[0] == digits[0] && formation.name[2] == digits[1] &&
            formation.name[4] == digits[2])
            return &formation;
    return nullptr;
}

// The seven names, for a message: "4 4 2, 4 3 3, ..., 3 5 2".
inline std::string standardFormationList() {
    std::string list;
    for (const Formation& formation : standardFormations)
        list += (list.empty() ? "" : ", ") + std::string(formation.name);
    return list;
}
