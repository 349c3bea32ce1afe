// The goal-scorer ranking window: the squad ordered by goals scored, highest first, in a scrolling
// list of 13 rows, each goalkeeper's goals conceded beside his goals. F12 prints the same ranking.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/scoring/goals.h"
#include "league/scoring/ranking.h"
#include "mouse/mouse.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "text/text_case.h"
#include "vividav/reports/reports.h"
#include "vividav/stats/goal_ranking_layout.h"
#include "vividav/stats/stats.h"
#include "win10/colours.h"
#include "win10/win10.h"

namespace vividav::stats {

namespace {

namespace text = goalRankingText;

constexpr int centreColumn = 40;
constexpr int centreRow = 12;
constexpr int listRows = 13;
constexpr int firstListRow = 6;
constexpr int lastListRow = firstListRow + listRows - 1;  // 18
constexpr int rowStartColumn = 14;
constexpr int rowEndColumn = 66;  // the right edge of the area a one-row move scrolls
constexpr int barColumn = 68;     // on the inner frame's right border
constexpr int pageStep = 12;

// Clicks on the legend's row: the left half closes the window, the right half prints.
constexpr int legendRow = text::legendRow;
constexpr int closeZoneFirst = 11, closeZoneLast = 39;
constexpr int printZoneFirst = 41, printZoneLast = 69;

constexpr win10::ColourRole windowColours = win10::role::dialog;  // white on cyan
constexpr win10::ColourRole listColours{win10::colour::yellow, win10::colour::cyan};
constexpr win10::ColourRole goalkeeperFigures{win10::colour::black, win10::colour::cyan};
constexpr int scrolledRowAttribute =
    win10::colour::attribute(win10::colour::white, win10::colour::cyan);  // 63

const std::string loneNul(1, '\0');  // ends the wait without any action

// The state of one open window.
struct GoalRanking {
    std::vector<int> order;  // positions 1..players hold squad indexes, highest goals first
    int players = 0;
    int top = 0;  // positions scrolled off above the list
    int previousTop = 0;
    mouse::MouseWatch mouse;

