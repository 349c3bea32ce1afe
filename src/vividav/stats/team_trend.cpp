// The team trend graph: wins minus losses after each played matchday of 1 to 30, one half block a
// matchday, two levels to a character row.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/scoring/results.h"
#include "platform/platform.h"
#include "vividav/reports/reports.h"
#include "vividav/stats/graph_frame.h"
#include "vividav/stats/graph_texts.h"
#include "vividav/stats/stats.h"
#include "win10/colours.h"
#include "win10/win10.h"

namespace vividav::stats {

namespace {

namespace text = graphText::team;

constexpr int levelColumn = 9;
constexpr int zeroRow = 13;  // level 0 is its lower half, 1 its upper half
constexpr int topRow = 8;
constexpr int bottomRow = 18;
constexpr int highestLevel = 11;  // beyond it an arrow stands at the edge

void drawLevelLabels() {
    platform::setColours(win10::colour::white, win10::colour::cyan);
    graph::putGlyph(zeroRow, levelColumn, '0');
    platform::setColours(win10::colour::yellow, win10::colour::cyan);
    graph::putGlyph(zeroRow - 2, levelColumn, '+');
    platform::setColours(win10::colour::lightRed, win10::colour::cyan);
    graph::putGlyph(zeroRow + 2, levelColumn, '-');
}

int floorHalf(int value) {
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

void drawMark(int column, int trendValue) {
    if (trendValue > highestLevel) {
        graph::putGlyph(topRow, column, graph::upArrow);
    } else if (trendValue < -highestLevel) {
        graph::putGlyph(bottomRow, column, graph::downArrow);
    } else {
        const char glyph = trendValue % 2 == 0 ? graph::lowerHalf : graph::upperHalf;
        graph::putGlyph(zeroRow - floorHalf(trendValue), column, glyph);
    }
}

// A matchday not played leaves its column empty and the balance as it was.
void drawTrend() {
    platform::setColours(win10::colour::white, win10::colour::cyan);
    std::int16_t trendValue = 0;
    for (int matchday = 1; matchday <= graph::lastMatchday; ++matchday) {
        if (!isPlayed(matchday)) continue;
        trendValue = static_cast<std::int16_t>(trendValue + resultStep(matchday));
        drawMark(graph::columnOf(matchday), trendValue);
    }
}

}  // namespace

void showTeamTrend() {
    win10::ScreenSaveBuffer screen = win10::newScreenSaveBuffer();
    win10::saveScreen(screen);
    graph::drawWindowAndAxes();
    win10::printCentred(3, text::title);
    graph::drawLegend(text::legend);
    drawLevelLabels();
    drawTrend();
    graph::waitForKeys(reports::printTeamTrend, text::helpTopic);
    win10::restoreScreen(screen);
}

}  // namespace vividav::stats
