// The commands of the main screen: the average toggle, the load and save prompts, the shell, the exit,
// printing the active window's list, and the frame Alt+G runs the matchday entry in.
#include "vividav/commands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "league/model/league.h"
#include "main_test_support.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/script_console.h"
#include "win10/win10.h"

using namespace vividav;

namespace {

namespace fs = std::filesystem;
using mainTest::MainScreenTest;
using mainTest::readWholeFile;
using mainTest::squadOf;
using platform::attributeAt;
using platform::attributeText;
using platform::screenText;

constexpr std::uint8_t barColour = 0x70;

// The whole screen, characters and attributes, to compare a screen before and after a command.
std::vector<std::string> screenPicture() {
    std::vector<std::string> rows;
    for (int row = 1; row <= 25; ++row)
        rows.push_back(screenText(row, 1, 80) + "|" + attributeText(row, 1, 80));
    return rows;
}

std::string k(std::string_view key) {
    return std::string(key);
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find("\r\n"));
}

mainTest::LeagueFileImage leagueWithBonus() {
    mainTest::LeagueFileImage image;
    image.matchday(1, "Atletico Borgo", 'C', "715", "640", '2', '1', "12-10-2025");
    const int player = image.player("Bianchi Luca", 'S', "10", 'C');
    image.mark(player, 1, 128 + 60, 30, 0);
    image.players(11);
    return image;
}

TEST_F(MainScreenTest, AverageToggleTwiceBringsBackTheAverages) {
    installLeague(leagueWithBonus());
    console->key(platform::keys::alt('V')).check([] {
        EXPECT_EQ(league.averageMode, 0);
        EXPECT_EQ(screenText(1, 65, 14), "Medie nette   ");
        EXPECT_EQ(screenText(2, 70, 7), "  60.00");
    });
    console->key(platform::keys::alt('v')).check([] {
        EXPECT_EQ(league.averageMode, -1);
        EXPECT_EQ(screenText(1, 65, 14), "Medie complete");
        EXPECT_EQ(screenText(2, 70, 7), "  90.00");
    });
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, KeysOutsideTheCommandTableDoNothing) {
    installLeague(leagueWithBonus());
    std::vector<std::string> before;
    console->check([&before] { before = screenPicture(); });
    for (const std::string& key :
         {platform::keys::alt('X'), platform::keys::alt('A'), std::string("v"), std::string("V"),
          k(platform::keys::f10), k(platform::keys::left), k(platform::keys::backspace)}) {
        console->key(key);
    }
    console->check([&before] {
        EXPECT_EQ(screenPicture(), before);
        EXPECT_EQ(league.averageMode, -1);
    });
    runUntilScriptEnds();
    EXPECT_EQ(console->shellRuns(), 0);
}