    int lastTop() const { return std::max(players - listRows, 0); }
};

void drawWindows() {
    win10::drawWindow(centreColumn, centreRow, 60, 16, windowColours.background, windowColours.foreground, 1);
    win10::drawWindow(centreColumn, centreRow, 56, 12, windowColours.background, windowColours.foreground, 0);
    win10::printCentred(3, text::title);
}

// The message stays on row 12 while the squad is ranked, in the colours the legend left.
void rankSquad(GoalRanking& ranking) {
    win10::printCentred(centreRow, text::waitMessage);
    ranking.order = rankPlayers(RankCriterion::byGoals);
    ranking.players = static_cast<int>(ranking.order.size()) - 1;
    win10::printCentred(centreRow, std::string(text::waitMessageLength, ' '));
}

void drawHeadings() {
    win10::setColours(windowColours);
    for (const text::Heading& heading : text::headings) {
        platform::locate(text::headingRow, heading.column);
        platform::print(heading.text);
    }
}

bool isGoalkeeper(const PlayerRecord& player) {
    return textcase::upperAscii(player.role) == 'P';
}

// One ranking position on its row, written over what the row held. What is left of the row up to
// the scrolled area's edge is blanked too, so that a longer row drawn there before (three-digit
// figures) leaves no stray digits behind.
void drawPosition(const GoalRanking& ranking, int position, int row) {
    const int index = ranking.order[static_cast<std::size_t>(position)];
    const PlayerRecord& player = league.squad[static_cast<std::size_t>(index)];
    win10::setColours(listColours);
    platform::locate(row, rowStartColumn);
    platform::print(fieldText(player.number) + "   " + fieldText(player.name) + std::string(9, ' ') +
                    player.role + std::string(7, ' '));
    if (isGoalkeeper(player)) {
        win10::setColours(goalkeeperFigures);
        platform::print(formatFree(goalsConceded(index)) + "  ");
    } else {
        platform::print("     ");
    }
    platform::print(formatFree(goalsScored(index)));
    win10::setColours(listColours);
    const int written = platform::output.column - rowStartColumn;
    const int rowCells = rowEndColumn - rowStartColumn + 1;
    if (platform::output.row == row && written < rowCells)
        platform::print(std::string(static_cast<std::size_t>(rowCells - written), ' '));
}

// The positions from top + 1 on, at most 13; rows below the last player stay as they are.
void drawList(const GoalRanking& ranking) {
    mouse::hideMousePointer();
    for (int position = ranking.top + 1; position <= ranking.players && position - ranking.top <= listRows;
         ++position) {
        drawPosition(ranking, position, firstListRow + position - ranking.top - 1);
    }
    win10::setColours(listColours);
    mouse::showMousePointer();
}

// A list that cannot scroll (13 players or fewer) has its thumb at the top.
void drawBar(const GoalRanking& ranking) {
    const int span = ranking.players - listRows;
    const int percent = span > 0 ? static_cast<int>(std::nearbyint(100.0 * ranking.top / span)) : 0;
    win10::drawScrollBar(barColumn, centreRow, 12, windowColours.background, windowColours.foreground,
                         percent);
}

// The row of the track that stands for the list's place; a click above it pages up, below it down.
double trackMark(const GoalRanking& ranking) {
    const int span = ranking.players - listRows;
    if (span <= 0) return firstListRow;
    return static_cast<double>(ranking.top) / span * listRows + firstListRow;
}

// The key a click stands for; "" when it leaves the key as it was (the track's own mark).
std::string keyForClick(const GoalRanking& ranking, int row, int column) {
    if (column == barColumn && row >= firstListRow && row <= lastListRow) {
        if (row == firstListRow) return std::string(platform::keys::up);
        if (row == lastListRow) return std::string(platform::keys::down);
        const double mark = trackMark(ranking);
        if (row < mark) return std::string(platform::keys::pageUp);
        if (row > mark) return std::string(platform::keys::pageDown);
        return {};
    }
    if (row == legendRow && column >= closeZoneFirst && column <= closeZoneLast)
        return std::string(platform::keys::enter);
    if (row == legendRow && column >= printZoneFirst && column <= printZoneLast)
        return std::string(platform::keys::f12);
    return loneNul;
}

// One poll. The mouse is read first, and the keyboard only when the mouse did nothing, so that a
// key pressed while the pointer moves waits for the next poll instead of being lost.
std::string pollOnce(GoalRanking& ranking) {
    mouse::MouseWatch& mouse = ranking.mouse;
    const int rowBefore = mouse.row;
    const int columnBefore = mouse.column;
    const bool click = mouse.poll();
    std::string key;
    if (mouse.row != rowBefore || mouse.column != columnBefore) key = loneNul;
    if (click) {
        std::string clicked = keyForClick(ranking, mouse.row, mouse.column);
        if (!clicked.empty()) key = clicked;
    }
    if (!key.empty()) return key;
    return platform::readKey();
}

std::string waitForKey(GoalRanking& ranking) {
    for (;;) {
        std::string key = pollOnce(ranking);
        if (!key.empty()) return key;
    }
}

void clampToLastTop(GoalRanking& ranking) {
    ranking.top = std::min(ranking.top, ranking.lastTop());
}

// The list moved by one row: the area shifts and the one position that came into view is drawn.
void scrollOneRow(GoalRanking& ranking) {
    const bool movedDown = ranking.top > ranking.previousTop;
    win10::scrollArea(ranking.previousTop - ranking.top, rowStartColumn - 2, firstListRow - 1,
                      rowEndColumn - 1, lastListRow - 1, scrolledRowAttribute);
    mouse::hideMousePointer();
    if (movedDown)
        drawPosition(ranking, ranking.top + listRows, lastListRow);
    else
        drawPosition(ranking, ranking.top + 1, firstListRow);
    win10::setColours(listColours);
    mouse::showMousePointer();
}

// Handles one key; false when it closes the window.
bool handleKey(GoalRanking& ranking, const std::string& key) {
    ranking.previousTop = ranking.top;
    if (key == platform::keys::down) {
        ++ranking.top;
        clampToLastTop(ranking);
    } else if (key == platform::keys::up) {
        ranking.top = std::max(ranking.top - 1, 0);
    } else if (key == platform::keys::pageDown || key == platform::keys::pageUp) {
        ranking.top =
            key == platform::keys::pageDown ? ranking.top + pageStep : std::max(ranking.top - pageStep, 0);
        clampToLastTop(ranking);
        drawList(ranking);
        ranking.previousTop = ranking.top;
    } else if (key == platform::keys::enter || key == platform::keys::escape) {
        return false;
    } else if (key == platform::keys::f12) {
        reports::printGoalRanking(ranking.order);
    } else if (key == platform::keys::f1) {
        win10::showDialogHelp(text::helpTopic);
    }
    if (ranking.top != ranking.previousTop) scrollOneRow(ranking);
    return true;
}

}  // namespace

void showGoalRanking() {
    win10::ScreenSaveBuffer screen = win10::newScreenSaveBuffer();
    win10::saveScreen(screen);
    drawWindows();
    win10::printKeyLegend(text::legendRow, text::legendColumn, text::legend, windowColours);
    GoalRanking ranking;
    rankSquad(ranking);
    drawHeadings();
    drawList(ranking);
    for (;;) {
        drawBar(ranking);
        if (!handleKey(ranking, waitForKey(ranking))) break;
    }
    win10::restoreScreen(screen);
}

}  // namespace vividav::stats
