// The real program in a terminal, on a small season: each statistics window opened by its hot key
// and from the menu, known by its title and its figures, F12 inside it handing its report to the
// stand-in lp, and Esc giving back the main screen as it was, colours included.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "program_in_terminal.h"
#include "small_season.h"

namespace {

using namespace e2e::program;
namespace season = e2e::season;
namespace xterm = e2e::xterm;

const std::string separator(75, '-');

// A text expected on screen at row, column.
struct Probe {
    int row;
    int column;
    std::string text;
};

// What F12 hands to the spooler: the lines after the page heading, one line of the body (counted
// from the report's first line) and the last line.
struct Report {
    std::vector<std::string> start;
    std::size_t bodyIndex;
    std::string bodyLine;
    std::string lastLine;
    std::size_t lineCount;
};

struct StatisticsWindow {
    std::string name;
    char hotLetter;
    int menuRow;  // the item's place in the menu grid, from 0
    int menuColumn;
    Probe title;  // on the top border, centred on the screen
    Probe figure;
    Report report;
};

// GALLO first with 3 goals; blanks where a goalkeeper's goals conceded would stand.
const Report goalReport{
    {"   Classifaica GOLEADOR", "", separator},
    6,
    "  11  " + season::nameOf(12) + std::string(12, ' ') + "A" + std::string(15, ' ') + " 3 ",
    separator,
    3 + 3 + 14 + 1};
// ROSSI, the first player, 6.0 on matchday 1: round(60 x 0.55) = 33 symbols, "+" for complete averages.
const Report playerReport{{"    Grafico voti giocatore per giornata",
                           "    Nome Giocatore: " + season::nameOf(1), "", " Giorn.  Risultati"},
                          8,
                          "    1 " + std::string(33, '+') + "  6.0",
                          "      Voti comprensivi di bonus e penalità",
                          3 + 5 + 30 + 2};
// Matchday 1 won: a balance of 1 puts "*" in column 40.
const Report trendReport{{"    Grafico andamento squadra per giornata", "",
                          " Giorn." + std::string(25, ' ') + "-     0     +", separator},
                         7,
                         " 1 " + std::string(36, ' ') + "*",
                         separator,
                         3 + 4 + 30 + 1};

// The figures: GALLO's line in the ranking; ROSSI's name; won then lost, the balance 1 in the upper
// half of row 13 and 0 in its lower half; (725 + 640 + 680 + 790) / 4 points a match.
// clang-format off
const std::vector<StatisticsWindow> statisticsWindows{
    {"Goal", 'o', 0, 0, {3, 30, " Classifaica GOLEADOR "},
     {6, 14, "11   " + season::nameOf(12) + std::string(9, ' ') + "A" + std::string(12, ' ') + " 3 "},
     goalReport},
    {"Giocatore", 'i', 1, 0, {3, 20, "Voti totalizzati per giornata di campionato"},
     {5, 17, " Giocatore: " + season::nameOf(1)}, playerReport},
    {"Squadra", 'q', 1, 1, {3, 28, "Grafico andamento squadra"}, {13, 12, "▀ ▄"}, trendReport},
    {"Statistiche", 't', 1, 2, {3, 30, " Statistiche in numeri "},
     {12, 15, "Media per partita:         708.75 "}, trendReport},
};
// clang-format on

// For the failure messages of the parameterised test.
void PrintTo(const StatisticsWindow& window, std::ostream* out) {
    *out << window.name;
}

enum class Opening { byHotKey, fromTheMenu };

void PrintTo(Opening opening, std::ostream* out) {
    *out << (opening == Opening::byHotKey ? "by its hot key" : "from the menu");
}

std::vector<std::string> reportLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Every cell's character and colours: the main screen before a window and after it.
std::string screenPicture(const PtySession& session) {
    std::string picture = session.screenDump();
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            picture += std::to_string(session.foregroundAt(row, column)) + "/" +
                       std::to_string(session.backgroundAt(row, column)) + " ";
        }
        picture += "\n";
    }
    return picture;
}

