// What the toolkit's primitives share: writing cells that may fall outside the 80 x 25 screen (they
// are then left out), and keeping the mouse pointer hidden while a primitive draws.
#pragma once

#include <cstdint>
#include <string_view>

#include "mouse/mouse.h"
#include "platform/platform.h"

namespace win10 {

namespace screenCells {

constexpr bool onScreen(int row, int column) {
    return row >= 1 && row <= platform::screenRows && column >= 1 && column <= platform::screenColumns;
}

// Prints text from (row, column) in the current colours, leaving out the cells off the screen;
// the cursor ends after the last cell written.
inline void printClipped(int row, int column, std::string_view text) {
    if (row < 1 || row > platform::screenRows) return;
    if (column < 1) {
        const std::size_t offScreen = static_cast<std::size_t>(1 - column);
        if (offScreen >= text.size()) return;
        text.remove_prefix(offScreen);
        column = 1;
    }
    if (column > platform::screenColumns) return;
    text = text.substr(0, static_cast<std::size_t>(platform::screenColumns - column) + 1);
    platform::locate(row, column);
    platform::print(text);
}

inline platform::Cell& cellAt(int row, int column) {
    return platform::videoMemory[platform::cellIndex(row, column)];
}

inline void setAttribute(int row, int column, std::uint8_t attribute) {
    if (!onScreen(row, column)) return;
    platform::Cell& cell = cellAt(row, column);
    cell = platform::makeCell(platform::cellCharacter(cell), attribute);
}

// Hides the pointer for as long as it lives; nested guards keep it hidden until the outermost ends.
class PointerHidden {
  public:
    PointerHidden() { mouse::hideMousePointer(); }
    ~PointerHidden() { mouse::showMousePointer(); }
    PointerHidden(const PointerHidden&) = delete;
    PointerHidden& operator=(const PointerHidden&) = delete;
};

}  // namespace screenCells

}  // namespace win10
