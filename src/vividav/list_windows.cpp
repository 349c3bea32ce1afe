// The matchday window and the squad window: one algorithm over the geometry of either pane.
#include "vividav/list_windows.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "vividav/command_table.h"
#include "vividav/commands.h"
#include "vividav/list_lines.h"
#include "vividav/main_menu.h"
#include "vividav/main_screen.h"
#include "vividav/main_screen_colours.h"
#include "vividav/main_screen_texts.h"
#include "vividav/pointer_watch.h"
#include "vividav/reports/reports.h"
#include "win10/win10.h"

namespace vividav {

namespace {

constexpr int markerColumn = 2;
constexpr char markerGlyph = 16;  // right-pointing triangle
constexpr int barLeft = 2;        // toggleHighlight counts from 0: screen columns 3..78
constexpr int barWidth = 76;
constexpr int scrollBarColumn = 80;

// What differs between the two windows.
struct Pane {
    std::int16_t windowNumber;  // the value of activeWindow while it runs
    int firstRow;
    int lines;
    std::int32_t& current;
    std::int32_t& top;
    int (*count)();
    void (*drawList)(int first);
    void (*drawLine)(int index);
    void (*drawScrollBar)(int percent);
    void (*printList)();
    int (*drawings)();  // how many times the list was drawn whole
    // The pointer moved onto rows leaveFrom..leaveTo ends the window; onto the menu bar's rows, it
    // opens the menu when pointerOpensMenu.
    int leaveFrom;
    int leaveTo;
    bool pointerOpensMenu;
};

int matchdayTotal() {
    return matchdayCount;
}

// clang-format off
// One row a pane: the squad pane's window 1, the matchday pane's window 2.
const Pane panes[] = {
    // window, first row, lines, current, top, count;
    // its list, one line, scroll bar, printed list;
    // drawings, the rows that end it, whether the menu rows open the menu
    {1, squadPaneTop, squadPaneLines, league.currentPlayer, league.squadTop, squadSize,
        drawSquadList, drawSquadLine, drawSquadScrollBar, reports::printSquadList,
        squadPaneDrawings, matchdayPaneTop, platform::screenRows, false},
    {2, matchdayPaneTop, matchdayPaneLines, league.currentMatchday, league.matchdayTop, matchdayTotal,
        drawMatchdayList, drawMatchdayLine, drawMatchdayScrollBar, reports::printMatchdayList,
        matchdayPaneDrawings, 1, squadPaneBottom, true},
};
// clang-format on
const Pane& squadPane = panes[0];
const Pane& matchdayPane = panes[1];

// A running window: its pane and the index whose line carries the selection bar (0 = none), and the
// pane's drawing the bar was painted on.
class ListWindow {
  public:
    explicit ListWindow(const Pane& pane) : pane_(pane) {}
    void run();

  private:
    int rowOf(int index) const { return index - pane_.top + pane_.firstRow; }
    int lastRow() const { return pane_.firstRow + pane_.lines - 1; }
    int lastTop() const { return std::max(1, pane_.count() - pane_.lines + 1); }

    void start();
    void select(int index);  // kept within 1..count
    void paintBarAndThumb();
    void removeBar();
    void giveBackBarDrawnOver();
    void redrawRow(int row);
    void runHotKey(const MainCommand& command);
    void writeMarker(char glyph) const;
    bool handleEvent(const LoopEvent& event);  // true when the window is to end
    void handleClick(const PointerEvent& click, std::string& key);
    bool handleKey(const std::string& key);
    void pageUp();
    void pageDown();
    void openMenu();
    void keepInView();
    void scrollOneLine(int direction);

