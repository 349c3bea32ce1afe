// The main screen's own texts and help topics, kept together so that they can be checked at a glance.
#pragma once

#include <string_view>

namespace vividav {

namespace mainScreenText {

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
constexpr std::string_view shellNotStarted = "Impossibile avviare l'interprete dei comandi";
constexpr std::string_view exitQuestion = "Si desidera uscire dall'ambiente di gestione campionato?";

constexpr std::string_view listsHelpTopic = "GESTIONE_CAMPIONATO";
constexpr std::string_view menuHelpTopic = "MENU_CAMPIONATO";

}  // namespace mainScreenText

}  // namespace vividav
