// The real program in a terminal, on a small season: a matchday entered through its dialog shows in
// both lists and is saved byte for byte, and the ideal lineup proposed in the lineup dialog is
// accepted, stored and saved in the matchday's lineup slots.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "program_in_terminal.h"
#include "small_season.h"

namespace {

using namespace e2e::program;
namespace season = e2e::season;
namespace xterm = e2e::xterm;

class DialogsInTerminal : public ProgramInTerminal {
  protected:
    void startWith(const std::string& league) {
        season::writeSeason(folder_, league);
        start();
        ASSERT_TRUE(session_.waitForText(2, 8, season::nameOf(1), 3s)) << session_.screenDump();
    }

    void selectMatchday(int matchday) {
        for (int i = 1; i < matchday; ++i) session_.send(xterm::down);
        ASSERT_TRUE(waitForBar(11 + matchday)) << session_.screenDump();
    }

    bool showsAt(int row, int column, std::string_view text) const {
        return season::textAt(session_, row, column, text) == text;
    }

    // Alt+S and Enter on the name the prompt offers; the league file once it has been rewritten.
    std::string saveUnderTheOfferedName(const std::string& before) {
        session_.send(xterm::alt('s'));
        EXPECT_TRUE(session_.waitForText(11, 33, "File da salvare", 3s)) << session_.screenDump();
        EXPECT_EQ(session_.text(12, 20, 9), std::string(season::leagueName) + "_");
        session_.send(xterm::enter);
        const fs::path file = folder_ / std::string(season::leagueName);
        EXPECT_TRUE(session_.waitUntil([&] { return readFile(file) != before; }, 5s))
            << "the league file was not rewritten\n"
            << session_.screenDump();
        EXPECT_TRUE(session_.waitUntil([&] { return session_.text(11, 33, 15) != "File da salvare"; }, 3s));
        return readFile(file);
    }
};

TEST_F(DialogsInTerminal, AMatchdayEnteredShowsInBothListsAndIsSavedByteForByte) {
    std::string league = season::leagueBytes();
    season::putMarkEntry(league, 1, 5, 128 + 70, 0, 20);  // ROSSI fielded with 7.0, two goals conceded
    season::putMarkEntry(league, 3, 5, 65, 130, 0);       // VERDI: a bonus byte with bit 7 set
    startWith(league);
    selectMatchday(5);

    session_.send(xterm::alt('g'));
    ASSERT_TRUE(session_.waitForText(6, 30, " Impostazione Giornata ", 3s)) << session_.screenDump();
    EXPECT_TRUE(showsAt(8, 24, "Giornata: 5")) << session_.rowText(8);
    // The grid holds matchday 5's entries: ROSSI's four values, VERDI's bonus cut to two cells.
    EXPECT_TRUE(showsAt(14, 18, "01  " + season::nameOf(1))) << session_.rowText(14);
    EXPECT_EQ(session_.text(14, 48, 10), "70 0  20 1");
    EXPECT_EQ(session_.text(16, 48, 10), "65 13 0  0");

    // Opponent, venue, points against, points for, date; then down to BIANCHI in the grid and
    // his mark, bonus, penalty (left at 0) and fielded flag, each typed over the 0 it shows.
    for (const std::string_view key :
         {"Roma", "\t", "C", "\t", "650", "\t", "725", "\t", "12-10-1997", "\t"}) {
        session_.send(key);
    }
    for (const std::string_view key :
         {xterm::down, xterm::backspace, std::string_view("65"), xterm::tab, xterm::backspace,
          std::string_view("30"), xterm::tab, xterm::tab, xterm::backspace, std::string_view("1")}) {
        session_.send(key);
    }
    ASSERT_TRUE(session_.waitUntil([&] { return session_.text(15, 48, 10) == "65 30 0  1"; }, 3s))
        << session_.screenDump();
    session_.send(xterm::enter);

    const std::string matchdayLine =
        " 5   " + season::padded("Roma", 19) + "  C    725    650    2   0   " + "Vittoria     12-10-1997";
    ASSERT_TRUE(session_.waitUntil([&] { return session_.text(16, 3, 76) == matchdayLine; }, 3s))
        << session_.screenDump();
    ASSERT_TRUE(waitForBar(16)) << "the bar painted again on matchday 5";
    // BIANCHI: "+" on matchday 1, "*" on matchday 5, two presences, (65 + 65 + 30) / 2.
    EXPECT_EQ(session_.text(3, 36, 41), "+   *" + std::string(25, ' ') + "  2   80.00")
        << session_.rowText(3);
    EXPECT_EQ(session_.foregroundAt(3, 36), white);
    EXPECT_EQ(session_.foregroundAt(3, 40), ansiLightRed);

    // With the bar moved on, the played matchday shows its colours.
    session_.send(xterm::down);
    ASSERT_TRUE(waitForBar(17)) << session_.screenDump();
    struct Cell {
        int column;
        int foreground;
    };
    for (const Cell cell :
         {Cell{8, white}, Cell{34, ansiYellow}, Cell{41, ansiLightRed}, Cell{48, ansiYellow},
          Cell{52, ansiLightRed}, Cell{56, ansiYellow}, Cell{69, white}}) {
        SCOPED_TRACE(cell.column);
        EXPECT_EQ(session_.foregroundAt(16, cell.column), cell.foreground);
        EXPECT_EQ(session_.backgroundAt(16, cell.column), ansiBlue);
    }

    const std::string saved = saveUnderTheOfferedName(league);
    std::string expected = league;
    const std::size_t record = season::matchdayAt(5);
    season::put(expected, record + season::matchdayField::opponent, season::padded("Roma", 19));
    season::put(expected, record + season::matchdayField::venue, "C");
    season::put(expected, record + season::matchdayField::pointsFor, "725");
    season::put(expected, record + season::matchdayField::pointsAgainst, "650");
    season::put(expected, record + season::matchdayField::goalsFor, "2");
    season::put(expected, record + season::matchdayField::goalsAgainst, "0");
    season::put(expected, record + season::matchdayField::matchDate, "12-10-1997");
    season::putMarkEntry(expected, 2, 5, 193, 30, 0);
    EXPECT_EQ(saved.substr(record + season::matchdayField::pointsFor, 8), "72565020");
    EXPECT_EQ(saved.substr(season::markEntryAt(2, 5), 3), std::string("\xC1\x1E\x00", 3));
    EXPECT_EQ(season::firstDifference(expected, saved), "none")
        << "every other byte as loaded: the reserved bytes, the lineup, the entries of ROSSI and VERDI";
    EXPECT_EQ(firstLine(readFile(folder_ / "Files.dat")), season::leagueName);
}

// The eleven of "4 4 2" with presence weight 0: the best of each role by complete average.
struct Proposed {
    int player;
    char role;
    std::string_view average;
    std::string_view presences;
};
const std::array<Proposed, 11> idealFourFourTwo{{
    {2, 'P', " 65.0", " 1"},
    {7, 'D', " 96.0", " 1"},
    {4, 'D', " 64.0", " 1"},
    {3, 'D', " 62.0", " 2"},
    {5, 'D', " 59.0", " 2"},
    {8, 'C', " 70.0", " 1"},
    {9, 'C', " 68.0", " 1"},
    {10, 'C', " 62.0", " 2"},
    {11, 'C', " 60.0", " 1"},
    {12, 'A', "112.5", " 2"},
    {13, 'A', " 90.0", " 1"},
}};

std::string numberOf(int player) {
    return std::string(season::squad[static_cast<std::size_t>(player - 1)].number);
}

TEST_F(DialogsInTerminal, TheIdealLineupIsProposedAcceptedAndStoredInTheLineupSlots) {
    const std::string league = season::leagueBytes();
    startWith(league);
    selectMatchday(5);

    session_.send(xterm::alt('f'));
    ASSERT_TRUE(session_.waitForText(4, 31, " Imposta formazione ", 3s)) << session_.screenDump();
    EXPECT_TRUE(showsAt(13, 13, "14 fontana ")) << "a bench name in lower case finds its player";

    session_.send("4 4 2");
    session_.send(xterm::f10);
    ASSERT_TRUE(session_.waitForText(4, 32, " Formazione ideale ", 3s)) << session_.screenDump();
    EXPECT_TRUE(showsAt(6, 14, "Modulo utilizzato: 4 4 2            Giornata n°:  5")) << session_.rowText(6);
    for (int position = 1; position <= 11; ++position) {
        const Proposed& proposed = idealFourFourTwo[static_cast<std::size_t>(position - 1)];
        SCOPED_TRACE(position);
        EXPECT_EQ(session_.text(7 + position, 20, 41),
                  season::nameOf(proposed.player) + "    " + proposed.role + "      " +
                      std::string(proposed.average) + "    " + std::string(proposed.presences));
    }
    EXPECT_EQ(session_.foregroundAt(17, 20), ansiYellow) << "GALLO is of the capped category";
    EXPECT_EQ(session_.foregroundAt(8, 20), white);
    EXPECT_EQ(session_.backgroundAt(8, 20), ansiRed);

    session_.send(xterm::enter);
    ASSERT_TRUE(session_.waitForText(4, 31, " Imposta formazione ", 3s)) << session_.screenDump();
    ASSERT_TRUE(session_.waitQuiet(100ms, 3s));
    for (int position = 1; position <= 11; ++position) {
        const Proposed& proposed = idealFourFourTwo[static_cast<std::size_t>(position - 1)];
        SCOPED_TRACE(position);
        EXPECT_EQ(session_.text(7 + position, 38, 23),
                  numberOf(proposed.player) + " " + season::padded(season::nameOf(proposed.player), 20));
        EXPECT_EQ(session_.text(7 + position, 61, 4), std::string(" ► ") + proposed.role);
    }
    // The pitch of "4 4 2": attack, midfield and defence marks.
    EXPECT_EQ(session_.text(8, 20, 11), " X       X ");
    EXPECT_EQ(session_.text(9, 20, 11), "X  X   X  X");
    EXPECT_EQ(session_.text(10, 20, 11), "X  X   X  X");
    EXPECT_TRUE(showsAt(13, 13, "14 fontana ")) << "the bench kept";

    session_.send(xterm::enter);
    ASSERT_TRUE(session_.waitUntil([&] { return session_.text(4, 31, 20) != " Imposta formazione "; }, 3s))
        << session_.screenDump();
    ASSERT_TRUE(waitForBar(16)) << session_.screenDump();

    const std::string saved = saveUnderTheOfferedName(league);
    std::string expected = league;
    const std::size_t record = season::matchdayAt(5);
    season::put(expected, record + season::matchdayField::formation, "4 4 2");
    for (int slot = 1; slot <= 11; ++slot) {
        const int player = idealFourFourTwo[static_cast<std::size_t>(slot - 1)].player;
        season::put(expected, record + season::matchdayField::slot(slot),
                    season::padded(season::nameOf(player), 20));
    }
    EXPECT_EQ(saved.substr(record + season::matchdayField::formation, 5), "4 4 2");
    EXPECT_EQ(saved.substr(record + season::matchdayField::slot(10), 20), season::padded("GALLO", 20));
    EXPECT_EQ(season::firstDifference(expected, saved), "none")
        << "the bench slots, the rest of the record and the squad as loaded";
}

}  // namespace
