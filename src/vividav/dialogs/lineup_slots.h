// The lineup dialog's slots on the screen: which squad player a slot names, his number beside the
// slot, the slot texts as they are redrawn, and the role letters of the starters.
#pragma once

#include <string_view>

namespace vividav::dialogs {

// The first squad player (1..n) whose name the slot text holds, compared without regard to case,
// cut at the first NUL and without trailing blanks; 0 when none does.
int playerNamedBy(std::string_view slotText);

// The number of the player the slot names, or blanks, in the cell left of the slot's name.
void drawNumberCell(int slot);
// Every slot's name field blanked and its text printed, with its number cell, white on black.
void redrawSlots();
// The role letter of each starter slot for the formation, blank when it is not a standard one.
void drawRoleLetters(std::string_view formation);

}  // namespace vividav::dialogs
