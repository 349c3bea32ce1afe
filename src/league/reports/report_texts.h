// The texts of the printed reports, kept together, as code page 437.
#pragma once

#include <string>

#include "text/cp437.h"

struct ReportTexts {
    // The frame.
    std::string headingTitle = "                    Gestione Quadrivello campionato 1997-98"_cp;
    std::string headingCopyright = "              Copyright (C) 2026 gli sviluppatori di vividav"_cp;
    std::string separator = std::string(75, '-');

    // Lineup of a matchday.
    std::string lineupTitle = "   Formazione giornata n°: "_cp;
    std::string lineupFormation = "   Modulo: "_cp;
    std::string lineupPlayers = "   Giocatori in campo ed in panchina:"_cp;

    // All matchdays.
    std::string matchdaysTitle = "   Giornate di campionato:"_cp;
    std::string matchdaysColumns = "  N°  Avversario            pts  pta  gs ga Risultato  "_cp;
    std::string matchdaysLost = "  Sconfitta"_cp;
    std::string matchdaysWon = "  Vittoria"_cp;
    std::string matchdaysDrawn = "  Pareggio"_cp;
    std::string matchdaysLegend = " pts=punti squadra; pta=punti avv.; gs=goal segnati; ga=goal avv."_cp;

    // The squad.
    std::string squadTitle = "   Giocatori in squadra:"_cp;
    std::string squadColumns = "  N°  Nome                 R.  Presenze                        Pr.  Media"_cp;
    std::string squadLegend = "  * = presenza in squadra     + = presenza in campionato"_cp;

    // Marks of a matchday.
    std::string marksTitle = "   Giornata n° "_cp;
    std::string marksSubtitle = "   Votazioni totalizzate dai giocatori:"_cp;
    std::string marksColumns = "   N°  Nome                 Pt  P+  P-  Presenza in squadra"_cp;
    std::string marksFielded = "        Si"_cp;
};

// Built on first use, after the code page tables exist.
inline const ReportTexts& reportTexts() {
    static const ReportTexts texts;
    return texts;
}
