// The presenter: turns a frame of video memory into the bytes that bring a terminal from the frame it
// shows to the wanted one. It keeps the last frame it sent and sends only the cells that changed; the
// encoding is a pure function of the two frames, so it is tested and measured without a terminal.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

namespace platform {

using Frame = std::array<Cell, screenCells>;

// DOS colour (0..15) to ANSI colour (0..7, plus 8 for the bright ones): red and blue bits swapped.
constexpr int ansiColour(int dosColour) {
    return (dosColour & 0b1010) | ((dosColour & 0b0001) << 2) | ((dosColour & 0b0100) >> 2);
}

// Where the 80 x 25 screen sits in the terminal, and how big the terminal is.
struct Placement {
    int terminalRows = screenRows;
    int terminalColumns = screenColumns;
    int top = 0;   // terminal rows above the screen
    int left = 0;  // terminal columns left of the screen
};

// The placement of the screen in a terminal of the given size: centred when larger.
Placement placementFor(int terminalRows, int terminalColumns);
bool screenFits(const Placement& placement);

// What the encoder knows of the terminal between two updates: the cursor (terminal row and column from
// 1, 0 when unknown) and the colours in force (-1 when unknown).
struct TerminalPen {
    int row = 0;
    int column = 0;
    int attribute = -1;
};

// Appends the bytes that turn the terminal showing `shown` into showing `wanted`. With shown ==
// nullptr the terminal's content is unknown and the whole terminal is repainted. Blanks (codes 0 and
// 32) of the same attribute look alike and are not resent; runs of blanks may go out as ECH.
void encodeFrameUpdate(const Frame* shown, const Frame& wanted, const Placement& placement, TerminalPen& pen,
                       std::string& out);

// Appends the notice shown instead of the screen while the terminal is smaller than 80 x 25.
void encodeTooSmallNotice(const Placement& placement, TerminalPen& pen, std::string& out);

// The presenter of one terminal: the frame last sent and the terminal's geometry.
class Presenter {
  public:
    // A new terminal size; the next update repaints everything.
    void resize(int terminalRows, int terminalColumns);
    // Forgets what the terminal shows (after the shell, say): the next update repaints everything.
    void invalidate();
    // Appends to out what brings the terminal to wanted and remembers wanted as shown.
    void update(const Frame& wanted, std::string& out);
    const Placement& placement() const { return placement_; }

  private:
    Placement placement_;
    TerminalPen pen_;
    Frame shown_{};
    bool shownValid_ = false;
    bool noticeShown_ = false;
};

}  // namespace platform
