// The main screen's colours by role: the toolkit's main-screen roles and the figures drawn on its blue.
#pragma once

#include "win10/colours.h"

namespace vividav {

namespace mainScreenColour {

constexpr win10::ColourRole text = win10::role::mainScreen;  // lists, menu items, marker
constexpr win10::ColourRole frame = win10::role::mainFrame;  // frame, titles, scroll bars, credits
constexpr win10::ColourRole hotLetter{win10::role::hotLetter, win10::colour::blue};  // menu hot letters
constexpr win10::ColourRole averageLabel{win10::colour::lightRed,
                                         win10::colour::blue};  // "Medie complete" / "Medie nette"
constexpr win10::ColourRole teamFigure{win10::colour::yellow,
                                       win10::colour::blue};  // the team's points and goals, a win
// The opponent's points and goals, a defeat.
constexpr win10::ColourRole opponentFigure{win10::colour::lightRed, win10::colour::blue};
// The name of a player of the capped category.
constexpr win10::ColourRole cappedPlayer{win10::colour::yellow, win10::colour::blue};
constexpr win10::ColourRole fieldedMark{win10::colour::lightRed,
                                        win10::colour::blue};  // "*": fielded by the team that matchday
constexpr win10::ColourRole statusLine{win10::colour::white, win10::colour::cyan};
constexpr win10::ColourRole shellScreen{win10::colour::lightGrey,
                                        win10::colour::black};  // the shell and the exit
constexpr win10::ColourRole prompt = win10::role::messageBox;   // the file-name prompt

constexpr int attributeOf(win10::ColourRole colours) {
    return win10::colour::attribute(colours.foreground, colours.background);
}

}  // namespace mainScreenColour

}  // namespace vividav