// The squad list is drawn again under the squad window's bar: the bar must still show afterwards,
// and once it moves on the line it left must have its own colours back over the bar's whole width
// (a squad line leaves the bar's columns 3, 77 and 78 alone), on every later pass too. Column 2 is
// the marker's.
TEST_F(MainScreenTest, AverageToggleInTheSquadWindowKeepsItsBar) {
    installLeague(leagueWithBonus());
    std::vector<std::string> lineColours;
    console->check([&lineColours] {
        for (int row = 2; row <= 3; ++row) lineColours.push_back(attributeText(row, 3, 76));
    });
    console->key(platform::keys::tab).key(platform::keys::alt('V')).check([] {
        EXPECT_EQ(screenText(2, 70, 7), "  60.00");
        EXPECT_EQ(attributeText(2, 3, 76), platform::sameAttributeText(barColour, 76));
    });
    console->key(platform::keys::down).check([&lineColours] {
        EXPECT_EQ(attributeText(2, 3, 76), lineColours[0]);
        EXPECT_EQ(attributeText(3, 3, 76), platform::sameAttributeText(barColour, 76));
    });
    console->key(platform::keys::up).key(platform::keys::down).check([&lineColours] {
        EXPECT_EQ(attributeText(2, 3, 76), lineColours[0]);
        EXPECT_EQ(attributeAt(2, 8), 0x1e);  // the capped player's name keeps its yellow
    });
    console->key(platform::keys::up).check([&lineColours] {
        EXPECT_EQ(attributeText(3, 3, 76), lineColours[1]);
    });
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, LoadAndSavePromptsOfferTheNameInCapitalsAndEscapeChangesNothing) {
    leagueWithBonus().write("stagione.qdl");
    mainTest::writeLastFileMemory("stagione.qdl");
    const std::string memory = readWholeFile("Files.dat");
    struct Case {
        std::string key;
        std::string title;
        int titleColumn;
    };
    std::vector<std::string> before;
    console->check([&before] { before = screenPicture(); });
    for (const Case& c : {Case{platform::keys::alt('C'), "File da caricare", 32},
                          Case{platform::keys::alt('S'), "File da salvare", 33}}) {
        console->key(c.key).check([c] {
            SCOPED_TRACE(c.title);
            EXPECT_EQ(screenText(11, c.titleColumn, static_cast<int>(c.title.size())), c.title);
            EXPECT_EQ(screenText(12, 20, 40), "STAGIONE.QDL_" + std::string(27, ' '));
            EXPECT_EQ(attributeAt(12, 20), 0x4f);
        });
        console->type("XYZ").key(platform::keys::escape).check([&before] {
            EXPECT_EQ(screenPicture(), before);
        });
    }
    runUntilScriptEnds();
    EXPECT_EQ(league.leagueFileName, "stagione.qdl");
    EXPECT_EQ(squadSize(), 12);
    EXPECT_EQ(readWholeFile("Files.dat"), memory);
    EXPECT_FALSE(fs::exists("STAGIONE.QDLXYZ"));
}

void clearPrompt(platform::ScriptConsole& console, int characters) {
    for (int i = 0; i < characters; ++i) console.key(platform::keys::backspace);
}

TEST_F(MainScreenTest, LoadReplacesTheLeagueAndRemembersTheCompletedName) {
    installLeague(squadOf(12));
    mainTest::LeagueFileImage other;
    other.matchday(2, "Real Pozzo", 'T', "655", "720", '0', '2', "19-10-2025");
    other.players(3);
    other.write("ALTRA.QDL");
    console->key(platform::keys::f6)
        .key(platform::keys::pageDown)
        .key(platform::keys::down)
        .key(platform::keys::down)
        .key(platform::keys::down)
        .check([] {
            EXPECT_EQ(league.currentPlayer, 7);  // the bar on row 5, below the three players loaded
        });
    console->key(platform::keys::alt('C'));
    clearPrompt(*console, 12);
    console->type("ALTRA").key(platform::keys::enter).check([] {
        EXPECT_EQ(league.leagueFileName, "ALTRA.QDL");
        EXPECT_EQ(firstLine(readWholeFile("Files.dat")), "ALTRA.QDL");
        EXPECT_EQ(squadSize(), 3);
        EXPECT_EQ(league.squadTop, 1);
        EXPECT_EQ(league.currentPlayer, 1);
        EXPECT_EQ(screenText(4, 4, 16), " 3  Giocatore 3 ");
        for (int row = 5; row <= 10; ++row) {
            EXPECT_EQ(screenText(row, 2, 78), std::string(78, ' ')) << row;
            EXPECT_EQ(attributeText(row, 2, 78), platform::sameAttributeText(0x1f, 78)) << row;
        }
        EXPECT_EQ(screenText(13, 3, 19), " 2   Real Pozzo    ");
        EXPECT_EQ(attributeAt(2, 3), barColour);
    });
    runUntilScriptEnds();
}

