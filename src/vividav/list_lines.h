// The two lists of the main screen: one line of a matchday or a player, a pane drawn from a first
// visible index, and the average-mode label. Every figure is read from the league when drawn.
#pragma once

namespace vividav {

// The two panes inside the main screen's frame, one above the other across columns 2..79 (column 80
// holds their scroll bars), with the frame's divider between them.
constexpr int paneLeftColumn = 2;
constexpr int paneRightColumn = 79;
constexpr int squadPaneTop = 2;  // rows 2..10
constexpr int squadPaneLines = 9;
constexpr int squadPaneBottom = squadPaneTop + squadPaneLines - 1;
constexpr int dividerRow = squadPaneBottom + 1;
constexpr int matchdayPaneTop = dividerRow + 1;  // rows 12..19
constexpr int matchdayPaneLines = 8;
constexpr int matchdayPaneBottom = matchdayPaneTop + matchdayPaneLines - 1;

// Both write one line from its first column on the cursor's row and leave the cursor at column 1
// of the next row.
void drawMatchdayLine(int matchday);
void drawSquadLine(int player);

// From row 12: matchdays first..first + 7, stopping after 40.
void drawMatchdayList(int first);
// The average-mode label, then from row 2 players first..first + 8, stopping after n. Rows below
// the last player are left as they are.
void drawSquadList(int first);
// "Medie complete" or "Medie nette   " at row 1, column 65.
void drawAverageModeLabel();

// How many times each pane has been drawn whole (or blanked) so far: a selection bar painted before
// the count last changed has been drawn over.
int matchdayPaneDrawings();
int squadPaneDrawings();
// Both list panes blanked white on blue.
void clearListPanes();

}  // namespace vividav
