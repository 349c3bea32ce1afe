// The dialogs of a matchday: the matchday entry, the lineup dialog with its ideal-lineup proposal and
// criteria, and the formation diagram. Each works on currentMatchday.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vividav::dialogs {

void runMatchdayEntry();
void runLineupDialog();

// The lineup dialog's field texts while it runs: field 1 the formation, fields 2..19 lineup slots 1..18
// (index 0 unused). proposeIdealLineup reads field 1 and writes fields 2..12.
extern std::array<std::string, 20> lineupFields;

void proposeIdealLineup();
void editLineupCriteria();

void drawFormationDiagram(int leftColumn, int topRow, std::string_view formation);

}  // namespace vividav::dialogs
