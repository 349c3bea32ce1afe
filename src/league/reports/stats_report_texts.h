// The texts of the three statistics reports, kept together, as code page 437.
#pragma once

#include <string>

#include "text/cp437.h"

struct StatsReportTexts {
    // The goal-scorer ranking.
    std::string rankingTitle = "   Classifaica GOLEADOR"_cp;

    // One player's marks per matchday.
    std::string graphTitle = "    Grafico voti giocatore per giornata"_cp;
    std::string graphPlayer = "    Nome Giocatore: "_cp;
    std::string graphColumns = " Giorn.  Risultati"_cp;
    std::string graphComplete = "      Voti comprensivi di bonus e penalità"_cp;
    std::string graphNet = "      Voti netti"_cp;

    // The team trend per matchday.
    std::string trendTitle = "    Grafico andamento squadra per giornata"_cp;
    std::string trendColumns = " Giorn." + std::string(25, ' ') + "-     0     +";
};

// Built on first use, after the code page tables exist.
inline const StatsReportTexts& statsReportTexts() {
    static const StatsReportTexts texts;
    return texts;
}
