// The real program printing: the list of the active window handed to the stand-in lp, the second
// port chosen by its marker file, and a failing spooler.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "program_in_terminal.h"

namespace {

using namespace e2e::program;
using e2e::program::ProgramInTerminal;

// Report lines as the spooler gets them: UTF-8, each ended by CR LF.
const std::string separator = std::string(75, '-') + "\r\n";
const std::string heading = "                    Gestione Quadrivello campionato 1997-98\r\n";

std::vector<std::string> reportLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

int numberIn(char digit) {
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

// The matchday list's line of matchday 1, from the fields of its record in the league file.
std::string firstMatchdayLine(const std::string& league) {
    const std::string record = league.substr(32, 429);
    const int goalsFor = numberIn(record[28]);
    const int goalsAgainst = numberIn(record[29]);
    const char* result = goalsFor < goalsAgainst   ? "  Sconfitta"
                         : goalsFor > goalsAgainst ? "  Vittoria"
                                                   : "  Pareggio";
    return "   1  " + record.substr(0, 19) + "  " + record.substr(22, 3) + "  " + record.substr(25, 3) +
           "  " + record.substr(28, 1) + "  " + record.substr(29, 1) + result + "   ";
}

TEST_F(ProgramInTerminal, F12HandsTheMatchdayListToTheSpooler) {
    const std::string league = readFile(folder_ / copyDemo());
    start();
    const std::string before = session_.screenDump();
    session_.send(e2e::xterm::f12);
    ASSERT_TRUE(waitForSpooler(" pts=punti squadra; pta=punti avv.; gs=goal segnati; ga=goal avv.\r\n"))
        << spoolerText();
    EXPECT_EQ(spoolerArguments(), "-t Giornate di campionato\n") << "lpt1: is lp for the default printer";
    const std::vector<std::string> lines = reportLines(spoolerText());
    ASSERT_EQ(lines.size(), 3U + 4U + 40U + 2U);
    EXPECT_EQ(lines[0] + "\r\n", heading);
    EXPECT_TRUE(lines[1].starts_with(std::string(14, ' ')) && lines[1].size() > 14) << lines[1];
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "   Giornate di campionato:");
    EXPECT_EQ(lines[4], "   ");
    EXPECT_EQ(lines[5], "  N°  Avversario            pts  pta  gs ga Risultato  ");
    EXPECT_EQ(lines[6] + "\r\n", separator);
    EXPECT_EQ(lines[7], firstMatchdayLine(league));
    // An empty matchday: its number, the opponent field of 19 NULs (sent as blanks) and 3 blanks.
    EXPECT_EQ(lines[7 + 39], "  40  " + std::string(19 + 3, ' '));
    EXPECT_EQ(lines[47] + "\r\n", separator);
    // The printer was ready: no message, the screen as it was.
    ASSERT_TRUE(session_.waitQuiet(200ms, 3s));
    EXPECT_EQ(session_.screenDump(), before);
}

TEST_F(ProgramInTerminal, F12InTheSquadWindowPrintsTheSquadOnTheSecondPort) {
    const std::string league = readFile(folder_ / copyDemo());
    { std::ofstream marker(folder_ / "pLPT2.PRN"); }
    start();
    session_.send(e2e::xterm::tab);
    ASSERT_TRUE(waitForBar(2)) << session_.screenDump();
    session_.send(e2e::xterm::f12);
    ASSERT_TRUE(waitForSpooler("  * = presenza in squadra     + = presenza in campionato\r\n"))
        << spoolerText();
    EXPECT_EQ(spoolerArguments(), "-d lpt2 -t Giocatori in squadra\n");
    const std::vector<std::string> lines = reportLines(spoolerText());
    const std::size_t players = (league.size() - matchdaysEnd) / leagueLayout::playerSize;
    ASSERT_EQ(lines.size(), 3U + 4U + players + 2U);
    EXPECT_EQ(lines[3], "   Giocatori in squadra:");
    EXPECT_EQ(lines[5], "  N°  Nome                 R.  Presenze                        Pr.  Media");
    const std::string player = league.substr(matchdaysEnd, leagueLayout::playerSize);
    EXPECT_TRUE(lines[7].starts_with("  " + player.substr(20, 2) + "  " + player.substr(0, 19) + " " +
                                     player.substr(22, 1) + "   "))
        << lines[7];
    EXPECT_TRUE(lines[7].ends_with("   ")) << lines[7];
}

TEST_F(ProgramInTerminal, AFailingSpoolerGivesOneMessage) {
    copyDemo();
    start(/*spoolerFails=*/true);
    session_.send(e2e::xterm::f12);
    ASSERT_TRUE(session_.waitForText(12, 31, "Stampante non pronta", 5s)) << session_.screenDump();
    EXPECT_EQ(session_.backgroundAt(12, 31), ansiRed);
    session_.send(" ");
    ASSERT_TRUE(session_.waitUntil([&] { return session_.text(12, 31, 20) != "Stampante non pronta"; }, 3s));
    ASSERT_TRUE(session_.waitQuiet(300ms, 3s));
    EXPECT_EQ(session_.screenDump().find("Stampante non pronta"), std::string::npos) << session_.screenDump();
    EXPECT_TRUE(barOn(12)) << "back in the matchday window";
}

}  // namespace