// Files.dat always names the last file asked for: a load or save that fails, is declined or is given
// an empty name still makes the completed name the one remembered and offered next, while the league
// stays as it was.
TEST_F(MainScreenTest, ALoadOrSaveThatFailsOrIsDeclinedStillRemembersTheNameAskedFor) {
    installLeague(squadOf(12));
    std::ofstream("VECCHIA.QDL", std::ios::binary) << std::string("\x03\x01", 2) << std::string(200, '\0');
    std::ofstream("NUOVA.QDL", std::ios::binary) << std::string("\x05\x01", 2) << std::string(200, '\0');
    const std::string memory = readWholeFile("Files.dat");
    const std::string settings = memory.substr(memory.find("\r\n"));
    struct Case {
        const char* what;
        std::string command;
        const char* typed;
        const char* remembered;
        const char* shown;  // the message or question the step brings up; nullptr for none
        const char* answer;
    };
    const Case cases[] = {
        {"a load of a missing file", platform::keys::alt('C'), "NESSUNO", "NESSUNO.QDL",
         "Impossibile aprire il file", " "},
        {"a declined conversion", platform::keys::alt('C'), "VECCHIA.QDL", "VECCHIA.QDL", "vecchia versione",
         "n"},
        {"a load of a newer version", platform::keys::alt('C'), "NUOVA", "NUOVA.QDL",
         "Errore nel caricamento", " "},
        {"a load of an empty name", platform::keys::alt('C'), "", "", nullptr, ""},
        {"a declined save over another version", platform::keys::alt('S'), "vecchia", "vecchia.QDL",
         "versione diversa", "n"},
        {"a save that fails", platform::keys::alt('S'), "manca/COPIA", "manca/COPIA.QDL",
         "Errore nel salvataggio", " "},
        {"a save of an empty name", platform::keys::alt('S'), "", "", nullptr, ""},
    };
    for (const Case& c : cases) {
        console->key(c.command);
        clearPrompt(*console, 20);
        console->type(c.typed).key(platform::keys::enter).check([c] {
            std::string box;
            for (int row = 10; row <= 14; ++row) box += screenText(row, 1, 80);
            if (c.shown != nullptr) {
                EXPECT_NE(box.find(c.shown), std::string::npos) << c.what;
            }
            // Files.dat written without a fault: no "Errore:" after the save.
            EXPECT_EQ(box.find("Errore: "), std::string::npos) << c.what;
        });
        console->key(c.answer).check([c, settings] {
            EXPECT_EQ(league.leagueFileName, c.remembered) << c.what;
            EXPECT_EQ(readWholeFile("Files.dat"), c.remembered + settings) << c.what;
            EXPECT_EQ(squadSize(), 12) << c.what;
        });
    }
    runUntilScriptEnds();
    EXPECT_FALSE(fs::exists("manca"));
    EXPECT_EQ(readWholeFile("VECCHIA.QDL").size(), 202u);  // the declined save wrote nothing
}

// The selection of the other window can be far down when a load puts the tops back to 1.
TEST_F(MainScreenTest, LoadFromTheSquadWindowKeepsTheMatchdaySelectionInView) {
    installLeague(squadOf(12));
    std::vector<std::string> status;
    console->check([&status] { status = {screenText(25, 1, 80), attributeText(25, 1, 80)}; });
    for (int i = 0; i < 4; ++i) console->key(platform::keys::pageDown);
    console->key(platform::keys::down)
        .key(platform::keys::down)
        .key(platform::keys::f6)
        .key(platform::keys::alt('C'))
        .key(platform::keys::enter);
    console->key(platform::keys::f6).check([] {
        EXPECT_EQ(league.activeWindow, 2);
        EXPECT_EQ(league.currentMatchday, 35);
        EXPECT_EQ(league.matchdayTop, 28);
        EXPECT_EQ(screenText(19, 3, 2), "35");
        EXPECT_EQ(attributeAt(19, 3), barColour);
    });
    runUntilScriptEnds();
    EXPECT_EQ(screenText(25, 1, 80), status[0]);
    EXPECT_EQ(attributeText(25, 1, 80), status[1]);
}

TEST_F(MainScreenTest, LoadOfAnEmptySquadEndsTheSquadWindow) {
    installLeague(squadOf(12));
    mainTest::LeagueFileImage().write("VUOTA.QDL");
    console->key(platform::keys::f6).key(platform::keys::alt('C'));
    clearPrompt(*console, 12);
    console->type("VUOTA").key(platform::keys::enter).check([] {
        EXPECT_EQ(squadSize(), 0);
        EXPECT_EQ(league.activeWindow, 2);
        EXPECT_EQ(attributeAt(12, 3), barColour);
        for (int row = 2; row <= 10; ++row) EXPECT_EQ(screenText(row, 2, 78), std::string(78, ' ')) << row;
    });
    console->key(platform::keys::f6).check([] { EXPECT_EQ(league.activeWindow, 2); });
    runUntilScriptEnds();
}