    const Pane& pane_;
    int barLine_ = 0;
    int barRow_ = 0;  // the screen row the bar was painted on
    int barDrawing_ = 0;
};

void ListWindow::run() {
    if (pane_.count() == 0) return;
    start();
    PointerWatch watch;
    for (;;) {
        paintBarAndThumb();
        const LoopEvent event = waitForEvent(watch);
        if (programEnding()) return;
        const bool leaving = handleEvent(event);
        if (programEnded) return;
        if (pane_.count() == 0) {  // a load emptied the squad under the window
            removeBar();
            return;
        }
        keepInView();
        if (leaving) break;
    }
    removeBar();
    writeMarker(markerGlyph);
}

void ListWindow::start() {
    league.activeWindow = pane_.windowNumber;
    if (pane_.top == 0) pane_.top = 1;
    if (pane_.current == 0) pane_.current = 1;
    // A load from the other window may have left the selection out of the pane: show it there.
    select(pane_.current);
    if (pane_.current < pane_.top) pane_.top = pane_.current;
    if (pane_.current > pane_.top + pane_.lines - 1) {
        pane_.top = static_cast<std::int32_t>(pane_.current - pane_.lines + 1);
    }
    writeMarker(' ');
    pane_.drawList(pane_.top);
    barLine_ = 0;
}

void ListWindow::select(int index) {
    pane_.current = static_cast<std::int32_t>(std::clamp(index, 1, pane_.count()));
}

void ListWindow::paintBarAndThumb() {
    if (pane_.current != barLine_) {
        removeBar();
        barRow_ = rowOf(pane_.current);
        win10::toggleHighlight(barLeft, barRow_ - 1, barWidth);
        barLine_ = pane_.current;
        barDrawing_ = pane_.drawings();
    }
    pane_.drawScrollBar(static_cast<int>(roundHalfEven(pane_.current * 100.0 / pane_.count())));
}

void ListWindow::removeBar() {
    if (barLine_ == 0) return;
    win10::toggleHighlight(barLeft, barRow_ - 1, barWidth);
    barLine_ = 0;
}

// A command that drew the list again (Alt+V in the squad window, a load) wrote over the bar, but a
// squad line leaves the bar's end cells alone (columns 3, 77 and 78): the bar is taken off as ever,
// which gives every cell its saved attribute back, and the row drawn again in its own colours.
void ListWindow::giveBackBarDrawnOver() {
    if (barLine_ == 0 || pane_.drawings() == barDrawing_) return;
    removeBar();
    redrawRow(barRow_);
}

// The line the row now shows, or a blank row below the last one.
void ListWindow::redrawRow(int row) {
    const int index = pane_.top + row - pane_.firstRow;
    if (index <= pane_.count()) {
        platform::locate(row, 1);
        pane_.drawLine(index);
        return;
    }
    win10::scrollArea(0, paneLeftColumn - 1, row - 1, paneRightColumn - 1, row - 1,
                      mainScreenColour::attributeOf(mainScreenColour::text));
}

// The bar stays behind the command, so that its window shows which matchday or player it is about;
// only a command with a bar of its own (Alt+G) finds the screen without it.
void ListWindow::runHotKey(const MainCommand& command) {
    if (command.usesHighlight) removeBar();
    command.run();
    if (programEnded && barLine_ != 0) {  // the exit cleared the screen, bar and all
        win10::forgetHighlight();
        barLine_ = 0;
    }
    giveBackBarDrawnOver();
}

void ListWindow::writeMarker(char glyph) const {
    platform::locate(rowOf(pane_.current), markerColumn);
    platform::setColours(mainScreenColour::text.foreground, mainScreenColour::text.background);
    platform::print(std::string(1, glyph));
}

bool ListWindow::handleEvent(const LoopEvent& event) {
    std::string key = event.key;
    if (event.pointer.clicked) handleClick(event.pointer, key);
    if (!key.empty() && handleKey(key)) return true;
    if (programEnded) return false;
    if (event.pointer.moved) {
        if (pane_.pointerOpensMenu && event.pointer.row >= menuFirstRow) {
            openMenu();
            return false;
        }
        return event.pointer.row >= pane_.leaveFrom && event.pointer.row <= pane_.leaveTo;
    }
    return false;
}

// The scroll bar's arrows act as Up and Down, its track as the page keys; elsewhere a click selects.
void ListWindow::handleClick(const PointerEvent& click, std::string& key) {
    if (click.column == scrollBarColumn && click.row >= pane_.firstRow && click.row <= lastRow()) {
        if (click.row == pane_.firstRow) {
            key = platform::keys::up;
        } else if (click.row == lastRow()) {
            key = platform::keys::down;
        } else {
            const double thumbRow = pane_.current * 10.0 / pane_.count() + pane_.firstRow;
            if (click.row < thumbRow) key = platform::keys::pageUp;
            if (click.row > thumbRow) key = platform::keys::pageDown;
        }
        return;
    }
    if (click.row <= matchdayPaneBottom) {  // a click below the lists selects nothing
        select(pane_.top + click.row - pane_.firstRow);
    }
}

bool ListWindow::handleKey(const std::string& key) {
    if (key == platform::keys::up) {
        select(pane_.current - 1);
    } else if (key == platform::keys::down) {
        select(pane_.current + 1);
    } else if (key == platform::keys::pageUp) {
        pageUp();
    } else if (key == platform::keys::pageDown) {
        pageDown();
    } else if (key == platform::keys::escape || key == platform::keys::enter) {
        openMenu();
    } else if (key == platform::keys::f6 || key == platform::keys::tab) {
        return true;
    } else if (key == platform::keys::f1) {
        win10::showDialogHelp(mainScreenText::listsHelpTopic);
    } else if (key == platform::keys::f12) {
        pane_.printList();
    } else if (const MainCommand* command = commandForKey(key)) {
        runHotKey(*command);
    }
    return false;
}

void ListWindow::pageUp() {
    removeBar();
    pane_.top = static_cast<std::int32_t>(std::max(1, pane_.top - pane_.lines));
    pane_.drawList(pane_.top);
    pane_.current = pane_.top;
}

void ListWindow::pageDown() {
    removeBar();
    pane_.top = static_cast<std::int32_t>(std::min(pane_.top + pane_.lines, lastTop()));
    pane_.drawList(pane_.top);
    pane_.current = pane_.top;
}

// The marker stands where it was written: a command run from the menu may move the selection.
void ListWindow::openMenu() {
    removeBar();
    writeMarker(markerGlyph);
    const int markerRow = rowOf(pane_.current);
    runMenu();
    if (programEnded) return;
    platform::locate(markerRow, markerColumn);
    platform::setColours(mainScreenColour::text.foreground, mainScreenColour::text.background);
    platform::print(" ");
}

// One line scrolled at a time, until the selection is in the pane again.
void ListWindow::keepInView() {
    select(pane_.current);
    while (pane_.current < pane_.top) scrollOneLine(-1);
    while (pane_.current > pane_.top + pane_.lines - 1) scrollOneLine(+1);
}

void ListWindow::scrollOneLine(int direction) {
    removeBar();
    pane_.top = static_cast<std::int32_t>(pane_.top + direction);
    const int left = paneLeftColumn - 1, right = paneRightColumn - 1, top = pane_.firstRow - 1;
    const int bottom = lastRow() - 1;
    win10::scrollArea(-direction, left, top, right, bottom,
                      mainScreenColour::attributeOf(mainScreenColour::text));
    const bool down = direction > 0;
    platform::locate(down ? lastRow() : pane_.firstRow, 1);
    pane_.drawLine(down ? pane_.top + pane_.lines - 1 : pane_.top);
}

}  // namespace

void runMatchdayWindow() {
    ListWindow(matchdayPane).run();
}

void runSquadWindow() {
    ListWindow(squadPane).run();
}

}  // namespace vividav
