// The selection bar: one highlight state for the whole program, that alternately paints a run of
// cells black on light grey and gives them back the attributes they had.
#include <algorithm>
#include <array>

#include "win10/colours.h"
#include "win10/screen_cells.h"
#include "win10/win10.h"

namespace win10 {

bool highlightOn = false;

namespace {

std::array<std::uint8_t, platform::screenColumns> savedAttributes{};

}  // namespace

// Row and columns from 0. The cells past the row's end are left out.
void toggleHighlight(int left, int row, int count) {
    screenCells::PointerHidden hidden;
    count = std::clamp(count, 0, platform::screenColumns);
    for (int offset = 0; offset < count; ++offset) {
        const int screenRow = row + 1, screenColumn = left + offset + 1;
        if (!screenCells::onScreen(screenRow, screenColumn)) continue;
        platform::Cell& cell = screenCells::cellAt(screenRow, screenColumn);
        if (!highlightOn) {
            savedAttributes[static_cast<std::size_t>(offset)] = platform::cellAttribute(cell);
            cell = platform::makeCell(platform::cellCharacter(cell), role::selectionBar);
        } else {
            cell = platform::makeCell(platform::cellCharacter(cell),
                                      savedAttributes[static_cast<std::size_t>(offset)]);
        }
    }
    highlightOn = !highlightOn;
}

void forgetHighlight() {
    highlightOn = false;
}

}  // namespace win10
