// The sections of the season page, each written by a file of its own, and what they share.
#pragma once

#include <string>
#include <string_view>

#include "tool/season_report/html_out.h"

namespace seasonReport {

void writeSeasonSection(HtmlOut& html);
void writeTrendSection(HtmlOut& html);
void writeScorersSection(HtmlOut& html);
void writeSquadSection(HtmlOut& html, bool fullSquad);  // fullSquad: every player, however many
void writeAnalysisSection(HtmlOut& html);

// A number text of the program (formatFree, formatUsing) without its sign and padding blanks.
std::string trimmed(std::string_view numberText);
// Points as the page's readers write them, with the decimal comma: pagePoints(6.25, 2) is "6,25".
std::string pagePoints(double points, int decimals);
// A player's name from his record, in UTF-8 and escaped.
void writePlayerName(HtmlOut& html, int player);
// The player figures' matchdays in a note: "dalla 1 alla 30" and sameAsProgram when they are the
// program's, else "dalla 1 alla 38" and the words saying the program counts 1 to 30.
std::string playerSpan(std::string_view sameAsProgram = {});
// Opens a section: its id, its title and the note saying which matchdays it counts.
void openSection(HtmlOut& html, std::string_view id, std::string_view title, std::string_view note);
void closeSection(HtmlOut& html);

}  // namespace seasonReport
