// The eleven items of the menu bar: where each stands, the pieces it is written in (the hot piece
// in yellow) and the command it runs.
#pragma once

#include <array>
#include <string_view>

#include "vividav/commands.h"

struct MenuItem {
    int rowIndex;     // 0..2, screen rows 21..23
    int columnIndex;  // 0..3, zones of 14 columns from columns 1, 15, 29 and 43
    std::string_view before;
    std::string_view hot;
    std::string_view after;
    Command command;
};

constexpr int menuFirstRow = 21;
constexpr int menuZoneWidth = 14;

constexpr std::array<MenuItem, 11> menuItems{{
    {0, 0, "G", "o", "al ", Command::goal},
    {0, 1, "", " G", "iornata ", Command::matchday},
    {0, 2, "", " F", "ormazione ", Command::lineup},
    {0, 3, "", " V", "is. medie", Command::averages},
    {1, 0, "G", "i", "ocatore ", Command::player},
    {1, 1, " S", "q", "uadra ", Command::team},
    {1, 2, " S", "t", "atistiche ", Command::statistics},
    {2, 0, "", "C", "arica ", Command::load},
    {2, 1, "", " S", "alva ", Command::save},
    {2, 2, "", " E", "sci ", Command::exit},
    {2, 3, " S", "h", "ell", Command::shell},
}};

// The last column index of a menu row: the middle row has three items, the others four.
constexpr int lastMenuColumn(int rowIndex) {
    return rowIndex == 1 ? 2 : 3;
}
