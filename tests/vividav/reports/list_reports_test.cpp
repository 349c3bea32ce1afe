// The matchday list and the squad list, byte for byte as the spooler receives them.
#include <gtest/gtest.h>

#include <string>

#include "league/format/numbers.h"
#include "report_fixture.h"
#include "support/script_console.h"
#include "support/stand_in_spooler.h"
#include "vividav/reports/reports.h"

using namespace vividav::reports;

using namespace report_fixture;

namespace {

// The line of a matchday without an opponent: its number, the 19 stored characters, 3 blanks.
std::string numberOnly(const std::string& numberText) {
    return numberText + blanks(19) + "   ";
}

std::string emptyMatchdays(int first) {
    std::string text;
    for (int number = first; number <= 40; ++number) {
        const std::string digits = std::to_string(number);
        text += numberOnly(blanks(4 - static_cast<int>(digits.size())) + digits + "  ") + "\r\n";
    }
    return text;
}

const std::string matchdayListTop = heading + lines({
                                                  "   Giornate di campionato:",
                                                  "   ",
                                                  "  N°  Avversario            pts  pta  gs ga Risultato  ",
                                                  separator,
                                              });
const std::string matchdayListBottom = lines({
    separator,
    " pts=punti squadra; pta=punti avv.; gs=goal segnati; ga=goal avv.",
});

TEST(MatchdayListReport, ListsEveryMatchdayWithItsResult) {
    buildSmallLeague();
    StandInSpooler lp;
    platform::ScriptConsole console;
    printMatchdayList();
    const std::string body = lines({
        "   1  Città di Borgo" + blanks(5) + "  715  640  1  0  Vittoria   ",
        "   2  Real Pozzo" + blanks(9) + "  655  720  0  2  Sconfitta   ",
        "   3  Sporting Lago" + blanks(6) + "  700  700  1  1  Pareggio   ",
        // Only blanks: no opponent, whatever the points say.
        "   4  " + blanks(19) + "   ",
        // Leading blanks do not hide an opponent; fields never written go out as blanks.
        "   5     Dinamo" + blanks(10) + "  " + blanks(3) + "  " + blanks(3) + "  " + " " + "  " + " " +
            "  Pareggio   ",
    });
    EXPECT_EQ(lp.input(), matchdayListTop + body + emptyMatchdays(6) + matchdayListBottom);
}

TEST(MatchdayListReport, EmptyLeagueStillListsFortyNumbers) {
    resetLeague();
    league.printerDevice = "lpt1:";
    StandInSpooler lp;
    platform::ScriptConsole console;
    printMatchdayList();
    EXPECT_EQ(lp.input(), matchdayListTop + emptyMatchdays(1) + matchdayListBottom);
}

TEST(SquadListReport, ListsPresencesCountAndNetAverageOfEveryPlayer) {
    buildSmallLeague();  // complete averages on screen: the report stays net
    StandInSpooler lp;
    platform::ScriptConsole console;
    printSquadList();
    const std::string expected =
        heading +
        lines({
            "   Giocatori in squadra:",
            "   ",
            "  N°  Nome                 R.  Presenze                        Pr.  Media",
            separator,
            // Fielded, championship only, fielded without a mark: the last counts and lowers the average.
            "   1  Rossi Mario" + blanks(8) + " P   " + "*+*" + blanks(27) + "  3 " + "   41.67" + "   ",
            // A NUL-padded name; the mark of matchday 30 is the last one counted.
            "   7  Neri" + blanks(15) + " C   " + "**" + blanks(27) + "+" + "  3 " + "   63.33" + "   ",
            // An average of 100 or more overflows its picture; matchday 31 is not counted.
            "  10  Verdi Paolo" + blanks(8) + " A   " + "*" + blanks(29) + "  1 " + "   %127.00" + "   ",
            // No marks: 30 blanks, a count of 0 and no average.
            "  12  Gialli Ugo" + blanks(9) + " D   " + blanks(30) + "  0 " + "   ",
            "   9  Blu Enzo" + blanks(11) + " D   " + "+" + blanks(29) + "  1 " + "   60.00" + "   ",
            separator,
            "  * = presenza in squadra     + = presenza in campionato",
        });
    EXPECT_EQ(lp.input(), expected);
}

// A player's presences on all 30 matchdays, none alike in its place of eight: blank, "+", "*" (a
// fielded mark of 0 among them) stand where their matchdays are, and matchdays 31 to 60 show none.
TEST(SquadListReport, PresencesStandAtTheirMatchdays) {
    resetLeague();
    league.printerDevice = "lpt1:";
    league.averageMode = 0;
    PlayerRecord& player = addPlayer("4", "Testa Ugo", 'C');
    const std::string symbols = "+* +*+ +*++ * **+ ++* *+ +** +";  // matchdays 1 to 30
    int count = 0;
    int total = 0;
    for (int matchday = 1; matchday <= 30; ++matchday) {
        const char symbol = symbols[static_cast<std::size_t>(matchday - 1)];
        const int mark = matchday == 9 ? 0 : 50 + matchday;
        if (symbol != ' ') {
            setMark(player, matchday, mark + (symbol == '*' ? 128 : 0));
            ++count;
            total += mark;
        }
    }
    for (int matchday = 31; matchday <= 60; ++matchday) setMark(player, matchday, 128 + 60);
    StandInSpooler lp;
    platform::ScriptConsole console;
    printSquadList();
    const std::string average = formatUsing("   ##.##", static_cast<double>(total) / count);
    const std::string line =
        "  4   Testa Ugo" + blanks(10) + " C   " + symbols + formatUsing(" ## ", count) + average + "   ";
    EXPECT_NE(lp.input().find("\r\n" + line + "\r\n"), std::string::npos) << lp.input();
}

TEST(SquadListReport, EmptySquadHasNoPlayerLines) {
    resetLeague();
    league.printerDevice = "lpt1:";
    StandInSpooler lp;
    platform::ScriptConsole console;
    printSquadList();
    const std::string expected =
        heading + lines({
                      "   Giocatori in squadra:",
                      "   ",
                      "  N°  Nome                 R.  Presenze                        Pr.  Media",
                      separator,
                      separator,
                      "  * = presenza in squadra     + = presenza in campionato",
                  });
    EXPECT_EQ(lp.input(), expected);
}

}  // namespace
