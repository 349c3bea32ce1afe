// The player graph: the current player's mark in each of matchdays 1 to 30 as a vertical bar on a
// scale from 1 to 10, in half-point steps of half blocks.
#include <cstddef>
#include <string>

#include "league/model/league.h"
#include "league/scoring/marks.h"
#include "platform/platform.h"
#include "vividav/reports/reports.h"
#include "vividav/stats/graph_frame.h"
#include "vividav/stats/graph_texts.h"
#include "vividav/stats/stats.h"
#include "win10/colours.h"
#include "win10/win10.h"

namespace vividav::stats {

namespace {

namespace text = graphText::player;

constexpr int nameRow = 5;
constexpr int nameColumn = 17;
constexpr int scaleColumn = 9;
constexpr int arrowRow = 7;
constexpr int highestDrawn = 120;  // a higher value is drawn as 115 under an arrow
constexpr int drawnAboveHighest = 115;

void drawName(const PlayerRecord& player) {
    platform::locate(nameRow, nameColumn);
    platform::print(std::string(text::nameLabel) + fieldText(player.name));
}

// "10" on row 9 ending in the scale column, then digit d on row 19 - d.
void drawScale() {
    platform::setColours(win10::colour::white, win10::colour::cyan);
    platform::locate(graph::axisRow - 10, scaleColumn - 1);
    platform::print("10");
    for (int digit = 9; digit >= 1; --digit)
        graph::putGlyph(graph::axisRow - digit, scaleColumn, static_cast<char>('0' + digit));
}

// The bar of value v (tenths, 1 or more) in column: a half block on top for a half point, full
// blocks for the whole points below it, and its foot over the axis (under it below 1.0).
void drawBar(int column, int value) {
    if (value > highestDrawn) {
        value = drawnAboveHighest;
        graph::putGlyph(arrowRow, column, graph::upArrow);
    }
    const int wholePoints = value / 10;
    graph::putGlyph(graph::axisRow - wholePoints, column, value % 10 != 0 ? graph::lowerHalf : ' ');
    for (int row = graph::axisRow + 1 - wholePoints; row <= graph::axisRow - 1; ++row)
        graph::putGlyph(row, column, graph::fullBlock);
    graph::putGlyph(wholePoints >= 1 ? graph::axisRow : graph::labelRow, column, graph::upperHalf);
}

// A value of 0 draws nothing; nor does a negative one, which has no place on the scale.
void drawBars(int player) {
    const bool complete = league.averageMode != 0;
    platform::setColours(complete ? win10::colour::yellow : win10::colour::white, win10::colour::cyan);
    for (int matchday = 1; matchday <= graph::lastMatchday; ++matchday) {
        const int value = effectiveMark(player, matchday);
        if (value > 0) drawBar(graph::columnOf(matchday), value);
    }
}

}  // namespace

void showPlayerGraph() {
    const int player = league.currentPlayer;
    if (player <= 0 || player > squadSize()) return;
    win10::ScreenSaveBuffer screen = win10::newScreenSaveBuffer();
    win10::saveScreen(screen);
    graph::drawWindowAndAxes();
    drawName(league.squad[static_cast<std::size_t>(player)]);
    win10::printCentred(3, text::title);
    graph::drawLegend(text::legend);
    drawScale();
    drawBars(player);
    graph::waitForKeys(reports::printPlayerGraph, text::helpTopic);
    win10::restoreScreen(screen);
}

}  // namespace vividav::stats
