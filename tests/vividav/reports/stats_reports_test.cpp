// The three statistics reports, byte for byte as the spooler receives them: the goal-scorer
// ranking, one player's marks as bars and the team trend.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/printer.h"
#include "report_fixture.h"
#include "support/script_console.h"
#include "support/stand_in_spooler.h"
#include "vividav/reports/reports.h"

using namespace vividav::reports;

using namespace report_fixture;

namespace {

void startLeague() {
    resetLeague();
    league.printerDevice = "lpt1:";
}

// ---- Goal-scorer ranking ----

// Four players: a goalkeeper with 3 goals conceded, a forward with 2 goals (bonus 65 and 25), a
// lower-case goalkeeper with 15 conceded, a defender with a penalty and a NUL-padded name. Marks of
// matchday 31 count nowhere.
void buildRankingLeague() {
    startLeague();
    PlayerRecord& rossi = addPlayer(" 1", "Rossi Mario", 'P');
    setMark(rossi, 1, 60, 0, 20);
    setMark(rossi, 2, 60, 0, 15);
    PlayerRecord& bianchi = addPlayer(" 9", "Bianchi Nicolò"_cp, 'A');
    setMark(bianchi, 1, 70, 65);
    setMark(bianchi, 2, 60, 25);
    PlayerRecord& verdi = addPlayer("12", "Verdi Ugo", 'p');
    setMark(verdi, 1, 50, 0, 127);
    setMark(verdi, 2, 50, 0, 30);
    setMark(verdi, 31, 50, 0, 50);
    PlayerRecord& neri = addPlayer(" 7", "Neri", 'D', '\0');
    setMark(neri, 1, 128 + 65, 30, 40);
    setMark(neri, 31, 60, 90);
}

const std::string rankingTop = heading + lines({"   Classifaica GOLEADOR", "", separator});

TEST(GoalRankingReport, PrintsTheOrderItIsGivenWithGoalkeepersConceded) {
    buildRankingLeague();
    StandInSpooler lp;
    platform::ScriptConsole console;
    // The order rankPlayers gives with byGoals for goals 0, 2, 0, 1: the tie of 1 and 3 as 3, 1.
    printGoalRanking(std::vector<int>{0, 2, 4, 3, 1});
    const std::string expected =
        rankingTop +
        lines({
            "   9  Bianchi Nicolò     " + blanks(12) + "A" + blanks(7) + blanks(3) + blanks(5) + " 2 ",
            "   7  Neri" + blanks(15) + blanks(12) + "D" + blanks(7) + blanks(3) + blanks(5) + " 1 ",
            // Two-digit goals conceded take a fourth column; a lower-case "p" is a goalkeeper.
            "  12  Verdi Ugo" + blanks(10) + blanks(12) + "p" + blanks(7) + " 15 " + blanks(5) + " 0 ",
            "   1  Rossi Mario" + blanks(8) + blanks(12) + "P" + blanks(7) + " 3 " + blanks(5) + " 0 ",
            separator,
        });
    EXPECT_EQ(lp.input(), expected);
}

TEST(GoalRankingReport, EmptySquadPrintsTitlesAndTwoSeparators) {
    startLeague();
    StandInSpooler lp;
    platform::ScriptConsole console;
    printGoalRanking(std::vector<int>(1, 0));
    EXPECT_EQ(lp.input(), rankingTop + lines({separator}));
}

// ---- Player graph ----

// The scale line spelt by the columns of its marks.
std::string scaleLine() {
    std::string scale(76, '-');
    const std::pair<int, char> marks[] = {{6, '0'},  {11, '1'}, {17, '2'}, {23, '3'}, {28, '4'}, {33, '5'},
                                          {39, '6'}, {45, '7'}, {50, '8'}, {55, '9'}, {60, '1'}, {61, '0'}};
    for (const auto& [column, mark] : marks) scale[static_cast<std::size_t>(column - 1)] = mark;
    return scale;
}

std::string matchdayNumber(int matchday) {
    const std::string digits = std::to_string(matchday);
    return blanks(5 - static_cast<int>(digits.size())) + digits + " ";
}

// A player at index 2, with marks chosen for their bars in either mode (the comments give complete
// and net): matchdays 10, 11 to 29 and 31 print their number only.
void buildGraphLeague() {
    startLeague();
    addPlayer(" 1", "Rossi Mario", 'P');
    PlayerRecord& verdi = addPlayer("10", "Verdità Paolo"_cp, 'A');
    setMark(verdi, 1, 128 + 75);   // 75: 41.25 symbols, 41
    setMark(verdi, 2, 60, 0, 60);  // 0 / 60
    setMark(verdi, 3, 40, 0, 60);  // -20 / 40
    setMark(verdi, 4, 10);         // 10: 5.5, rounded up to 6
    setMark(verdi, 5, 65);         // 65: 35.75, 36
    setMark(verdi, 6, 128 + 100);  // 100: 55, the last under the "0" of "10"
    setMark(verdi, 7, 127, 30);    // 157: 86, past column 80 / 127: 69.85, 70
    setMark(verdi, 8, 0, 30);      // 30: 16.5, 17 / 0
    setMark(verdi, 9, 1);          // 1: 0.55, 1
    setMark(verdi, 30, 50);        // 50: 27.5, 28
    setMark(verdi, 31, 70);        // never printed
    league.currentPlayer = 2;
}

std::string graphReport(char symbol, const std::vector<std::string>& bars, const std::string& closing) {
    std::string text = heading + lines({
                                     "    Grafico voti giocatore per giornata",
                                     "    Nome Giocatore: Verdità Paolo      ",
                                     "",
                                     " Giorn.  Risultati",
                                     scaleLine(),
                                 });
    for (int matchday = 1; matchday <= 30; ++matchday) {
        std::string bar = matchday <= 9 ? bars[static_cast<std::size_t>(matchday - 1)] : "";
        if (matchday == 30) bar = bars[9];
        for (char& c : bar)
            if (c == '#') c = symbol;
        text += matchdayNumber(matchday) + bar + "\r\n";
    }
    return text + lines({separator, closing});
}

std::string bar(int symbols, const std::string& value) {
    return std::string(static_cast<std::size_t>(symbols), '#') + value;
}

TEST(PlayerGraphReport, BarsAndValuesInEitherMode) {
    struct Case {
        const char* name;
        int averageMode;
        char symbol;
        std::vector<std::string> bars;  // matchdays 1 to 9, then 30
        const char* closing;
    };
    const Case cases[] = {
        {"complete",
         -1,
         '+',
         {bar(41, "  7.5"), "", "", bar(6, "  1.0"), bar(36, "  6.5"), bar(55, " 10.0"), bar(86, " 15.7"),
          bar(17, "  3.0"), bar(1, "  0.1"), bar(28, "  5.0")},
         "      Voti comprensivi di bonus e penalità"},
        {"net",
         0,
         '*',
         {bar(41, "  7.5"), bar(33, "  6.0"), bar(22, "  4.0"), bar(6, "  1.0"), bar(36, "  6.5"),
          bar(55, " 10.0"), bar(70, " 12.7"), "", bar(1, "  0.1"), bar(28, "  5.0")},
         "      Voti netti"},
        // Any non-zero mode counts as complete.
        {"complete as 1",
         1,
         '+',
         {bar(41, "  7.5"), "", "", bar(6, "  1.0"), bar(36, "  6.5"), bar(55, " 10.0"), bar(86, " 15.7"),
          bar(17, "  3.0"), bar(1, "  0.1"), bar(28, "  5.0")},
         "      Voti comprensivi di bonus e penalità"},
    };
    for (const Case& c : cases) {
        buildGraphLeague();
        league.averageMode = static_cast<std::int16_t>(c.averageMode);
        StandInSpooler lp;
        platform::ScriptConsole console;
        printPlayerGraph();
        EXPECT_EQ(lp.input(), graphReport(c.symbol, c.bars, c.closing)) << c.name;
    }
}

TEST(PlayerGraphReport, TenEndsItsBarUnderTheZeroOfTen) {
    buildGraphLeague();
    StandInSpooler lp;
    platform::ScriptConsole console;
    printPlayerGraph();
    const std::string input = lp.input();
    const std::size_t line = input.find("\r\n    6 ") + 2;
    const std::string sixth = input.substr(line, input.find("\r\n", line) - line);
    EXPECT_EQ(sixth.find('+'), 6u);    // column 7
    EXPECT_EQ(sixth.rfind('+'), 60u);  // column 61
    EXPECT_EQ(scaleLine().substr(59, 2), "10");
}

// ---- Team trend ----

void putGoals(int matchday, std::string_view opponent, char goalsFor, char goalsAgainst) {
    putMatchday(matchday, opponent, "700", "700", goalsFor, goalsAgainst);
}

// Won, lost, won; an opponent with nothing else entered; a played matchday without opponent; a
// NUL-padded opponent behind leading blanks, lost; an opponent of blanks only; two-digit matchdays
// won and lost twice; matchday 31 never printed.
void buildTrendLeague() {
    startLeague();
    putGoals(1, "Città di Borgo"_cp, '2', '1');
    putGoals(2, "Real Pozzo", '0', '1');
    putGoals(3, "Sporting Lago", '3', '0');
    put(league.matchdays[4].opponent, "Atletico Monte");
    putGoals(5, "", '1', '0');
    std::memset(league.matchdays[6].opponent, 0, sizeof league.matchdays[6].opponent);
    std::memcpy(league.matchdays[6].opponent, "   Dinamo", 9);
    league.matchdays[6].goalsFor = '0';
    league.matchdays[6].goalsAgainst = '2';
    putGoals(7, "", '4', '0');
    putGoals(10, "Virtus Colle", '4', '1');
    putGoals(12, "Union Valle", '0', '3');
    putGoals(13, "Olimpia Piana", '1', '2');
    putGoals(31, "Fuori Stagione", '5', '0');
}

TEST(TeamTrendReport, StarMovesWithWinsAndLossesOfMatchdaysWithAnOpponent) {
    buildTrendLeague();
    StandInSpooler lp;
    platform::ScriptConsole console;
    printTeamTrend();
    std::string expected =
        heading + lines({
                      "    Grafico andamento squadra per giornata",
                      "",
                      " Giorn." + blanks(25) + "-     0     +",
                      separator,
                      " 1 " + blanks(36) + "*",  // won: column 40
                      " 2 " + blanks(35) + "*",  // lost: column 39
                      " 3 " + blanks(36) + "*",  // won: column 40
                      " 4 " + blanks(36) + "*",  // no goals entered: a draw
                      " 5 ",
                      " 6 " + blanks(35) + "*",
                      " 7 ",
                      " 8 ",
                      " 9 ",
                      " 10 " + blanks(36) + "*",  // a balance of 1 one column further right
                      " 11 ",
                      " 12 " + blanks(35) + "*",
                      " 13 " + blanks(34) + "*",
                  });
    for (int matchday = 14; matchday <= 30; ++matchday) expected += " " + std::to_string(matchday) + " \r\n";
    expected += lines({separator});
    EXPECT_EQ(lp.input(), expected);
}

// ---- The frame ----

TEST(StatsReports, FailingPrinterEndsEachInOneMessage) {
    struct Report {
        const char* name;
        void (*print)();
    };
    const Report reports[] = {
        {"printGoalRanking",
         [] {
             printGoalRanking(std::vector<int>{0, 2, 4, 3, 1});
         }},
        {"printPlayerGraph", [] { printPlayerGraph(); }},
        {"printTeamTrend", [] { printTeamTrend(); }},
    };
    for (const Report& report : reports) {
        buildRankingLeague();
        league.currentPlayer = 1;
        StandInSpooler lp(StandInSpooler::Behaviour::missing);
        platform::ScriptConsole console;
        bool messageSeen = false;
        console.check([&] {
            messageSeen = true;
            EXPECT_EQ(platform::screenText(12, 31, 20), "Stampante non pronta") << report.name;
        });
        console.key(platform::keys::enter);  // one key: a second message would run the script out
        const auto before = platform::videoMemory;
        EXPECT_SCRIPT_RUNS(report.print()) << report.name;
        EXPECT_TRUE(messageSeen) << report.name;
        EXPECT_EQ(platform::videoMemory, before) << report.name;
    }
}

}  // namespace
