// The scrolling text window: read-only lines in a framed window with a scroll bar, moved through
// with the cursor keys, the page keys and the mouse until Esc or the right button closes it.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "mouse/mouse.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "text/cp437.h"
#include "win10/win10.h"

namespace win10 {

namespace {

const std::string& keyLine() {
    static const std::string text = "[↑], [↓] Per scrollare [Esc] per uscire "_cp;
    return text;
}

// Where everything of one window lies, from its centre and size; rows and columns from 1.
struct TextWindowLayout {
    int textLeft;   // the column of the blank before each line
    int topRow;     // the first text row
    int bottomRow;  // the last text row
    int barColumn;  // the scroll bar, on the right frame line
    int barCentreRow;
    int barHeight;
    int upArrowRow;
    int downArrowRow;
    int markSpan;  // the rows over which a click on the track is weighed
    int keyLineRow;
    int keyLineColumn;
    int scrollLeft;  // the area a one-line move scrolls
    int scrollRight;
    int lineCells;  // blank, line and padding together
    int maxLineLength;
    int height;  // the window's height: a page has height + 1 text rows
};

TextWindowLayout layoutFor(int column, int row, int width, int height) {
    const int hw = width / 2;
    const int hh = height / 2;
    TextWindowLayout layout{};
    layout.textLeft = column - hw;
    layout.topRow = row - hh;
    layout.bottomRow = row + hh + 1;
    layout.barColumn = column + hw;
    layout.barCentreRow = row;
    layout.barHeight = height - 2;
    layout.upArrowRow = row - hh + 1;
    layout.downArrowRow = row + hh;
    layout.markSpan = 2 * hh + 1;
    layout.keyLineRow = row + hh + 2;
    layout.keyLineColumn = column - hw + 4;
    layout.scrollLeft = column - hw + 1;
    layout.scrollRight = column + hw - 1;
    layout.lineCells = std::max(width - 1, 0);
    layout.maxLineLength = std::max(width - 2, 0);
    layout.height = height;
    return layout;
}

// The state of one open window.
struct TextWindow {
    TextWindowLayout layout;
    int background;
    int foreground;
    std::vector<std::string>& lines;
    int lastIndex;
    int firstShown = 0;
    mouse::MouseWatch mouse;

