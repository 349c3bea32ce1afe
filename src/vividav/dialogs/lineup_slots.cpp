// The lineup dialog's slots: matching a slot's text to a squad player, the number cells, the slot
// texts and the starters' role letters.
#include "vividav/dialogs/lineup_slots.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "league/model/formations.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "platform/platform.h"
#include "vividav/dialogs/dialogs.h"
#include "vividav/dialogs/lineup_layout.h"
#include "win10/colours.h"

namespace vividav::dialogs {

namespace {

using platform::printAt;

}  // namespace

int playerNamedBy(std::string_view slotText) {
    const int players = squadSize();
    for (int player = 1; player <= players; ++player) {
        const PlayerRecord& record = league.squad[static_cast<std::size_t>(player)];
        if (sameRecordName(slotText, std::string_view(record.name, sizeof record.name))) return player;
    }
    return 0;
}

namespace {

const std::string& slotText(int slot) {
    return lineupFields[static_cast<std::size_t>(fieldOfSlot(slot))];
}

// The player each slot names, found in one walk over the squad that ends once every slot has one.
std::array<int, lastSlot + 1> playersNamedBySlots() {
    std::array<std::string_view, lastSlot + 1> wanted{};
    std::array<int, lastSlot + 1> found{};
    for (int slot = 1; slot <= lastSlot; ++slot)
        wanted[static_cast<std::size_t>(slot)] = recordText(slotText(slot));
    int unmatched = lastSlot;
    const int players = squadSize();
    for (int player = 1; player <= players && unmatched > 0; ++player) {
        const PlayerRecord& record = league.squad[static_cast<std::size_t>(player)];
        const std::string_view name(record.name, sizeof record.name);
        for (std::size_t slot = 1; slot <= lastSlot; ++slot) {
            if (found[slot] != 0 || !sameRecordName(wanted[slot], name)) continue;
            found[slot] = player;
            --unmatched;
        }
    }
    return found;
}

void drawNumberOf(int slot, int player) {
    const LineupField field = slotField(slot);
    std::string number(lineupLayout::numberCellWidth, ' ');
    if (player != 0) number = fieldText(league.squad[static_cast<std::size_t>(player)].number);
    win10::setColours(win10::role::inputField);
    printAt(field.row, field.column - lineupLayout::numberCellOffset, number);
}

}  // namespace

void drawNumberCell(int slot) {
    drawNumberOf(slot, playerNamedBy(slotText(slot)));
}

void redrawSlots() {
    const std::array<int, lastSlot + 1> players = playersNamedBySlots();
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const LineupField field = slotField(slot);
        win10::setColours(win10::role::inputField);
        printAt(field.row, field.column, std::string(static_cast<std::size_t>(field.length), ' '));
        printAt(field.row, field.column,
                recordText(slotText(slot)).substr(0, static_cast<std::size_t>(field.length)));
        drawNumberOf(slot, players[static_cast<std::size_t>(slot)]);
    }
}

void drawRoleLetters(std::string_view formation) {
    const Formation* known = findFormation(formation);
    win10::setColours(win10::role::dialog);
    for (int slot = 1; slot <= lastStarterSlot; ++slot) {
        const std::string_view letter =
            known ? known->rolePattern.substr(static_cast<std::size_t>(slot - 1), 1) : " ";
        printAt(slotField(slot).row, lineupLayout::roleColumn, letter);
    }
}

}  // namespace vividav::dialogs
