// What the player graph and the team trend share: their window with its axes, matchday labels and
// key legend, the column of each matchday, the glyphs of the marks, and the key loop.
#pragma once

#include <string>
#include <string_view>

#include "text/cp437.h"
#include "vividav/stats/graph_texts.h"

namespace vividav::stats {

namespace graph {

constexpr int lastMatchday = 30;  // matchdays 31 to 40 are never drawn
constexpr int axisRow = 19;
constexpr int labelRow = 20;
// The column of a matchday's marks: that of the last digit of its label.
constexpr int columnOf(int matchday) {
    return 2 * matchday + 10;
}

inline const char upperHalf = "▀"_cp[0];
inline const char lowerHalf = "▄"_cp[0];
inline const char fullBlock = "█"_cp[0];
inline const char upArrow = "↑"_cp[0];
inline const char downArrow = "↓"_cp[0];

// The window (white on cyan, with shadow), both axes and the matchday labels.
void drawWindowAndAxes();
void drawLegend(const graphText::Legend& legend);
// One glyph at (row, column) in the current colours.
void putGlyph(int row, int column, char glyph);

// Polls the keyboard until Enter or Escape: F12 runs printReport, F1 shows helpTopic, other keys
// are ignored; the pointer is read at each poll and changes nothing. The window stays as drawn.
void waitForKeys(void (*printReport)(), std::string_view helpTopic);

}  // namespace graph

}  // namespace vividav::stats
