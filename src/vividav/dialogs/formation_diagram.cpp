// The formation diagram: half a pitch in box-drawing characters, the team's goal at the bottom, and
// an X for each outfield player of a standard formation on three lines (attack, midfield, defence).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "league/model/formations.h"
#include "platform/platform.h"
#include "text/cp437.h"
#include "vividav/dialogs/dialogs.h"

namespace vividav::dialogs {

namespace {

constexpr int pitchRows = 6;
constexpr int marksOffset = 2;  // the marks start two columns in from the pitch's left line

const std::array<std::string, pitchRows>& pitch() {
    static const std::array<std::string, pitchRows> rows = {
        "├─────────────┤"_cp, "│             │"_cp, "│             │"_cp,
        "│             │"_cp, "│    ┌───┐    │"_cp, "└────┴───┴────┘"_cp,
    };
    return rows;
}

using platform::printAt;

}  // namespace

// The pitch rows go first, so that a formation drawn over another leaves none of its marks.
void drawFormationDiagram(int leftColumn, int topRow, std::string_view formation) {
    for (int row = 0; row < pitchRows; ++row)
        printAt(topRow + row, leftColumn, pitch()[static_cast<std::size_t>(row)]);

    const Formation* known = findFormation(formation);
    const Formation none{};
    const Formation& marks = known ? *known : none;
    printAt(topRow + 1, leftColumn + marksOffset, marks.attack);
    printAt(topRow + 2, leftColumn + marksOffset, marks.midfield);
    printAt(topRow + 3, leftColumn + marksOffset, marks.defence);
}

}  // namespace vividav::dialogs
