// The matchday entry: the opponent, venue, points and date of currentMatchday and every player's
// mark, bonus, penalty and fielded flag, edited on a copy and written to the league on OK or F12.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/scoring/goals.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "vividav/dialogs/dialogs.h"
#include "vividav/dialogs/matchday_entry_grid.h"
#include "vividav/dialogs/matchday_entry_layout.h"
#include "vividav/reports/reports.h"
#include "win10/colours.h"
#include "win10/win10.h"

namespace vividav::dialogs {

namespace {

using namespace entryLayout;

// Everything the dialog edits, apart from the league; nothing here reaches the league before OK
// or F12.
struct EntryDialog {
    int matchday = 0;
    int players = 0;  // n
    EntryGrid grid;
    std::array<std::string, lastField + 1> texts;  // the nine field texts, index 0 unused
    int field = firstField;
    int selected = 0;  // 1..n, 0 with an empty squad
    int top = 1;       // the player on the grid's first row
    int previous = 0;  // the player whose row carries the highlight, 0 for none
    int gridRow = 0;   // the screen row of fields 6..9
};

enum class Outcome { stay, close };

const EntryField& fieldOf(int field) {
    return entryFields[static_cast<std::size_t>(field)];
}
int rowOf(const EntryDialog& dialog, int field) {
    return field >= firstGridField ? dialog.gridRow : fieldOf(field).row;
}
bool isGridField(int field) {
    return field >= firstGridField;
}

using platform::printAt;

// Where the grid starts: at the selected player when more than five players follow him, else at
// n - 5 (1 for five players or fewer), and the first pass scrolls once more when he is the last.
// currentPlayer is 0 right after a load, and player 0 is never listed: the grid starts at 1 at least.
int firstShownPlayer(int current, int players) {
    int top = 0;
    if (current + 5 < players) {
        top = current;
    } else if (players <= 5) {
        top = 1;
    } else {
        top = players - 5;
    }
    return std::max(top, 1);
}

void loadFieldTexts(EntryDialog& dialog) {
    const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(dialog.matchday)];
    dialog.texts[1] = fieldText(record.opponent);
    dialog.texts[2] = std::string(1, record.venue);
    dialog.texts[3] = fieldText(record.pointsAgainst);
    dialog.texts[4] = fieldText(record.pointsFor);
    dialog.texts[5] = fieldText(record.matchDate);
}

void drawLabels(const EntryDialog& dialog) {
    for (int field = firstField; field <= lastRecordField; ++field) {
        const EntryField& entry = fieldOf(field);
        if (!entry.label.empty()) {
            win10::setColours(win10::role::dialog);
            printAt(entry.row, entry.labelColumn, entry.label);
        }
        // The opponent is shown when its edit starts.
        if (field != 1) {
            win10::setColours(win10::role::inputField);
            printAt(entry.row, entry.column, dialog.texts[static_cast<std::size_t>(field)]);
        }
    }
}

void drawDialog(const EntryDialog& dialog) {
    win10::drawWindow(windowColumn, windowRow, windowWidth, windowHeight, win10::colour::cyan,
                      win10::colour::white, 1);
    const EntryTexts& texts = entryTexts();
    win10::printCentred(titleRow, texts.title);
    printAt(matchdayLabelRow, matchdayLabelColumn, texts.matchdayLabel + formatFree(dialog.matchday));
    drawLabels(dialog);

    win10::drawWindow(gridColumn, gridCentreRow, gridWidth, gridHeight, win10::colour::cyan,
                      win10::colour::white, 0);
    printAt(gridHeadingRow, numberHeadingColumn, texts.numberHeading);
    printAt(gridHeadingRow, nameHeadingColumn, texts.nameHeading);
    printAt(gridHeadingRow, gridHeadingColumn, texts.gridHeading);
    win10::printKeyLegend(buttonRow, buttonColumn, entryTexts().buttons, win10::role::dialog);
}

void openDialog(EntryDialog& dialog) {
    dialog.matchday = league.currentMatchday;
    dialog.players = squadSize();
    loadFieldTexts(dialog);
    drawDialog(dialog);
    dialog.top = firstShownPlayer(league.currentPlayer, dialog.players);
    dialog.selected = league.currentPlayer;
    if (dialog.players > 0) {
        dialog.grid = loadEntryGrid(dialog.matchday);
        drawGridRows(dialog.grid, dialog.top, dialog.matchday);
    }
}

void clampSelection(EntryDialog& dialog) {
    if (dialog.players == 0) {
        dialog.selected = 0;
        dialog.field = std::clamp(dialog.field, firstField, lastRecordField);
        return;
    }
    dialog.field = std::clamp(dialog.field, firstField, lastField);
    dialog.selected = std::clamp(dialog.selected, 1, dialog.players);
}

// Without players the thumb stands at the top.
void drawPlayerScrollBar(const EntryDialog& dialog) {
    const double percent = dialog.players > 0 ? dialog.selected * 100.0 / dialog.players : 0.0;
    win10::drawScrollBar(scrollBarColumn, gridCentreRow, gridHeight, win10::colour::cyan,
                         win10::colour::white, static_cast<int>(roundHalfEven(percent)));
}

void toggleRowHighlight(const EntryDialog& dialog, int player) {
    win10::toggleHighlight(highlightLeft, player - dialog.top + gridFirstRow - 1, highlightCells);
}

void removeHighlight(EntryDialog& dialog) {
    if (dialog.previous != 0) toggleRowHighlight(dialog, dialog.previous);
    dialog.previous = 0;
}

// The bar follows the selected player; the grid scrolls one row when he has left it, and the grid
// fields move onto his row with his values.
void followSelection(EntryDialog& dialog) {
    if (dialog.selected == dialog.previous) return;
    removeHighlight(dialog);
    if (dialog.selected > dialog.top + gridRows - 1) {
        ++dialog.top;
        drawGridRows(dialog.grid, dialog.top, dialog.matchday);
    } else if (dialog.selected < dialog.top) {
        --dialog.top;
        drawGridRows(dialog.grid, dialog.top, dialog.matchday);
    }
    toggleRowHighlight(dialog, dialog.selected);
    dialog.previous = dialog.selected;
    dialog.gridRow = dialog.selected - dialog.top + gridFirstRow;
    const GridValues& values = dialog.grid[static_cast<std::size_t>(dialog.selected)];
    for (std::size_t column = 0; column < values.size(); ++column)
        dialog.texts[firstGridField + column] = std::to_string(values[column]);
}

std::string editCurrentField(EntryDialog& dialog) {
    const EntryField& field = fieldOf(dialog.field);
    const int row = rowOf(dialog, dialog.field);
    std::string& text = dialog.texts[static_cast<std::size_t>(dialog.field)];
    text = textBeforeNul(text);
    win10::setColours(win10::role::fieldBeingEdited);
    platform::locate(row, field.column);
    std::string key = win10::editField(field.length, text);
    // Reprinted white on black over the field's whole length, so that no cell keeps the colours of
    // the edit.
    std::string shown = text.substr(0, static_cast<std::size_t>(field.length));
    shown.resize(static_cast<std::size_t>(field.length), ' ');
    win10::setColours(win10::role::inputField);
    printAt(row, field.column, shown);
    if (isGridField(dialog.field)) {
        const std::size_t column = static_cast<std::size_t>(dialog.field - firstGridField);
        dialog.grid[static_cast<std::size_t>(dialog.selected)][column] = readInt16(text);
    }
    return key;
}

void storeEntry(const EntryDialog& dialog) {
    MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(dialog.matchday)];
    setFieldText(record.opponent, dialog.texts[1]);
    char venue[1];
    setFieldText(venue, dialog.texts[2]);
    record.venue = venue[0];
    setFieldText(record.pointsAgainst, dialog.texts[3]);
    setFieldText(record.pointsFor, dialog.texts[4]);
    setFieldText(record.matchDate, dialog.texts[5]);
    deriveGoals(record);
    storeEntryGrid(dialog.grid, dialog.matchday);
}

