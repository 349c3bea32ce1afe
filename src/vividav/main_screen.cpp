// Drawing the fixed parts of the main screen.
#include "vividav/main_screen.h"

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "text/cp437.h"
#include "vividav/command_table.h"
#include "vividav/list_lines.h"
#include "vividav/main_screen_colours.h"
#include "vividav/main_screen_texts.h"
#include "win10/win10.h"

namespace vividav {

namespace {

constexpr int creditsColumn = 63;
constexpr int statusRow = 25;

void drawDivider() {
    win10::setColours(mainScreenColour::frame);
    platform::locate(dividerRow, 1);
    std::string line = "╠"_cp;
    for (int i = 0; i < 78; ++i) line += "═"_cp;
    line += "╣"_cp;
    platform::print(line);
}

void drawTitles() {
    win10::setColours(mainScreenColour::frame);
    win10::printCentred(1, mainScreenText::squadTitle);
    win10::printCentred(dividerRow, mainScreenText::matchdayTitle);
}

// A hot piece that begins with a blank shows only its letter in yellow.
void drawHotPiece(std::string_view hot) {
    if (!hot.empty() && hot.front() == ' ') {
        win10::setColours(mainScreenColour::text);
        platform::print(" ");
        hot.remove_prefix(1);
    }
    win10::setColours(mainScreenColour::hotLetter);
    platform::print(hot);
}

void drawMenuItem(const MainCommand& item) {
    const int zoneStart = 1 + menuZoneWidth * item.columnIndex;
    platform::locate(menuFirstRow + item.rowIndex, item.columnIndex == 0 ? 2 : zoneStart);
    win10::setColours(mainScreenColour::text);
    platform::print(item.before);
    drawHotPiece(item.hot);
    win10::setColours(mainScreenColour::text);
    platform::print(item.after);
}

void drawCredits() {
    win10::setColours(mainScreenColour::frame);
    const std::string_view lines[] = {mainScreenText::creditsCopyright, mainScreenText::creditsMakers,
                                      mainScreenText::creditsVersion};
    for (int i = 0; i < 3; ++i) {
        platform::locate(menuFirstRow + i, creditsColumn);
        platform::print(lines[i]);
    }
}

void drawStatusLine() {
    win10::setColours(mainScreenColour::statusLine);
    platform::locate(statusRow, 1);
    platform::print(std::string(80, ' '));
    platform::locate(statusRow, 1);
    platform::print(mainScreenText::statusLine);
}

// Beside a pane in column 80, over the pane's rows: a bar of height h covers h + 1 rows from its
// centre row less h / 2.
void drawPaneScrollBar(int top, int lines, int percent) {
    const int height = lines - 1;
    win10::drawScrollBar(80, top + height / 2, height, mainScreenColour::frame.background,
                         mainScreenColour::frame.foreground, percent);
}

}  // namespace

void drawMainScreen() {
    win10::setColours(mainScreenColour::text);
    platform::clearScreen();
    win10::drawWindow(41, 10, 78, 17, mainScreenColour::frame.background, mainScreenColour::frame.foreground,
                      0);
    drawDivider();
    drawTitles();
    drawAverageModeLabel();
    drawSquadScrollBar(0);
    drawMatchdayScrollBar(0);
    drawMenuBar();
    drawCredits();
    drawStatusLine();
    win10::setColours(mainScreenColour::text);
}

void drawMenuBar() {
    for (const MainCommand& item : mainCommands) drawMenuItem(item);
}

void drawMatchdayScrollBar(int percent) {
    drawPaneScrollBar(matchdayPaneTop, matchdayPaneLines, percent);
}

void drawSquadScrollBar(int percent) {
    drawPaneScrollBar(squadPaneTop, squadPaneLines, percent);
}

}  // namespace vividav
