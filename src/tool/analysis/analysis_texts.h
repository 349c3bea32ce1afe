// The Italian texts of the analyses, kept together so that they can be read at one glance; the
// accented ones are converted to code page 437 like every text of the program.
#pragma once

#include <string>
#include <string_view>

#include "text/cp437.h"

namespace analysisText {

constexpr std::string_view benchTitle =
    "Punti lasciati in panchina (giornate 1-40; punti = voto + bonus - malus)";
constexpr std::string_view matchdayColumn = "Gior.", opponentColumn = "Avversario",
                           formationColumn = "Modulo";
constexpr std::string_view fieldedColumn = "Schierati", bestColumn = "Migliori",
                           differenceColumn = "Differenza";
constexpr std::string_view benchTotal = "Totale";
inline const std::string unknownFormation = "modulo non standard: nessun confronto"_cp;
constexpr std::string_view noPlayedMatchday = "Nessuna giornata giocata.";

constexpr std::string_view detailTitle = "Giornata ";
constexpr std::string_view detailFormation = ", modulo ";
constexpr std::string_view detailFielded = "Schierati";
inline const std::string detailBest = "Il miglior undici possibile"_cp;
constexpr std::string_view detailTotal = "Totale";
constexpr std::string_view detailLeftOnBench = "Lasciati in panchina";
inline const std::string detailNotPlayed = " non è stata giocata."_cp;

constexpr std::string_view opponentsTitle = "Risultati contro ogni avversario (giornate 1-40)";
constexpr std::string_view homeColumns = "In casa", awayColumns = "Fuori";
constexpr std::string_view recordColumns[] = {"V", "N", "P", "GF", "GS"};

constexpr std::string_view formTitle = "Forma delle ultime cinque giornate";
constexpr std::string_view formLine = "Forma: ";
constexpr std::string_view home = "casa", away = "fuori";

// "Medie per ruolo (giornate 1-30; ...)": the title around the player matchdays, and what it adds when
// they are not the program's.
constexpr std::string_view rolesTitleStart = "Medie per ruolo (giornate 1-";
constexpr std::string_view rolesTitleProgram = ", nel programma 1-30";
constexpr std::string_view rolesTitleEnd = "; medie in punti)";
constexpr std::string_view roleColumns[] = {"Ruolo",       "Giocatori", "Presenze", "Media completa",
                                            "Media netta", "Goal",      "Subiti"};
constexpr std::string_view roleNames[] = {"Portieri", "Difensori", "Centrocampisti", "Attaccanti"};

// V won (vinta), N drawn (nulla), P lost (persa), as Italian league tables write them.
constexpr char resultLetters[] = {'V', 'N', 'P'};

}  // namespace analysisText
