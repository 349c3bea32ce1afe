// The row of key names a window or dialog shows on its frame or under its contents: each key name
// in yellow, the words after it in the window's colours.
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "win10/colours.h"

namespace win10 {

struct KeyLegendItem {
    std::string_view key;   // "[CR]", "[ESC]", "[F12]"...
    std::string_view text;  // what the key does, with the blanks that space the row
};

// Writes the items from (row, column) on; the current colours are the window's afterwards.
template <typename Items>
void printKeyLegend(int row, int column, const Items& items, ColourRole windowColours) {
    platform::locate(row, column);
    for (const KeyLegendItem& item : items) {
        setColours(ColourRole{role::hotLetter, windowColours.background});
        platform::print(item.key);
        setColours(windowColours);
        platform::print(item.text);
    }
}

}  // namespace win10
