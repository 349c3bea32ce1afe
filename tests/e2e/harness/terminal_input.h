// What an xterm-compatible terminal sends for the keys the program uses and for the mouse with SGR
// reports (ESC[<b;x;yM for a press or motion, ...m for a release; x is the column, y the row).
#pragma once

#include <string>
#include <string_view>

namespace e2e::xterm {

constexpr std::string_view enter = "\r";
constexpr std::string_view escape = "\x1b";
constexpr std::string_view tab = "\t";
constexpr std::string_view backspace = "\x7f";
constexpr std::string_view shiftTab = "\x1b[Z";
constexpr std::string_view up = "\x1b[A";
constexpr std::string_view down = "\x1b[B";
constexpr std::string_view right = "\x1b[C";
constexpr std::string_view left = "\x1b[D";
constexpr std::string_view pageUp = "\x1b[5~";
constexpr std::string_view pageDown = "\x1b[6~";
constexpr std::string_view f1 = "\x1bOP";
constexpr std::string_view f6 = "\x1b[17~";
constexpr std::string_view f10 = "\x1b[21~";
constexpr std::string_view f11 = "\x1b[23~";
constexpr std::string_view f12 = "\x1b[24~";

// Alt+letter as a terminal whose Meta key sends Escape: ESC and the letter.
inline std::string alt(char letter) {
    return std::string("\x1b") + letter;
}

namespace detail {
inline std::string sgrMouse(int button, int row, int column, char final) {
    return "\x1b[<" + std::to_string(button) + ";" + std::to_string(column) + ";" + std::to_string(row) +
           final;
}
}  // namespace detail

// Rows and columns from 1, as on the program's screen.
inline std::string leftPress(int row, int column) {
    return detail::sgrMouse(0, row, column, 'M');
}
inline std::string leftRelease(int row, int column) {
    return detail::sgrMouse(0, row, column, 'm');
}
inline std::string rightPress(int row, int column) {
    return detail::sgrMouse(2, row, column, 'M');
}
inline std::string rightRelease(int row, int column) {
    return detail::sgrMouse(2, row, column, 'm');
}
// Motion with no button held (32 marks motion, 3 no button).
inline std::string moveTo(int row, int column) {
    return detail::sgrMouse(35, row, column, 'M');
}
// A click as a terminal sends it: press and release, which often arrive in one read.
inline std::string leftClick(int row, int column) {
    return leftPress(row, column) + leftRelease(row, column);
}

}  // namespace e2e::xterm