    int lastFirstShown() const { return std::max(lastIndex - layout.height, 0); }
};

// Writes line index on the given row: a blank, the line (cut in the array to fit), blanks after it.
void showLine(TextWindow& window, int index, int row) {
    std::string& line = window.lines[static_cast<std::size_t>(index)];
    const std::size_t maxLength = static_cast<std::size_t>(window.layout.maxLineLength);
    if (line.size() > maxLength) line.resize(maxLength);
    std::string cells = " " + line;
    cells.resize(static_cast<std::size_t>(window.layout.lineCells), ' ');
    platform::locate(row, window.layout.textLeft);
    platform::print(cells);
}

void showScrollBar(const TextWindow& window) {
    const int span = window.lastIndex - window.layout.height;
    // A text of exactly one page has nothing to scroll: the thumb stays at the top.
    const int percent = span == 0 ? 0 : static_cast<int>(100LL * window.firstShown / span);
    drawScrollBar(window.layout.barColumn, window.layout.barCentreRow, window.layout.barHeight,
                  window.background, window.foreground, percent);
}

// The page from firstShown; rows below the last line are left as they are.
void showPage(TextWindow& window) {
    mouse::hideMousePointer();
    const int last = std::min(window.lastIndex, window.firstShown + window.layout.height);
    for (int index = window.firstShown; index <= last; ++index) {
        showLine(window, index, window.layout.topRow + index - window.firstShown);
    }
    showScrollBar(window);
    mouse::showMousePointer();
}

// One line moves: the scroll area shifts by a row (count 1 down, -1 up), the freed row gets its line.
void scrollByOneLine(TextWindow& window, int count, int newLineIndex, int newLineRow) {
    const TextWindowLayout& layout = window.layout;
    mouse::hideMousePointer();
    scrollArea(count, layout.scrollLeft - 1, layout.topRow - 1, layout.scrollRight - 1, layout.bottomRow - 1,
               window.background * 16 + window.foreground);
    showLine(window, newLineIndex, newLineRow);
    showScrollBar(window);
    mouse::showMousePointer();
}

void lineUp(TextWindow& window) {
    if (window.firstShown - 1 < 0) {
        window.firstShown = 0;
        return;
    }
    --window.firstShown;
    scrollByOneLine(window, 1, window.firstShown, window.layout.topRow);
}

void lineDown(TextWindow& window) {
    if (window.firstShown + 1 > window.lastIndex - window.layout.height) {
        // Never below 0: a text shorter than the window does not scroll at all.
        window.firstShown = window.lastFirstShown();
        return;
    }
    ++window.firstShown;
    scrollByOneLine(window, -1, window.firstShown + window.layout.height, window.layout.bottomRow);
}

void pageUp(TextWindow& window) {
    window.firstShown = std::max(window.firstShown - window.layout.height + 2, 0);
    showPage(window);
}

void pageDown(TextWindow& window) {
    const int next = window.firstShown + window.layout.height - 2;
    window.firstShown = window.lastIndex < window.layout.height ? 0 : std::min(next, window.lastFirstShown());
    showPage(window);
}

// A click on the scroll bar's column: the arrows move a line, the track a page towards the click.
std::string keyForBarClick(const TextWindow& window, int clickRow, const std::string& keyRead) {
    const TextWindowLayout& layout = window.layout;
    if (clickRow == layout.upArrowRow) return std::string(platform::keys::up);
    if (clickRow == layout.downArrowRow) return std::string(platform::keys::down);
    // With a single line the mark is undefined; a page down keeps the click harmless.
    if (window.lastIndex == 0) return std::string(platform::keys::pageDown);
    const double mark =
        layout.topRow + static_cast<double>(layout.markSpan) * window.firstShown / window.lastIndex;
    if (clickRow < mark) return std::string(platform::keys::pageUp);
    if (clickRow > mark) return std::string(platform::keys::pageDown);
    return keyRead;
}

// The key of one round: the keyboard's, replaced by what the mouse did at this poll.
std::string pollInput(TextWindow& window) {
    std::string key = platform::readKey();
    if (window.mouse.poll()) {
        key = window.mouse.column == window.layout.barColumn ? keyForBarClick(window, window.mouse.row, key)
                                                             : std::string();
    }
    if (window.mouse.rightDown) key = std::string(platform::keys::escape);
    return key;
}

}  // namespace

void showTextWindow(int column, int row, int width, int height, int background, int foreground,
                    std::vector<std::string>& lines, int lastIndex) {
    ScreenSaveBuffer screen = newScreenSaveBuffer();
    saveScreen(screen);
    drawWindow(column, row, width, height, background, foreground, 1);
    platform::setColours(foreground, background);

    TextWindow window{layoutFor(column, row, width, height),
                      background,
                      foreground,
                      lines,
                      std::min(lastIndex, static_cast<int>(lines.size()) - 1),
                      0,
                      mouse::MouseWatch{}};
    platform::locate(window.layout.keyLineRow, window.layout.keyLineColumn);
    platform::print(keyLine());
    showPage(window);

    for (;;) {
        const std::string key = pollInput(window);
        if (key.empty()) continue;
        if (key == platform::keys::escape) break;
        if (key == platform::keys::up)
            lineUp(window);
        else if (key == platform::keys::down)
            lineDown(window);
        else if (key == platform::keys::pageUp)
            pageUp(window);
        else if (key == platform::keys::pageDown)
            pageDown(window);
    }
    restoreScreen(screen);
}

}  // namespace win10