TEST_F(MainScreenTest, SaveWritesTheLeagueAsLoadedAndRemembersIt) {
    const mainTest::LeagueFileImage image = leagueWithBonus();
    installLeague(image);
    console->key(platform::keys::alt('S'));
    clearPrompt(*console, 12);
    console->type("COPIA").key(platform::keys::enter);
    runUntilScriptEnds();
    EXPECT_EQ(readWholeFile("COPIA.QDL"), readWholeFile("STAGIONE.QDL"));
    EXPECT_EQ(readWholeFile("COPIA.QDL").size(), image.size());
    EXPECT_EQ(league.leagueFileName, "COPIA.QDL");
    EXPECT_EQ(firstLine(readWholeFile("Files.dat")), "COPIA.QDL");
}

TEST_F(MainScreenTest, SaveShowsTheErrorWhenTheLastFileMemoryCannotBeWritten) {
    console->check([] { fs::create_directory("Files.dat"); });
    console->key(platform::keys::alt('S')).type("VUOTA").key(platform::keys::enter).check([] {
        const std::string row = screenText(12, 1, 80);
        const std::size_t at = row.find("Errore:  ");
        ASSERT_NE(at, std::string::npos) << row;
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(row[at + 9]))) << row;
    });
    console->key(" ").check([] { EXPECT_EQ(screenText(12, 1, 80).find("Errore"), std::string::npos); });
    runUntilScriptEnds();
    EXPECT_EQ(readWholeFile("VUOTA.QDL").size(), 17192u);
    EXPECT_EQ(league.leagueFileName, "VUOTA.QDL");
}

TEST_F(MainScreenTest, ExitAnsweredNoChangesNothing) {
    std::vector<std::string> before;
    console->key(platform::keys::down).check([&before] { before = screenPicture(); });
    console->key(platform::keys::alt('E')).check([] {
        EXPECT_EQ(screenText(11, 13, 56), "Si desidera uscire dall'ambiente di gestione campionato?");
        EXPECT_EQ(screenText(13, 36, 11), "[S]i   [N]o");
    });
    console->key("N").check([&before] {
        EXPECT_EQ(screenPicture(), before);
        EXPECT_EQ(league.currentMatchday, 2);
    });
    runUntilScriptEnds();
    EXPECT_FALSE(fs::exists("Files.dat"));
}

TEST_F(MainScreenTest, ExitAnsweredYesWritesFilesDatAndEndsTheProgram) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"hot key", {platform::keys::alt('E'), "s"}},
        {"menu item",
         {k(platform::keys::escape), k(platform::keys::down), k(platform::keys::down),
          k(platform::keys::right), k(platform::keys::right), k(platform::keys::enter), "S"}},
        {"from the squad window", {k(platform::keys::f6), platform::keys::alt('E'), "S"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove("Files.dat");
        freshConsole();
        if (std::string(c.what) == "from the squad window") installLeague(squadOf(2));
        for (const std::string& key : c.keys) console->key(key);
        runUntilProgramEnds();
        const std::string memory = readWholeFile("Files.dat");
        if (std::string(c.what) == "from the squad window") {
            EXPECT_EQ(firstLine(memory), "STAGIONE.QDL");
        } else {
            EXPECT_EQ(memory.substr(0, 2), "\r\n");  // nothing loaded: an empty first line
        }
        EXPECT_FALSE(console->pointerVisible());
        EXPECT_FALSE(win10::highlightOn);  // no bar is left to the cleared screen
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(screenText(row, 1, 80), std::string(80, ' ')) << row;
            EXPECT_EQ(attributeText(row, 1, 80).find_first_not_of("07 "), std::string::npos) << row;
        }
    }
}