// Whether the menu item at (rowIndex, columnIndex) is highlighted: its 12 columns on light grey.
bool menuItemOn(const PtySession& session, int rowIndex, int columnIndex) {
    for (int column = 14 * columnIndex + 1; column <= 14 * columnIndex + 12; ++column) {
        if (session.backgroundAt(21 + rowIndex, column) != ansiLightGrey) return false;
    }
    return true;
}

class StatisticsWindowInTerminal
    : public ProgramInTerminal,
      public ::testing::WithParamInterface<std::tuple<StatisticsWindow, Opening>> {
  protected:
    void open(const StatisticsWindow& window, Opening opening) {
        if (opening == Opening::byHotKey) {
            session_.send(xterm::alt(window.hotLetter));
            return;
        }
        session_.send(xterm::escape);
        ASSERT_TRUE(session_.waitUntil([&] { return menuItemOn(session_, 0, 0); }, 3s))
            << session_.screenDump();
        for (int i = 0; i < window.menuRow; ++i) session_.send(xterm::down);
        for (int i = 0; i < window.menuColumn; ++i) session_.send(xterm::right);
        ASSERT_TRUE(
            session_.waitUntil([&] { return menuItemOn(session_, window.menuRow, window.menuColumn); }, 3s))
            << session_.screenDump();
        session_.send(xterm::enter);
    }

    bool shows(const Probe& probe) const {
        return season::textAt(session_, probe.row, probe.column, probe.text) == probe.text;
    }
    bool waitFor(const Probe& probe) {
        return session_.waitUntil([&] { return shows(probe); }, 3s);
    }
};

TEST_P(StatisticsWindowInTerminal, OpensPrintsItsReportAndClosesOnEscape) {
    const StatisticsWindow& window = std::get<0>(GetParam());
    const Opening opening = std::get<1>(GetParam());
    season::writeSeason(folder_, season::leagueBytes());
    start();
    ASSERT_TRUE(session_.waitForText(2, 8, season::nameOf(1), 3s)) << session_.screenDump();
    const std::string mainScreen = screenPicture(session_);

    open(window, opening);
    ASSERT_TRUE(waitFor(window.title)) << session_.screenDump();
    EXPECT_TRUE(shows(window.figure)) << session_.screenDump();

    session_.send(xterm::f12);
    ASSERT_TRUE(session_.waitUntil(
        [&] {
            const std::string text = spoolerText();
            return text.ends_with(window.report.lastLine + "\r\n") &&
                   reportLines(text).size() >= window.report.lineCount;
        },
        5s))
        << spoolerText();
    const std::vector<std::string> lines = reportLines(spoolerText());
    ASSERT_EQ(lines.size(), window.report.lineCount) << spoolerText();
    EXPECT_EQ(lines[0], "                    Gestione Quadrivello campionato 1997-98");
    EXPECT_TRUE(lines[1].starts_with(std::string(14, ' ')) && lines[1].size() > 14) << lines[1];
    EXPECT_EQ(lines[2], "");
    for (std::size_t i = 0; i < window.report.start.size(); ++i) {
        EXPECT_EQ(lines[3 + i], window.report.start[i]) << "report line " << 3 + i;
    }
    EXPECT_EQ(lines[window.report.bodyIndex], window.report.bodyLine);
    ASSERT_TRUE(session_.waitQuiet(200ms, 3s));
    EXPECT_TRUE(shows(window.title)) << "the window stays open after printing\n" << session_.screenDump();

    session_.send(xterm::escape);
    ASSERT_TRUE(session_.waitUntil([&] { return screenPicture(session_) == mainScreen; }, 3s))
        << session_.screenDump();
    EXPECT_TRUE(barOn(12)) << "back in the matchday window";
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<StatisticsWindow, Opening>>& info) {
    const auto& [window, opening] = info.param;
    return window.name + (opening == Opening::byHotKey ? "ByHotKey" : "FromTheMenu");
}

INSTANTIATE_TEST_SUITE_P(EachWindowBothWays, StatisticsWindowInTerminal,
                         ::testing::Combine(::testing::ValuesIn(statisticsWindows),
                                            ::testing::Values(Opening::byHotKey, Opening::fromTheMenu)),
                         caseName);

}  // namespace
