// Text centred on the screen and the vertical scroll bar.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "win10/screen_cells.h"
#include "win10/win10.h"

namespace win10 {

namespace {

constexpr char upArrow = 24, downArrow = 25;
constexpr char track = static_cast<char>(177);  // ▒
constexpr char thumb = static_cast<char>(219);  // █

// Rounds to the nearest whole number, halves to the even neighbour (the default rounding mode).
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void printCentred(int row, std::string_view text) {
    const int width = platform::screenColumns;
    if (static_cast<int>(text.size()) > width) {
        const int firstPosition = std::max(static_cast<int>(text.size()) / 2 - 40, 1);  // counted from 1
        text = text.substr(static_cast<std::size_t>(firstPosition - 1), static_cast<std::size_t>(width));
    }
    const int column = roundHalfEven(41 - static_cast<double>(text.size()) / 2);
    if (row < 1 || row > platform::screenRows) return;
    platform::locate(row, column);
    platform::print(text);
}

void drawScrollBar(int column, int centreRow, int height, int background, int foreground, int percent) {
    screenCells::PointerHidden hidden;
    platform::setColours(foreground, background);
    const int top = centreRow - height / 2;
    const int bottom = top + height;
    using screenCells::printClipped;
    printClipped(top, column, std::string(1, upArrow));
    for (int row = top + 1; row < bottom; ++row) printClipped(row, column, std::string(1, track));
    printClipped(bottom, column, std::string(1, downArrow));
    if (percent <= 100)
        printClipped(roundHalfEven(top + 1 + percent * (height - 2) / 100.0), column, std::string(1, thumb));
}

}  // namespace win10
