// The main screen's colours by role: the toolkit's main-screen roles and the figures drawn on its blue.
#pragma once

#include "win10/colours.h"

namespace mainScreenColour {

constexpr ColourRole text = role::mainScreen;                       // lists, menu items, marker
constexpr ColourRole frame = role::mainFrame;                       // frame, titles, scroll bars, credits
constexpr ColourRole hotLetter{role::hotLetter, colour::blue};      // menu hot letters
constexpr ColourRole averageLabel{colour::lightRed, colour::blue};  // "Medie complete" / "Medie nette"
constexpr ColourRole teamFigure{colour::yellow, colour::blue};      // the team's points and goals, a win
// The opponent's points and goals, a defeat.
constexpr ColourRole opponentFigure{colour::lightRed, colour::blue};
// The name of a player of the capped category.
constexpr ColourRole cappedPlayer{colour::yellow, colour::blue};
constexpr ColourRole fieldedMark{colour::lightRed, colour::blue};  // "*": fielded by the team that matchday
constexpr ColourRole statusLine{colour::white, colour::cyan};
constexpr ColourRole shellScreen{colour::lightGrey, colour::black};  // the shell and the exit
constexpr ColourRole prompt = role::messageBox;                      // the file-name prompt

constexpr int attributeOf(ColourRole colours) {
    return colour::attribute(colours.foreground, colours.background);
}

}  // namespace mainScreenColour
