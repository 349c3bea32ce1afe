// The toolkit's colours: the sixteen text colours by name and the colour scheme by role, so that a
// call site says what it draws rather than which numbers it uses.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace win10 {

namespace colour {

constexpr int black = 0, blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6, lightGrey = 7;
constexpr int darkGrey = 8, lightBlue = 9, lightGreen = 10, lightCyan = 11, lightRed = 12, lightMagenta = 13,
              yellow = 14, white = 15;

constexpr std::uint8_t attribute(int foreground, int background) {
    return static_cast<std::uint8_t>((background & 7) << 4 | (foreground & 15));
}

}  // namespace colour

struct ColourRole {
    int foreground;
    int background;
};

// Makes the role's colours the current text colours.
inline void setColours(ColourRole colours) {
    platform::setColours(colours.foreground, colours.background);
}

namespace role {

constexpr ColourRole mainScreen{colour::white, colour::blue};
constexpr ColourRole mainFrame{colour::lightGrey, colour::blue};
constexpr ColourRole dialog{colour::white, colour::cyan};
constexpr ColourRole messageBox{colour::white, colour::red};  // messages, questions, prompts, help
constexpr ColourRole inputField{colour::white, colour::black};
constexpr ColourRole fieldBeingEdited{colour::white, colour::lightGrey};
constexpr int hotLetter = colour::yellow;  // on the main screen's blue, and key names on dialogs
constexpr std::uint8_t selectionBar = colour::attribute(colour::black, colour::lightGrey);  // 112

}  // namespace role

}  // namespace win10
