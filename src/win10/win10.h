// The window and dialog toolkit: screen primitives and windows, screen save and restore, the
// scrolling text window, input fields and the text prompt, message boxes and questions, help.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win10 {

// Screen primitives. Rows 1..25 and columns 1..80, except scrollArea and toggleHighlight (from 0).
void printCentred(int row, std::string_view text);
void drawWindow(int centreColumn, int centreRow, int width, int height, int background, int foreground,
                int shadow);
void drawScrollBar(int column, int centreRow, int height, int background, int foreground, int percent);
void scrollArea(int count, int left, int top, int right, int bottom, int attribute);
void toggleHighlight(int left, int row, int count);
extern bool highlightOn;
// For a bar whose cells their owner has drawn anew: the highlight state is cleared without writing
// the saved attributes back, so the next toggleHighlight paints a bar again.
void forgetHighlight();

// Screen save and restore: a buffer of 4001 entries, 0..1999 the screen's cells row by row.
using ScreenSaveBuffer = std::vector<std::uint16_t>;
inline ScreenSaveBuffer newScreenSaveBuffer() {
    return ScreenSaveBuffer(4001, 0);
}
void saveScreen(ScreenSaveBuffer& buffer);
void restoreScreen(const ScreenSaveBuffer& buffer);
void restoreScreenDissolve(const ScreenSaveBuffer& buffer);
std::int32_t measureSpeed();
// The figure measureSpeed gives, estimated from a few milliseconds of its loop: the reads of the
// clock in that time scaled to one tick, counted in three rounds of that many in the same 16 bits.
// The start-up uses it instead of waiting five ticks with a core busy.
std::int32_t estimateSpeed();

// The scrolling text window; lines longer than width - 2 are cut in place when shown.
void showTextWindow(int column, int row, int width, int height, int background, int foreground,
                    std::vector<std::string>& lines, int lastIndex);

// Input fields: the key that ended the edit is returned (one character, or code 0 and a scan code).
std::string editField(int maxLength, std::string& value);
void promptText(int column, int row, int maxLength, std::string_view title, int background, int foreground,
                std::string& value);

// Message boxes and questions. askYesNo: 1 yes, 2 no. askCancelRetry: 1 cancel, 2 retry.
void showMessage(int column, int row, std::string_view text);
int askYesNo(std::string_view text, int column, int row);
int askCancelRetry(std::string_view text, int column, int row);

// Help: the topic of helpFile shown in a scrolling text window. The file is looked for in the
// current folder, then in the help data folders.
void showHelp(int column, int row, int width, int height, std::string_view helpFile, std::string_view topic,
              int background, int foreground);
// The help of every window and dialog: the topic of "quadri.hlp" centred on column 40, row 12, 60 wide
// and 15 high, white on red.
void showDialogHelp(std::string_view topic);
// The help data folders: the installed data folder beside the running program (relocated with it),
// then the one the build was configured for. Tests put their own in place.
const std::vector<std::string>& helpDataFolders();
void setHelpDataFolders(std::vector<std::string> folders);

}  // namespace win10
