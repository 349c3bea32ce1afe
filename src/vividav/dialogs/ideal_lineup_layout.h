// The ideal lineup's and the lineup criteria's own texts and where they stand, kept together so that
// they can be checked at a glance.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/cp437.h"
#include "win10/key_legend.h"

namespace vividav::dialogs {

namespace idealLineupText {

constexpr std::string_view noFormation = "Impostare il modulo della formazione";
constexpr std::string_view unknownFormation = "Impostare un modulo di formazione standard";
constexpr std::string_view notEnoughPlayers = " Giocatori non sufficenti per completare la formazione ";

constexpr std::string_view waiting = " Calcolo formazione ideale - Attendere prego ";
constexpr std::string_view title = " Formazione ideale ";
// The heading line: the formation in a field of 7 characters, the matchday in 2 digits.
constexpr std::string_view formationLabel = "Modulo utilizzato: ";
constexpr std::size_t formationWidth = 7;
inline const std::string matchdayLabel = "          Giornata n°: "_cp;
constexpr std::string_view matchdayPicture = "##";
// Behind each player's role letter: his average in tenths, then his presences.
constexpr std::string_view averagePicture = "      ###.#";
constexpr std::string_view presencesPicture = "    ##";

constexpr std::array<win10::KeyLegendItem, 2> buttons = {{
    {"[CR]", " Accetta dati     "},
    {"[ESC]", " Annulla"},
}};

constexpr std::string_view helpTopic = "FORMAZIONE_IDEALE";

}  // namespace idealLineupText

namespace idealLineupLayout {

// Interior rows 5..20, columns 10..69; the title on the top border (row 4).
constexpr int windowColumn = 40, windowRow = 12, windowWidth = 60, windowHeight = 15;
constexpr int titleRow = 4;
constexpr int waitingRow = 12;
constexpr int headingRow = 6, headingColumn = 14;
constexpr int firstPositionRow = 8;  // positions 1..11 on rows 8..18
constexpr int nameColumn = 20, nameWidth = 19;
constexpr int roleColumn = 43;  // the average and the presences follow it
constexpr int buttonRow = 20, buttonColumn = 20;
constexpr int messageColumn = 40, messageRow = 12;  // where the failures are told

}  // namespace idealLineupLayout

namespace criteriaText {

constexpr std::string_view title = " Impostazione criteri formazione ";
constexpr std::string_view presenceLabel = "Valutazione presenze: ";
constexpr std::string_view performanceLabel = "Valutazione rendimento: ";
// After the performance weight: when the dialog opens, and each time the weight is taken.
constexpr std::string_view percentOpening = "%  ";
constexpr std::string_view percentAfterEdit = "%   ";

constexpr std::array<win10::KeyLegendItem, 3> buttons = {{
    {"[CR] ", "OK    "},
    {"[ESC] ", "Annulla  "},
    {"[F1] ", "Help"},
}};

constexpr std::string_view helpTopic = "IMPOSTA_PERCENTUALI";

}  // namespace criteriaText

namespace criteriaLayout {

// Interior rows 9..15, columns 20..59; the title on the top border (row 8).
constexpr int windowColumn = 40, windowRow = 12, windowWidth = 40, windowHeight = 6;
constexpr int titleRow = 8;
constexpr int labelColumn = 22;
constexpr int presenceRow = 11, fieldColumn = 46, fieldLength = 3;
constexpr int performanceRow = 12, performanceColumn = 45;
constexpr int buttonRow = 15, buttonColumn = 22;

}  // namespace criteriaLayout

}  // namespace vividav::dialogs
