// Drawing the fixed parts of the main screen.
#include "vividav/main_screen.h"

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "text/cp437.h"
#include "vividav/main_lists.h"
#include "vividav/main_texts.h"
#include "vividav/menu_items.h"
#include "win10/win10.h"

namespace {

constexpr int dividerRow = 11;
constexpr int creditsColumn = 63;
constexpr int statusRow = 25;

void drawDivider() {
    setColours(mainColour::frame);
    platform::locate(dividerRow, 1);
    std::string line = "╠"_cp;
    for (int i = 0; i < 78; ++i) line += "═"_cp;
    line += "╣"_cp;
    platform::print(line);
}

void drawTitles() {
    setColours(mainColour::frame);
    printCentred(1, mainText::squadTitle);
    printCentred(dividerRow, mainText::matchdayTitle);
}

// A hot piece that begins with a blank shows only its letter in yellow.
void drawHotPiece(std::string_view hot) {
    if (!hot.empty() && hot.front() == ' ') {
        setColours(mainColour::text);
        platform::print(" ");
        hot.remove_prefix(1);
    }
    setColours(mainColour::hotLetter);
    platform::print(hot);
}

void drawMenuItem(const MenuItem& item) {
    const int zoneStart = 1 + menuZoneWidth * item.columnIndex;
    platform::locate(menuFirstRow + item.rowIndex, item.columnIndex == 0 ? 2 : zoneStart);
    setColours(mainColour::text);
    platform::print(item.before);
    drawHotPiece(item.hot);
    setColours(mainColour::text);
    platform::print(item.after);
}

void drawCredits() {
    setColours(mainColour::frame);
    const std::string_view lines[] = {mainText::creditsCopyright, mainText::creditsMakers,
                                      mainText::creditsVersion};
    for (int i = 0; i < 3; ++i) {
        platform::locate(menuFirstRow + i, creditsColumn);
        platform::print(lines[i]);
    }
}

void drawStatusLine() {
    setColours(mainColour::statusLine);
    platform::locate(statusRow, 1);
    platform::print(std::string(80, ' '));
    platform::locate(statusRow, 1);
    platform::print(mainText::statusLine);
}

}  // namespace

void drawMainScreen() {
    setColours(mainColour::text);
    platform::clearScreen();
    drawWindow(41, 10, 78, 17, mainColour::frame.background, mainColour::frame.foreground, 0);
    drawDivider();
    drawTitles();
    drawAverageModeLabel();
    drawSquadScrollBar(0);
    drawMatchdayScrollBar(0);
    drawMenuBar();
    drawCredits();
    drawStatusLine();
    setColours(mainColour::text);
}

void drawMenuBar() {
    for (const MenuItem& item : menuItems) drawMenuItem(item);
}

void drawMatchdayScrollBar(int percent) {
    drawScrollBar(80, 15, 7, mainColour::frame.background, mainColour::frame.foreground, percent);
}

void drawSquadScrollBar(int percent) {
    drawScrollBar(80, 6, 8, mainColour::frame.background, mainColour::frame.foreground, percent);
}

void clearListPanes() {
    const int blank = attributeOf(mainColour::text);
    scrollArea(20, 1, squadPaneTop - 1, 78, squadPaneTop + squadPaneLines - 2, blank);
    scrollArea(20, 1, matchdayPaneTop - 1, 78, matchdayPaneTop + matchdayPaneLines - 2, blank);
}
