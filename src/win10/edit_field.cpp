// The one-line input field every dialog types through, and the titled box that asks for a file name.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "platform/platform.h"
#include "win10/win10.h"

namespace win10 {

namespace {

constexpr char fieldMark = '_';  // where the next character goes; no other cursor is shown

// A key that ends the edit with the value as typed (Esc is handled on its own).
bool acceptsEdit(std::string_view key) {
    return key == platform::keys::enter || key == platform::keys::tab || platform::keys::isExtended(key);
}

// The value at the field's start, then the mark when there is room, then blanks to the field's end.
// Only the field's own cells are written, even for a longer value handed back by Esc.
void showField(int row, int column, std::size_t maxLength, std::string_view value, bool withMark) {
    std::string cells(value.substr(0, maxLength));
    if (withMark && cells.size() < maxLength) cells += fieldMark;
    cells.resize(maxLength, ' ');
    platform::locate(row, column);
    platform::print(cells);
}

std::string waitForKey() {
    for (;;) {
        std::string key = platform::readKey();
        if (!key.empty()) return key;
    }
}

// Backspace, or one typed character; a character typed into a full field replaces its last one.
void applyEditingKey(std::string_view key, std::size_t maxLength, std::string& value) {
    if (key == platform::keys::backspace) {
        if (value.empty()) {
            platform::beep();
        } else {
            value.pop_back();
        }
        return;
    }
    if (key.size() != 1) return;
    if (value.size() >= maxLength && !value.empty()) value.pop_back();
    if (value.size() < maxLength) value += key[0];
}

}  // namespace

std::string editField(int maxLength, std::string& value) {
    const int row = platform::output.row;
    const int column = platform::output.column;
    const std::size_t length = static_cast<std::size_t>(std::max(maxLength, 1));
    const std::string startingValue = value;

    if (value.size() > length) value.resize(length);
    value.erase(value.find_last_not_of(' ') + 1);  // npos + 1 is 0: an all-blank value empties

    std::string key;
    for (;;) {
        showField(row, column, length, value, true);
        key = waitForKey();
        if (key == platform::keys::escape) {
            value = startingValue;
            break;
        }
        if (acceptsEdit(key)) break;
        applyEditingKey(key, length, value);
    }
    showField(row, column, length, value, false);
    return key;
}

void promptText(int column, int row, int maxLength, std::string_view title, int background, int foreground,
                std::string& value) {
    const int titleLength = static_cast<int>(title.size());
    const int width = titleLength > maxLength ? titleLength + 2 : maxLength + 4;
    const std::string startingValue = value;

    ScreenSaveBuffer screen = newScreenSaveBuffer();
    saveScreen(screen);
    drawWindow(column, row, width, 0, background, foreground, 1);
    platform::locate(row - 1, column - titleLength / 2);
    platform::print(title);

    platform::locate(row, column - width / 2 + 2);
    const std::string key = editField(maxLength, value);
    if (key == platform::keys::escape) value = startingValue + '\x1b';  // how callers see a cancelled prompt

    restoreScreen(screen);
}

}  // namespace win10
