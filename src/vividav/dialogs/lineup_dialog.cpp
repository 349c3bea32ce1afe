// The lineup dialog: the formation and the eleven starters and seven bench players of
// currentMatchday, typed as names, with the formation's pitch and role letters; F10 proposes the
// best eleven, F11 sets its criteria, F12 stores and prints. The record changes on Enter and F12.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "vividav/dialogs/dialogs.h"
#include "vividav/dialogs/lineup_layout.h"
#include "vividav/dialogs/lineup_slots.h"
#include "vividav/reports/reports.h"
#include "win10/colours.h"
#include "win10/win10.h"

namespace vividav::dialogs {

std::array<std::string, 20> lineupFields;

namespace {

using namespace lineupLayout;

enum class Outcome { stay, close };

struct LineupDialog {
    int matchday = 0;
    int field = formationField;
    int previous = formationField;  // the field edited last, reprinted when another one is entered
    win10::ScreenSaveBuffer screen = win10::newScreenSaveBuffer();
};

MatchdayRecord& recordOf(const LineupDialog& dialog) {
    return league.matchdays[static_cast<std::size_t>(dialog.matchday)];
}

std::string& textOf(int field) {
    return lineupFields[static_cast<std::size_t>(field)];
}

using platform::printAt;

void loadFields(const MatchdayRecord& record) {
    lineupFields = {};
    textOf(formationField) = fieldText(record.formation);
    for (int slot = 1; slot <= lastSlot; ++slot)
        textOf(fieldOfSlot(slot)) = fieldText(record.lineup[static_cast<std::size_t>(slot)]);
}

// The formation and the slots 1..lastStored.
void storeFields(LineupDialog& dialog, int lastStored) {
    MatchdayRecord& record = recordOf(dialog);
    setFieldText(record.formation, textOf(formationField));
    for (int slot = 1; slot <= lastStored; ++slot)
        setFieldText(record.lineup[static_cast<std::size_t>(slot)], textOf(fieldOfSlot(slot)));
}

void drawFormation(std::string_view formation) {
    win10::setColours(win10::role::dialog);
    drawFormationDiagram(diagramColumn, diagramRow, formation);
    drawRoleLetters(formation);
}

void drawFormationField(std::string_view formation) {
    win10::setColours(win10::role::dialog);
    printAt(formationLabelRow, formationLabelColumn, lineupTexts().formationLabel);
    const LineupField field = lineupField(formationField);
    std::string shown = textBeforeNul(formation);
    shown.resize(static_cast<std::size_t>(field.length), ' ');
    win10::setColours(win10::role::inputField);
    printAt(field.row, field.column, shown);
}

// The empty number cells and name fields of the starters, each with its pointer to the role letter;
// the bench's number cells.
void drawSlotCells() {
    const std::string numberBlanks(numberCellWidth, ' ');
    const std::string nameBlanks(slotLength, ' ');
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const LineupField field = slotField(slot);
        win10::setColours(win10::role::inputField);
        printAt(field.row, field.column - numberCellOffset, numberBlanks);
        if (slot > lastStarterSlot) continue;
        printAt(field.row, field.column, nameBlanks);
        win10::setColours(win10::role::dialog);
        printAt(field.row, pointerColumn, lineupTexts().starterPointer);
    }
}

void drawDialog(const LineupDialog& dialog) {
    const MatchdayRecord& record = recordOf(dialog);
    win10::drawWindow(windowColumn, windowRow, windowWidth, windowHeight, win10::colour::cyan,
                      win10::colour::white, 1);
    win10::printCentred(titleRow, lineupTexts().title);
    drawFormationField(fieldText(record.formation));
    drawSlotCells();
    drawFormation(fieldText(record.formation));
    win10::setColours(win10::role::dialog);
    printAt(matchdayLabelRow, matchdayLabelColumn, lineupTexts().matchdayLabel + formatFree(dialog.matchday));
    win10::printKeyLegend(buttonRow, buttonColumn, lineupTexts().buttons, win10::role::dialog);
    redrawSlots();
}

// A field no longer edited, white on black over its whole length, so that no cell keeps the
// colours of the edit.
void reprintField(int field) {
    const LineupField place = lineupField(field);
    std::string shown = textOf(field).substr(0, static_cast<std::size_t>(place.length));
    shown.resize(static_cast<std::size_t>(place.length), ' ');
    win10::setColours(win10::role::inputField);
    printAt(place.row, place.column, shown);
}

std::string editCurrentField(const LineupDialog& dialog) {
    const LineupField place = lineupField(dialog.field);
    std::string& text = textOf(dialog.field);
    text = textBeforeNul(text);
    win10::setColours(win10::role::fieldBeingEdited);
    platform::locate(place.row, place.column);
    return win10::editField(place.length, text);
}

// What the edited text shows at once, before anything is stored.
void showEditedField(const LineupDialog& dialog) {
    if (dialog.field == formationField) {
        drawFormation(textOf(formationField));
    } else {
        drawNumberCell(slotOfField(dialog.field));
    }
}

void showLineupHelp() {
    win10::showDialogHelp(lineupTexts().helpTopic);
}

Outcome actOnKey(LineupDialog& dialog, std::string_view key) {
    if (key == platform::keys::tab) {
        dialog.field = std::min(dialog.field + 1, lastField);
    } else if (key == platform::keys::shiftTab) {
        dialog.field = std::max(dialog.field - 1, formationField);
    } else if (key == platform::keys::enter) {
        win10::restoreScreen(dialog.screen);
        storeFields(dialog, lastSlot);
        return Outcome::close;
    } else if (key == platform::keys::escape) {
        win10::restoreScreen(dialog.screen);
        return Outcome::close;
    } else if (key == platform::keys::f12) {
        storeFields(dialog, printedSlots);
        reports::printLineup();
    } else if (key == platform::keys::f10) {
        proposeIdealLineup();
        redrawSlots();
    } else if (key == platform::keys::f11) {
        editLineupCriteria();
    } else if (key == platform::keys::f1) {
        showLineupHelp();
    }
    return Outcome::stay;
}

}  // namespace

void runLineupDialog() {
    // Only matchdays 1..40 are edited; the matchday window selects one before any command.
    if (league.currentMatchday < 1 || league.currentMatchday > matchdayCount) return;

    LineupDialog dialog;
    dialog.matchday = league.currentMatchday;
    win10::saveScreen(dialog.screen);
    loadFields(recordOf(dialog));
    drawDialog(dialog);
    for (;;) {
        dialog.field = std::clamp(dialog.field, formationField, lastField);
        if (dialog.field != dialog.previous) reprintField(dialog.previous);
        dialog.previous = dialog.field;
        const std::string key = editCurrentField(dialog);
        showEditedField(dialog);
        if (actOnKey(dialog, key) == Outcome::close) return;
    }
}

}  // namespace vividav::dialogs