void showEntryHelp() {
    win10::showDialogHelp(entryTexts().helpTopic);
}

void moveField(EntryDialog& dialog, int step) {
    const int last = dialog.players == 0 ? lastRecordField : lastField;
    dialog.field = std::clamp(dialog.field + step, firstField, last);
}

// Up, Down, Right and Left act in the grid fields only; Left stops at the grid's first column.
void moveInGrid(EntryDialog& dialog, std::string_view key) {
    if (!isGridField(dialog.field)) return;
    if (key == platform::keys::up) dialog.selected = std::max(dialog.selected - 1, 1);
    if (key == platform::keys::down) dialog.selected = std::min(dialog.selected + 1, dialog.players);
    if (key == platform::keys::right) dialog.field = std::min(dialog.field + 1, lastField);
    if (key == platform::keys::left && dialog.field > firstGridField) --dialog.field;
}

Outcome actOnKey(EntryDialog& dialog, std::string_view key, win10::ScreenSaveBuffer& screen) {
    if (key == platform::keys::tab) {
        moveField(dialog, 1);
    } else if (key == platform::keys::shiftTab) {
        moveField(dialog, -1);
    } else if (key == platform::keys::up || key == platform::keys::down || key == platform::keys::right ||
               key == platform::keys::left) {
        moveInGrid(dialog, key);
    } else if (key == platform::keys::enter) {
        removeHighlight(dialog);
        win10::restoreScreen(screen);
        storeEntry(dialog);
        return Outcome::close;
    } else if (key == platform::keys::escape) {
        removeHighlight(dialog);
        win10::restoreScreen(screen);
        return Outcome::close;
    } else if (key == platform::keys::f12) {
        storeEntry(dialog);
        reports::printMatchdayMarks();
    } else if (key == platform::keys::f1) {
        showEntryHelp();
    }
    return Outcome::stay;
}

}  // namespace

void runMatchdayEntry() {
    // Only matchdays 1..40 have mark entries; the matchday window selects one before any command.
    if (league.currentMatchday < 1 || league.currentMatchday > matchdayCount) return;

    win10::ScreenSaveBuffer screen = win10::newScreenSaveBuffer();
    win10::saveScreen(screen);
    EntryDialog dialog;
    openDialog(dialog);
    for (;;) {
        clampSelection(dialog);
        drawPlayerScrollBar(dialog);
        followSelection(dialog);
        const std::string key = editCurrentField(dialog);
        if (actOnKey(dialog, key, screen) == Outcome::close) return;
    }
}

}  // namespace vividav::dialogs
