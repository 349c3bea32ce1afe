// The framed window: a blanked interior in a double-line frame, and the shadow that darkens the
// cells below and to the right of the frame.
#include <algorithm>
#include <array>
#include <string>

#include "text/cp437.h"
#include "text/repeated.h"
#include "win10/screen_cells.h"
#include "win10/win10.h"

namespace win10 {

namespace {

// The colour each colour becomes in a shadow. Green and red turn light grey, not a darker shade.
constexpr std::array<int, 16> shadowColour = {0, 0, 7, 1, 7, 1, 4, 0, 0, 1, 2, 3, 4, 5, 6, 7};

constexpr std::uint8_t shadowed(std::uint8_t attribute) {
    const int foreground = shadowColour[attribute % 16];
    const int background = shadowColour[(attribute / 16) % 8];  // the blink bit is dropped
    return static_cast<std::uint8_t>(foreground + 16 * background);
}
static_assert(shadowed(31) == 7 && shadowed(78) == 118);

void darken(int row, int column) {
    if (!screenCells::onScreen(row, column)) return;
    const platform::Cell cell = screenCells::cellAt(row, column);
    screenCells::setAttribute(row, column, shadowed(platform::cellAttribute(cell)));
}

// The row just below the frame from its second column to its last, and the column just right of
// the frame from its second row to the row below it; the corner cell belongs to the column alone,
// so that no cell is darkened twice.
void paintShadow(int left, int top, int right, int bottom) {
    const int shadowRow = bottom + 2;
    for (int column = left; column <= right; ++column) darken(shadowRow, column);
    for (int row = top; row <= shadowRow; ++row) darken(row, right + 1);
}

}  // namespace

void drawWindow(int centreColumn, int centreRow, int width, int height, int background, int foreground,
                int shadow) {
    static const std::string topLeft = "╔"_cp, horizontal = "═"_cp, topRight = "╗"_cp, vertical = "║"_cp,
                             bottomLeft = "╚"_cp, bottomRight = "╝"_cp;
    screenCells::PointerHidden hidden;
    const int left = centreColumn - width / 2;
    const int top = centreRow - height / 2;
    const int right = left + width;  // the right frame column
    const int bottom = top + height;
    platform::setColours(foreground, background);

    using screenCells::printClipped;
    printClipped(top - 1, left - 1, topLeft + repeated(horizontal, width) + topRight);
    const std::string interiorRow =
        vertical + std::string(static_cast<std::size_t>(std::max(width, 0)), ' ') + vertical;
    for (int row = top; row <= bottom; ++row) printClipped(row, left - 1, interiorRow);
    printClipped(bottom + 1, left - 1, bottomLeft + repeated(horizontal, width) + bottomRight);

    if (shadow != 0) paintShadow(left, top, right, bottom);
}

}  // namespace win10
