// The lineup dialog's own texts and its layout: the window, the formation field, the eleven starter
// and seven bench slots with their number cells and role letters, the diagram and the button row.
#pragma once

#include <array>
#include <string>

#include "text/cp437.h"
#include "win10/key_legend.h"

namespace vividav::dialogs {

// The texts as code page 437.
struct LineupTexts {
    std::string title = " Imposta formazione "_cp;
    std::string formationLabel = "Formazione tipo: "_cp;
    std::string matchdayLabel = "Giornata: "_cp;
    std::string starterPointer = " ►"_cp;  // between a starter's name and his role letter
    std::array<win10::KeyLegendItem, 5> buttons = {{
        {"[CR]", " OK  "},
        {"[ESC]", " Annulla "},
        {"[F12]", " Stampa "},
        {"[F10]", " Optimum "},
        {"[F11]", " % "},
    }};
    std::string helpTopic = "IMPOSTA_FORMAZIONE"_cp;
};

// Built on first use, after the code page tables exist.
inline const LineupTexts& lineupTexts() {
    static const LineupTexts texts;
    return texts;
}

namespace lineupLayout {

// The window: interior rows 5..20, columns 10..69, the title on the top border (row 4).
constexpr int windowColumn = 40, windowRow = 12, windowWidth = 60, windowHeight = 15;
constexpr int titleRow = 4;
constexpr int formationLabelRow = 5, formationLabelColumn = 14;
constexpr int matchdayLabelRow = 6, matchdayLabelColumn = 50;
constexpr int diagramColumn = 18, diagramRow = 7;

// Slots 1..11 on rows 8..18, slots 12..18 on rows 13..19; each slot's number cell stands three
// columns left of its name.
constexpr int firstStarterRow = 8, starterColumn = 41;
constexpr int firstBenchRow = 13, benchColumn = 16;
constexpr int numberCellOffset = 3, numberCellWidth = 2;
constexpr int pointerColumn = 61, roleColumn = 64;

constexpr int buttonRow = 20, buttonColumn = 11;

}  // namespace lineupLayout

// Fields in Tab order: 1 the formation, 2..12 the starters (slots 1..11), 13..19 the bench (slots
// 12..18). Field k + 1 holds slot k.
constexpr int formationField = 1, lastStarterSlot = 11, lastSlot = 18, lastField = lastSlot + 1;
constexpr int formationLength = 5, slotLength = 20;
constexpr int printedSlots = 16;  // what F12 stores and the lineup report prints

struct LineupField {
    int row;
    int column;
    int length;
};

constexpr int slotOfField(int field) {
    return field - 1;
}
constexpr int fieldOfSlot(int slot) {
    return slot + 1;
}

constexpr LineupField slotField(int slot) {
    using namespace lineupLayout;
    if (slot <= lastStarterSlot) return {firstStarterRow + slot - 1, starterColumn, slotLength};
    return {firstBenchRow + slot - lastStarterSlot - 1, benchColumn, slotLength};
}

constexpr LineupField lineupField(int field) {
    using namespace lineupLayout;
    if (field == formationField)
        return {formationLabelRow, formationLabelColumn + 17, formationLength};  // after the label
    return slotField(slotOfField(field));
}

static_assert(lineupField(1).column == 31);
static_assert(slotField(11).row == 18 && slotField(12).row == 13 && slotField(18).row == 19);

}  // namespace vividav::dialogs
