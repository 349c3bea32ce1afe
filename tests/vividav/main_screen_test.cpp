// The main screen after start-up, cell by cell: frame, titles, scroll bars, menu bar, credits and
// status line; and what the start-up reopens from the last-file memory.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "league/model/league.h"
#include "main_test_support.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/script_console.h"
#include "text/cp437.h"
#include "text/repeated.h"
#include "vividav/vividav.h"

using namespace vividav;

namespace {

using mainTest::MainScreenTest;
using platform::attributeAt;
using platform::attributeText;
using platform::characterAt;
using platform::screenText;

constexpr std::uint8_t frameColour = 0x17, textColour = 0x1f, hotColour = 0x1e, labelColour = 0x1c;
constexpr std::uint8_t statusColour = 0x3f, barColour = 0x70;

void expectFrame() {
    const std::string rule = repeated("═", 78);
    std::string top = "╔" + rule + "╗";
    EXPECT_EQ(screenText(1, 1, 29), "╔" + repeated("═", 28));
    EXPECT_EQ(screenText(1, 30, 22), " Giocatori in squadra ");
    EXPECT_EQ(screenText(1, 52, 13), repeated("═", 13));
    EXPECT_EQ(screenText(1, 65, 16), "Medie complete═╗");
    EXPECT_EQ(attributeText(1, 1, 64), platform::sameAttributeText(frameColour, 64));
    EXPECT_EQ(attributeText(1, 65, 14), platform::sameAttributeText(labelColour, 14));
    EXPECT_EQ(attributeText(1, 79, 2), platform::sameAttributeText(frameColour, 2));

    EXPECT_EQ(screenText(11, 1, 28), "╠" + repeated("═", 27));
    EXPECT_EQ(screenText(11, 29, 24), " Giornate di campionato ");
    EXPECT_EQ(screenText(11, 53, 28), repeated("═", 27) + "╣");
    EXPECT_EQ(attributeText(11, 1, 80), platform::sameAttributeText(frameColour, 80));

    EXPECT_EQ(screenText(20, 1, 80), "╚" + rule + "╝");
    EXPECT_EQ(attributeText(20, 1, 80), platform::sameAttributeText(frameColour, 80));

    for (int row = 2; row <= 19; ++row) {
        if (row == 11) continue;
        EXPECT_EQ(screenText(row, 1, 1), "║") << row;
        EXPECT_EQ(attributeAt(row, 1), frameColour) << row;
        EXPECT_EQ(attributeAt(row, 80), frameColour) << row;
    }
}

// Both scroll bars in column 80: arrows at the pane's ends, the track between, the thumb on thumbRow.
void expectScrollBar(int topRow, int bottomRow, int thumbRow) {
    EXPECT_EQ(characterAt(topRow, 80), 24);
    EXPECT_EQ(characterAt(bottomRow, 80), 25);
    for (int row = topRow + 1; row < bottomRow; ++row) {
        EXPECT_EQ(screenText(row, 80, 1), row == thumbRow ? "█" : "▒") << row;
    }
}

struct MenuItemCase {
    int row, column;
    std::string text;
    int hotColumn;
};

void expectMenuBar() {
    const MenuItemCase items[] = {
        {21, 2, "Goal ", 3},           {21, 15, " Giornata ", 16}, {21, 29, " Formazione ", 30},
        {21, 43, " Vis. medie", 44},   {22, 2, "Giocatore ", 3},   {22, 15, " Squadra ", 17},
        {22, 29, " Statistiche ", 31}, {23, 2, "Carica ", 2},      {23, 15, " Salva ", 16},
        {23, 29, " Esci ", 30},        {23, 43, " Shell", 45},
    };
    for (const MenuItemCase& item : items) {
        SCOPED_TRACE(item.text);
        const int length = static_cast<int>(item.text.size());
        EXPECT_EQ(screenText(item.row, item.column, length), item.text);
        for (int column = item.column; column < item.column + length; ++column) {
            EXPECT_EQ(attributeAt(item.row, column), column == item.hotColumn ? hotColour : textColour)
                << column;
        }
    }
    EXPECT_EQ(screenText(22, 43, 14), std::string(14, ' '));  // the middle row has three items
}

void expectCreditsAndStatusLine() {
    EXPECT_EQ(screenText(21, 63, 16), "(C) 2026 vividav");
    EXPECT_EQ(screenText(22, 63, 16), "gli sviluppatori");
    EXPECT_EQ(screenText(23, 63, 13), "Versione 1.4b");
    for (int row = 21; row <= 23; ++row) EXPECT_EQ(attributeAt(row, 63), frameColour) << row;
    const std::string status = "[F1] - Help  [ESC] - Menu   [F6] o [TAB] - Cambia finestra   [F12] - Stampa";
    EXPECT_EQ(screenText(25, 1, 80), status + std::string(80 - status.size(), ' '));
    EXPECT_EQ(attributeText(25, 1, 80), platform::sameAttributeText(statusColour, 80));
    EXPECT_EQ(attributeText(24, 1, 80), platform::sameAttributeText(textColour, 80));
}

TEST_F(MainScreenTest, FirstStartShowsTheWholeLayout) {
    console->check([] {
        expectFrame();
        expectScrollBar(2, 10, 3);    // the squad's, drawn at 0 per cent
        expectScrollBar(12, 19, 13);  // matchday 1 of 40: 2 per cent
        expectMenuBar();
        expectCreditsAndStatusLine();
        // The start message is gone and the squad pane is empty.
        for (int row = 2; row <= 10; ++row) EXPECT_EQ(screenText(row, 2, 78), std::string(78, ' ')) << row;
        EXPECT_EQ(attributeText(3, 4, 39),
                  platform::sameAttributeText(textColour, 39));  // blanked where it stood
        // Matchdays 1 to 8 listed, the first one under the bar, no marker.
        for (int m = 1; m <= 8; ++m) {
            EXPECT_EQ(screenText(11 + m, 2, 6), "  " + std::to_string(m) + "   ") << m;
        }
        EXPECT_EQ(attributeText(12, 3, 76), platform::sameAttributeText(barColour, 76));
        EXPECT_EQ(attributeAt(12, 2), textColour);
        EXPECT_EQ(attributeAt(12, 79), textColour);
        EXPECT_EQ(attributeText(13, 3, 76), platform::sameAttributeText(textColour, 76));
    });
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, StartMessageIsShownWhileTheLeagueIsReopened) {
    // The league file is the last thing read before the lists are drawn; a conversion question shows
    // the screen as it stands then.
    std::ofstream("VECCHIA.QDL", std::ios::binary).write("\x03\x01", 2);  // version 259, header cut short
    mainTest::writeLastFileMemory("VECCHIA.QDL");
    console->check([] {
        EXPECT_EQ(screenText(3, 4, 39), "Avvio del programma... Attendere prego.");
        EXPECT_EQ(attributeText(3, 4, 39), platform::sameAttributeText(textColour, 39));
    });
    console->key(" ");  // dismisses the message of the unreadable header
    runUntilScriptEnds();
    EXPECT_EQ(squadSize(), 0);
}

TEST_F(MainScreenTest, FirstRunWithoutFilesDatKeepsTheMatchdayWindowOnF6) {
    console->key(platform::keys::down).key(platform::keys::f6).check([] {
        EXPECT_EQ(league.activeWindow, 2);
        EXPECT_EQ(league.currentMatchday, 2);
        EXPECT_EQ(league.currentPlayer, 0);
        EXPECT_EQ(attributeText(13, 3, 76), platform::sameAttributeText(barColour, 76));
        EXPECT_EQ(characterAt(13, 2), ' ');  // the marker written on leaving is erased again
    });
    console->key(platform::keys::tab).check([] { EXPECT_EQ(league.activeWindow, 2); });
    runUntilScriptEnds();
    EXPECT_EQ(squadSize(), 0);
    EXPECT_EQ(league.averageMode, -1);
    EXPECT_EQ(league.printerDevice, "lpt1:");
}

TEST_F(MainScreenTest, StartReopensTheLeagueNamedInFilesDat) {
    mainTest::LeagueFileImage image;
    image.matchday(1, "Atletico Borgo", 'C', "715", "640", '2', '1', "12-10-2025");
    const int first = image.player("Rossi Mario", 'S', " 1", 'P');
    image.mark(first, 1, 128 + 65, 0, 10);
    image.players(10);
    installLeague(image, 0);
    console->check([] {
        EXPECT_EQ(league.leagueFileName, "STAGIONE.QDL");
        EXPECT_EQ(squadSize(), 11);
        EXPECT_EQ(league.currentPlayer, 1);
        EXPECT_EQ(screenText(1, 65, 14), "Medie nette   ");
        EXPECT_EQ(screenText(2, 4, 25), " 1  Rossi Mario          ");
        EXPECT_EQ(screenText(2, 66, 11), "  1   65.00");      // net: the penalty does not count
        EXPECT_EQ(screenText(3, 4, 16), " 1  Giocatore 1 ");  // over the blanked start message
        EXPECT_EQ(screenText(10, 4, 16), " 8  Giocatore 8 ");
        EXPECT_EQ(screenText(12, 3, 34), " 1   Atletico Borgo       C    715");
        expectScrollBar(2, 10, 3);
    });
    runUntilScriptEnds();
}

// Files.dat holds the name in code page 437; the file on disk has it in UTF-8.
TEST_F(MainScreenTest, StartReopensALeagueWhoseNameHasAccentedLetters) {
    mainTest::squadOf(3).write("Città.QDL");
    mainTest::writeLastFileMemory("Città.QDL"_cp);
    runUntilScriptEnds();
    EXPECT_EQ(league.leagueFileName, "Città.QDL"_cp);
    EXPECT_EQ(squadSize(), 3);
}

TEST_F(MainScreenTest, MarkerFileChoosesTheSecondPrinter) {
    std::ofstream marker("pLPT2.PRN");  // only its existence counts
    runUntilScriptEnds();
    EXPECT_EQ(league.printerDevice, "lpt2:");
}

TEST_F(MainScreenTest, MissingLeagueFileLeavesTheLeagueEmptyWithoutAMessage) {
    mainTest::writeLastFileMemory("PERSA.QDL");
    console->check([] {
        EXPECT_EQ(screenText(12, 3, 76).substr(0, 5), " 1   ");
        EXPECT_EQ(attributeText(12, 3, 76),
                  platform::sameAttributeText(barColour, 76));  // no box over the lists
    });
    runUntilScriptEnds();
    EXPECT_EQ(squadSize(), 0);
    EXPECT_EQ(league.leagueFileName, "PERSA.QDL");
}

// A league file named at start is asked for as the load command asks: the settings still come from
// Files.dat, which then names that file, loaded or not.
TEST_F(MainScreenTest, ALeagueNamedAtStartIsRememberedWhetherItLoadsOrNot) {
    struct Case {
        const char* named;
        const char* remembered;
        int squad;
        const char* message;  // nullptr for none
    };
    const Case cases[] = {
        {"ALTRA", "ALTRA.QDL", 3, nullptr},
        {"persa", "persa.QDL", 0, "Impossibile aprire il file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        freshConsole();
        mainTest::squadOf(5).write("STAGIONE.QDL");
        mainTest::squadOf(3).write("ALTRA.QDL");
        mainTest::writeLastFileMemory("STAGIONE.QDL", 0);
        openAtStart(c.named);
        if (c.message != nullptr) {
            console->check([c] { EXPECT_NE(screenText(12, 1, 80).find(c.message), std::string::npos); });
            console->key(" ");
        }
        runUntilScriptEnds();
        EXPECT_EQ(squadSize(), c.squad);
        EXPECT_EQ(league.leagueFileName, c.remembered);
        EXPECT_EQ(mainTest::readWholeFile("Files.dat"), std::string(c.remembered) + "\r\n 0\r\n 0 \r\n");
    }
    openAtStart("");
}

}  // namespace
