// The marks of one matchday for the whole league: the rows of one marks file, each a name with its
// mark, bonus and penalty, and each team's share of them, its own players found by name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "league/model/league.h"
#include "league/rules/rulebook.h"
#include "tool/io/problems.h"

namespace lega {

struct MarksRow {
    long line = 0;
    std::string name;  // code page 437
    int mark = 0;      // tenths; 0 for a player without one
    int bonus = 0;
    int penalty = 0;
};

// Reads every player's row of the marks file at path under the rulebook (a CSV's separator when
// given, a spreadsheet's sheet when not empty); false with problems.
bool readMarksRows(const std::string& path, std::optional<char> separator, const std::string& sheet,
                   const rules::Rulebook& rulebook, std::vector<MarksRow>& rows, Problems& problems);

// The mark entries of matchday for every player of the one league's squad (index 1..n; entry 0 of
// players the file does not name): each row that names one of them, by the rulebook's aliases and
// the names rule; team names the team in the problems. A row naming two players, or a player named
// by two rows, is a problem. Rows of no player are left for the other teams. takenBy gets, for each
// row, the name (code page 437) of the player it gave its marks to, empty for none.
bool teamMarks(const std::vector<MarksRow>& rows, const rules::Rulebook& rulebook, const std::string& path,
               const std::string& team, std::vector<MarkEntry>& entries, std::vector<std::string>& takenBy,
               Problems& problems);

}  // namespace lega