// Behind a command's window the matchday window keeps its bar, which tells the window's matchday; only
// Alt+G, whose entry paints a bar of its own, takes it away first. Once the window is closed (or the
// command redrew the list under the bar) exactly one line carries the bar, and it moves on cleanly.
TEST_F(MainScreenTest, HotKeysKeepTheSelectionBarBehindTheirWindowsExceptAltG) {
    installLeague(squadOf(3));
    struct Case {
        const char* what;
        std::string key;
        bool barBehind;
        std::string closing;  // the keys that close the window or prompt
    };
    const Case cases[] = {
        {"lineup dialog", platform::keys::alt('F'), true, k(platform::keys::escape)},
        {"team statistics", platform::keys::alt('T'), true, k(platform::keys::escape)},
        {"player graph", platform::keys::alt('I'), true, k(platform::keys::escape)},
        {"team graph", platform::keys::alt('Q'), true, k(platform::keys::escape)},
        {"goal ranking", platform::keys::alt('O'), true, k(platform::keys::escape)},
        {"save prompt", platform::keys::alt('S'), true, k(platform::keys::escape)},
        {"load prompt, cancelled", platform::keys::alt('C'), true, k(platform::keys::escape)},
        {"load prompt, loaded again", platform::keys::alt('C'), true, k(platform::keys::enter)},
        {"matchday entry", platform::keys::alt('G'), false, k(platform::keys::escape)},
    };
    const std::string bar = platform::sameAttributeText(barColour, 76);
    const std::string line = platform::sameAttributeText(0x1f, 76);
    for (const Case& c : cases) {
        console->key(c.key).check([&c] {
            EXPECT_EQ(attributeAt(12, 3) == barColour, c.barBehind) << c.what;
            EXPECT_EQ(attributeAt(12, 3) == 0x1f, !c.barBehind) << c.what;
        });
        console->key(c.closing).check([&] { EXPECT_EQ(attributeText(12, 3, 76), bar) << c.what; });
        console->key(platform::keys::down).check([&] {
            EXPECT_EQ(attributeText(12, 3, 76), line) << c.what;
            EXPECT_EQ(attributeText(13, 3, 76), bar) << c.what;
        });
        console->key(platform::keys::up);
    }
    runUntilScriptEnds();
}

// A console whose shell notes what the screen showed while it ran.
class ShellWatchingConsole : public platform::ScriptConsole {
  public:
    int runShell() override {
        firstRow = screenText(1, 1, 80);
        attributes = attributeText(1, 1, 80) + " " + attributeText(2, 1, 80);
        pointerShown = pointerVisible();
        return ScriptConsole::runShell();
    }
    std::string firstRow;
    std::string attributes;
    std::optional<bool> pointerShown;
};

TEST_F(MainScreenTest, ShellLeavesTheScreenAndPutsItBack) {
    console.reset();
    ShellWatchingConsole shell;
    std::vector<std::string> before;
    shell.key(platform::keys::down).check([&before] { before = screenPicture(); });
    shell.key(platform::keys::alt('H')).check([&] {
        EXPECT_EQ(shell.shellRuns(), 1);
        EXPECT_EQ(screenPicture(), before);
        EXPECT_TRUE(shell.pointerVisible());
    });
    runUntilScriptEnds();
    EXPECT_EQ(shell.firstRow, "     Digitare EXIT per tornare a Gestione Quadrivello" + std::string(27, ' '));
    EXPECT_EQ(shell.attributes.find_first_not_of("07 "), std::string::npos);
    EXPECT_EQ(shell.pointerShown, false);
}

TEST_F(MainScreenTest, AShellThatCannotStartSaysSoAndLeavesTheScreenAsItWas) {
    console->shellStatus = -1;
    std::vector<std::string> before;
    console->check([&before] { before = screenPicture(); });
    console->key(platform::keys::alt('H')).check([] {
        EXPECT_NE(screenText(12, 1, 80).find("Impossibile avviare l'interprete dei comandi"),
                  std::string::npos);
    });
    console->key(" ").check([&before] { EXPECT_EQ(screenPicture(), before); });
    runUntilScriptEnds();
}

// F12 prints the list of the window that has the keyboard, through a stand-in spooler.
class PrintingTest : public MainScreenTest {
  protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        const char* fromCtest = std::getenv("VIVIDAV_SOURCE_DIR");
        const fs::path source = fromCtest ? fs::path(fromCtest) : fs::path(__FILE__).parent_path() / "../..";
        previousPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        const std::string standIn = (source / "tests/e2e/stand_in").string();
        setenv("PATH", (standIn + ":" + previousPath_).c_str(), 1);
        setenv("LP_STAND_IN_LOG", (folder / "lp").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", previousPath_.c_str(), 1);
        unsetenv("LP_STAND_IN_LOG");
        MainScreenTest::TearDown();
    }

  private:
    std::string previousPath_;
};

