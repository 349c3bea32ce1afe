// The matchday entry's own texts and its layout: the window, the nine fields with their labels,
// the grid of five rows and the button row, kept together so that they can be checked at a glance.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/cp437.h"
#include "win10/key_legend.h"

namespace vividav::dialogs {

// The texts as code page 437; the labels of the fields stand in the field table below.
struct EntryTexts {
    std::string title = " Impostazione Giornata "_cp;
    std::string matchdayLabel = "Giornata:"_cp;
    std::string numberHeading = "N°"_cp;
    std::string nameHeading = "Nome"_cp;
    std::string gridHeading = "Pt═P+═P-═Gp"_cp;
    std::array<win10::KeyLegendItem, 3> buttons = {{
        {"[CR]", " OK   "},
        {"[ESC]", " Annulla  "},
        {"[F12]", " Stampa "},
    }};
    std::string helpTopic = "IMPOSTA_GIORNATA"_cp;
};

// Built on first use, after the code page tables exist.
inline const EntryTexts& entryTexts() {
    static const EntryTexts texts;
    return texts;
}

namespace entryLayout {

// The outer window: interior rows 7..20, columns 15..64, the title on the top border (row 6).
constexpr int windowColumn = 40, windowRow = 13, windowWidth = 50, windowHeight = 13;
constexpr int titleRow = 6;
constexpr int matchdayLabelRow = 8, matchdayLabelColumn = 24;

// The grid window: interior rows 14..18, columns 17..62, its headings on the top border (row 13).
constexpr int gridColumn = 40, gridCentreRow = 16, gridWidth = 46, gridHeight = 4;
constexpr int gridHeadingRow = 13;
constexpr int numberHeadingColumn = 18, nameHeadingColumn = 22, gridHeadingColumn = 48;
constexpr int gridFirstRow = 14;
constexpr int gridRows = 5;
constexpr int playerColumn = 18;  // number, two blanks, name
constexpr int scrollBarColumn = 63;

// The selected player's bar, counted from 0 like toggleHighlight: screen columns 21..44.
constexpr int highlightLeft = 20, highlightCells = 24;

constexpr int buttonRow = 20, buttonColumn = 22;

}  // namespace entryLayout

// The nine fields: 1 opponent, 2 venue, 3 points against, 4 points for, 5 date, 6..9 the selected
// player's grid values Pt, P+, P-, Gp. The grid fields stand on the selected player's row.
struct EntryField {
    std::string_view label;  // printed before the field, "" for none
    int labelColumn;
    int row;  // 0 for the grid fields
    int column;
    int length;
};

constexpr int firstField = 1, lastRecordField = 5, firstGridField = 6, lastField = 9;

constexpr std::array<EntryField, lastField + 1> entryFields = {{
    {},
    {"Avversario: ", 22, 9, 34, 19},
    {"", 0, 9, 60, 1},
    {"Punti subiti: ", 20, 10, 34, 3},
    {"Punti segnati: ", 19, 11, 34, 3},
    {"Data partita: ", 20, 12, 34, 10},
    {"", 0, 0, 48, 2},
    {"", 0, 0, 51, 2},
    {"", 0, 0, 54, 2},
    {"", 0, 0, 57, 1},
}};

}  // namespace vividav::dialogs
