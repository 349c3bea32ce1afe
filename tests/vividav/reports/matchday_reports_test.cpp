// The lineup and the marks of one matchday, byte for byte as the spooler receives them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "report_fixture.h"
#include "support/script_console.h"
#include "support/stand_in_spooler.h"
#include "vividav/reports/reports.h"

using namespace vividav::reports;

using namespace report_fixture;

namespace {

TEST(LineupReport, PrintsFormationAndSlotsOneToSixteen) {
    buildSmallLeague();
    league.currentMatchday = 3;
    StandInSpooler lp;
    platform::ScriptConsole console;
    printLineup();
    const std::string expected = heading + lines({
                                               "   Formazione giornata n°:  3 ",
                                               "   Modulo: 4 4 2",
                                               "",
                                               "   Giocatori in campo ed in panchina:",
                                               separator,
                                               "   Rossi Mario" + blanks(9),
                                               "   Neri" + blanks(16),
                                               "   Verdi Paolo" + blanks(9),
                                               "   Gialli Ugo" + blanks(10),
                                               "   Blu Enzo" + blanks(12),
                                               "   Bruni Ivo" + blanks(11),
                                               "   Viola Dino" + blanks(10),
                                               "   Grigi Aldo" + blanks(10),
                                               "   Rosa Nino" + blanks(11),
                                               "   Mori Ezio" + blanks(11),
                                               "   Conti Raoul" + blanks(9),
                                               separator,
                                               "   Sala Tito" + blanks(11),
                                               "   Fabbri Omar" + blanks(9),
                                               "   " + blanks(20),
                                               "   Galli Leo" + blanks(11),
                                               "   Ferri Ugo" + blanks(11),
                                               separator,
                                           });
    EXPECT_EQ(lp.input(), expected);
}

// A matchday never edited, and a selection outside 1..40 (record 0 holds data that is never shown):
// both print sixteen empty slots.
TEST(LineupReport, MatchdayNeverEditedOrOutOfRangePrintsSixteenEmptySlots) {
    for (const auto& [number, numberText] : {std::pair{12, " 12 "}, {0, " 0 "}, {41, " 41 "}}) {
        SCOPED_TRACE(number);
        buildSmallLeague();
        put(league.matchdays[0].formation, "3 4 3");
        for (int slot = 1; slot <= 16; ++slot) put(league.matchdays[0].lineup[slot], "Ombra");
        league.currentMatchday = number;
        StandInSpooler lp;
        platform::ScriptConsole console;
        printLineup();
        const std::string slot = "   " + blanks(20);
        const std::string expected = heading + lines({
                                                   "   Formazione giornata n°: " + std::string(numberText),
                                                   "   Modulo: " + blanks(5),
                                                   "",
                                                   "   Giocatori in campo ed in panchina:",
                                                   separator,
                                                   slot,
                                                   slot,
                                                   slot,
                                                   slot,
                                                   slot,
                                                   slot,
                                                   slot,
                                                   slot,
                                                   slot,
                                                   slot,
                                                   slot,
                                                   separator,
                                                   slot,
                                                   slot,
                                                   slot,
                                                   slot,
                                                   slot,
                                                   separator,
                                               });
        EXPECT_EQ(lp.input(), expected);
    }
}

TEST(MatchdayMarksReport, PrintsEveryPlayersMarkBonusPenaltyAndFielded) {
    buildSmallLeague();
    league.currentMatchday = 1;
    StandInSpooler lp;
    platform::ScriptConsole console;
    printMatchdayMarks();
    const std::string expected =
        heading + lines({
                      "   Giornata n°  1 ",
                      "   Votazioni totalizzate dai giocatori:",
                      "",
                      "   N°  Nome                 Pt  P+  P-  Presenza in squadra",
                      separator,
                      "    1  Rossi Mario" + blanks(8) + " 65   0  20 " + "        Si",
                      // Fielded without a mark: no "Si".
                      "    7  Neri" + blanks(15) + "  0   0   0 ",
                      // The whole bonus byte is printed, and what does not fit its picture overflows.
                      "   10  Verdi Paolo" + blanks(8) + " %127  %200   0 " + "        Si",
                      "   12  Gialli Ugo" + blanks(9) + "  0   0   0 ",
                      // A mark in the championship only: no "Si".
                      "    9  Blu Enzo" + blanks(11) + " 60   0   0 ",
                      separator,
                  });
    EXPECT_EQ(lp.input(), expected);
}

// Outside 1..40 every player prints an empty entry, even where the marks table holds more entries.
TEST(MatchdayMarksReport, SelectionOutsideTheSeasonPrintsEmptyEntries) {
    buildSmallLeague();
    setMark(league.squad[1], 41, 128 + 70, 10, 5);
    league.currentMatchday = 41;
    StandInSpooler lp;
    platform::ScriptConsole console;
    printMatchdayMarks();
    const std::string empty = "  0   0   0 ";
    const std::string expected = heading + lines({
                                               "   Giornata n°  41 ",
                                               "   Votazioni totalizzate dai giocatori:",
                                               "",
                                               "   N°  Nome                 Pt  P+  P-  Presenza in squadra",
                                               separator,
                                               "    1  Rossi Mario" + blanks(8) + empty,
                                               "    7  Neri" + blanks(15) + empty,
                                               "   10  Verdi Paolo" + blanks(8) + empty,
                                               "   12  Gialli Ugo" + blanks(9) + empty,
                                               "    9  Blu Enzo" + blanks(11) + empty,
                                               separator,
                                           });
    EXPECT_EQ(lp.input(), expected);
}

}  // namespace