TEST_F(PrintingTest, F12PrintsTheListOfTheActiveWindow) {
    installLeague(leagueWithBonus());
    console->key(platform::keys::f12).check([this] {
        const std::string printed = readWholeFile(folder / "lp");
        EXPECT_NE(printed.find("Atletico Borgo"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("Bianchi Luca"), std::string::npos) << printed;
        fs::remove(folder / "lp");
    });
    console->key(platform::keys::f6).key(platform::keys::f12).check([this] {
        const std::string printed = readWholeFile(folder / "lp");
        EXPECT_NE(printed.find("Bianchi Luca"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("Atletico Borgo"), std::string::npos) << printed;
    });
    runUntilScriptEnds();
    // The default printer, twice, each job named after its report.
    EXPECT_EQ(readWholeFile(folder / "lp.args"), "-t Giornate di campionato\n-t Giocatori in squadra\n");
}

TEST_F(PrintingTest, MarkerFileSendsTheListToTheSecondPrinter) {
    std::ofstream("pLPT2.PRN") << "ignored";
    console->key(platform::keys::f12);
    runUntilScriptEnds();
    EXPECT_EQ(readWholeFile(folder / "lp.args"), "-d lpt2 -t Giornate di campionato\n");
}

int entryRuns = 0;
void fakeMatchdayEntry() {
    ++entryRuns;
    std::memcpy(league.matchdays[1].opponent, "Nuovo Avversario   ", 19);
    league.squad[1].marks[0].markByte = 70;
}

TEST_F(MainScreenTest, MatchdayEntryFrameRedrawsBothLists) {
    installLeague(squadOf(3));
    // The matchday entry opens; Esc leaves it, and the lists and the bar come back as they were.
    console->key(platform::keys::alt('G')).key(platform::keys::escape).check([] {
        EXPECT_EQ(attributeAt(12, 3), barColour);
        EXPECT_EQ(screenText(12, 8, 19), std::string(19, ' '));
    });
    console->check([] {
        entryRuns = 0;
        runWithListsRedrawn(fakeMatchdayEntry);
        EXPECT_EQ(entryRuns, 1);
        EXPECT_EQ(screenText(12, 8, 16), "Nuovo Avversario");
        EXPECT_EQ(screenText(2, 36, 1), "+");
        EXPECT_EQ(screenText(2, 66, 11), "  1   70.00");
    });
    runUntilScriptEnds();
}

// Alt+G from the squad window: what OK stored shows in the squad pane, redrawn from its first shown
// player.
TEST_F(MainScreenTest, MatchdayEntryOkRedrawsTheSquadPaneFromItsFirstShownPlayer) {
    installLeague(squadOf(12));
    for (int i = 0; i < 4; ++i) console->key(platform::keys::down);  // matchday 5
    console->key(platform::keys::f6);
    for (int i = 0; i < 10; ++i)
        console->key(platform::keys::down);                        // player 11 scrolls the pane to player 3
    for (int i = 0; i < 7; ++i) console->key(platform::keys::up);  // player 4
    console->check([] {
        EXPECT_EQ(league.currentPlayer, 4);
        EXPECT_EQ(league.squadTop, 3);
    });
    console->key(platform::keys::alt('G'));
    for (int i = 0; i < 5; ++i) console->key(platform::keys::tab);
    console->key(platform::keys::down)
        .key(platform::keys::backspace)
        .key(platform::keys::backspace)
        .type("70");
    console->key(platform::keys::tab)
        .key(platform::keys::tab)
        .key(platform::keys::tab)
        .key(platform::keys::backspace)
        .key(platform::keys::backspace)
        .type("1");
    console->key(platform::keys::enter).check([] {
        // Player 5 is the third line of the pane: "*" at column 35 + 5 for matchday 5, one presence, 70.00.
        EXPECT_EQ(" 5  Giocatore 5", screenText(4, 4, 15));
        EXPECT_EQ("*", screenText(4, 40, 1));
        EXPECT_EQ("  1   70.00", screenText(4, 66, 11));
        EXPECT_EQ(" 3  Giocatore 3", screenText(2, 4, 15));
        EXPECT_EQ("11  Giocatore 11", screenText(10, 4, 16));
    });
    runUntilScriptEnds();
}

}  // namespace
