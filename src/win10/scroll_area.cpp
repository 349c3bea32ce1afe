// Scrolling a rectangle of the screen up or down, the freed rows blanked in a given attribute.
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "win10/screen_cells.h"
#include "win10/win10.h"

namespace win10 {

namespace {

// Copies row `from` onto row `to` (both from 0) between the columns left..right.
void copyRow(int from, int to, int left, int right) {
    auto& memory = platform::videoMemory;
    const auto source = memory.begin() + std::ptrdiff_t{from} * platform::screenColumns;
    std::copy(source + left, source + right + 1,
              memory.begin() + std::ptrdiff_t{to} * platform::screenColumns + left);
}

void blankRow(int row, int left, int right, int attribute) {
    const auto start = platform::videoMemory.begin() + std::ptrdiff_t{row} * platform::screenColumns;
    std::fill(start + left, start + right + 1, platform::makeCell(' ', static_cast<std::uint8_t>(attribute)));
}

}  // namespace

// Rows and columns from 0, corners inclusive; the part of the rectangle off the screen is left out.
void scrollArea(int count, int left, int top, int right, int bottom, int attribute) {
    screenCells::PointerHidden hidden;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, platform::screenColumns - 1);
    bottom = std::min(bottom, platform::screenRows - 1);
    if (left > right || top > bottom) return;

    const int height = bottom - top + 1;
    const int distance = std::abs(count);
    if (count == 0 || distance >= height) {
        for (int row = top; row <= bottom; ++row) blankRow(row, left, right, attribute);
        return;
    }
    if (count < 0) {  // up: the top rows go, the bottom rows are freed
        for (int row = top; row <= bottom - distance; ++row) copyRow(row + distance, row, left, right);
        for (int row = bottom - distance + 1; row <= bottom; ++row) blankRow(row, left, right, attribute);
    } else {  // down: the bottom rows go, the top rows are freed
        for (int row = bottom; row >= top + distance; --row) copyRow(row - distance, row, left, right);
        for (int row = top; row < top + distance; ++row) blankRow(row, left, right, attribute);
    }
}

}  // namespace win10
