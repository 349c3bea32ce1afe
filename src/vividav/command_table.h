// The eleven commands of the main screen in one table: where each menu item stands, the pieces it is
// written in (the hot piece in yellow), its Alt key and the routine that runs it. The menu bar, the
// menu and the hot-key dispatch all read this table.
#pragma once

#include <array>
#include <string_view>

#include "vividav/list_lines.h"

namespace vividav {

struct MainCommand {
    int rowIndex;     // 0..2, screen rows 21..23
    int columnIndex;  // 0..3, zones of 14 columns from columns 1, 15, 29 and 43
    std::string_view before;
    std::string_view hot;
    std::string_view after;
    char altLetter;
    void (*run)();
    // The command paints a highlight bar of its own; there is one highlight state for the whole
    // program, so the bar of the window or menu that runs it must go first.
    bool usesHighlight = false;
};

extern const std::array<MainCommand, 11> mainCommands;

constexpr int menuFirstRow = matchdayPaneBottom + 2;  // below the frame's bottom border
constexpr int menuZoneWidth = 14;

// The last column index of a menu row: the middle row has three items, the others four.
constexpr int lastMenuColumn(int rowIndex) {
    return rowIndex == 1 ? 2 : 3;
}

// The command whose Alt key this is; nullptr for every other key.
const MainCommand* commandForKey(std::string_view key);
// The command of the menu item at a row and column index; nullptr where the grid has none.
const MainCommand* commandAt(int rowIndex, int columnIndex);

}  // namespace vividav
