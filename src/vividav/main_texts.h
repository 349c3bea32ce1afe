// The main screen's own texts and colour roles, kept together so that they can be checked at a glance.
#pragma once

#include <string_view>

#include "win10/colours.h"

namespace mainText {

constexpr std::string_view squadTitle = " Giocatori in squadra ";
constexpr std::string_view matchdayTitle = " Giornate di campionato ";
constexpr std::string_view completeAverages = "Medie complete";
constexpr std::string_view netAverages = "Medie nette   ";  // blank-padded to cover "Medie complete"
constexpr std::string_view startMessage = "Avvio del programma... Attendere prego.";
constexpr std::string_view statusLine =
    "[F1] - Help  [ESC] - Menu   [F6] o [TAB] - Cambia finestra   [F12] - Stampa";
constexpr std::string_view creditsCopyright = "(C) 2026 vividav";
constexpr std::string_view creditsMakers = "gli sviluppatori";
constexpr std::string_view creditsVersion = "Versione 1.4b";

constexpr std::string_view won = "Vittoria     ";
constexpr std::string_view drawn = "Pareggio     ";
constexpr std::string_view lost = "Sconfitta    ";

constexpr std::string_view loadTitle = "File da caricare";
constexpr std::string_view saveTitle = "File da salvare";
constexpr std::string_view errorPrefix = "Errore: ";
constexpr std::string_view shellNotice = "     Digitare EXIT per tornare a Gestione Quadrivello";
constexpr std::string_view exitQuestion = "Si desidera uscire dall'ambiente di gestione campionato?";

constexpr std::string_view helpFile = "quadri.hlp";
constexpr std::string_view listsHelpTopic = "GESTIONE_CAMPIONATO";
constexpr std::string_view menuHelpTopic = "MENU_CAMPIONATO";

constexpr std::string_view lastFileMemory = "Files.dat";
constexpr std::string_view secondPrinterMarker = "pLPT2.PRN";
constexpr std::string_view firstPrinter = "lpt1:";
constexpr std::string_view secondPrinter = "lpt2:";

}  // namespace mainText

// Colours of the main screen by role, foreground on background.
constexpr int attributeOf(ColourRole colours) {
    return colours.background * 16 + colours.foreground;
}

namespace mainColour {

constexpr int blue = 1;
constexpr ColourRole text{15, blue};            // lists, menu items, marker
constexpr ColourRole frame{7, blue};            // frame, titles, scroll bars, credits
constexpr ColourRole hotLetter{14, blue};       // menu hot letters
constexpr ColourRole averageLabel{12, blue};    // "Medie complete" / "Medie nette"
constexpr ColourRole teamFigure{14, blue};      // the team's points and goals, a win
constexpr ColourRole opponentFigure{12, blue};  // the opponent's points and goals, a defeat
constexpr ColourRole cappedPlayer{14, blue};    // the name of a player of the capped category
constexpr ColourRole fieldedMark{12, blue};     // "*": fielded by the team that matchday
constexpr ColourRole statusLine{15, 3};         // white on cyan
constexpr ColourRole shellScreen{7, 0};         // light grey on black: the shell and the exit
constexpr ColourRole prompt{15, 4};             // the file-name prompt and the help window, white on red

}  // namespace mainColour
