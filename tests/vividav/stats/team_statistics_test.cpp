// The team statistics window on the scripted console: its picture and colours, the figures of a
// small season, the choice of the two players, and the keys that print, open help and close it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "league/model/league.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/script_console.h"
#include "support/stand_in_spooler.h"
#include "text/cp437.h"
#include "text/repeated.h"
#include "vividav/reports/report_fixture.h"
#include "vividav/stats/stats.h"

using namespace vividav::stats;

using namespace report_fixture;
using platform::screenText;
using platform::ScriptConsole;
using Rows = std::vector<std::string>;
using Screen = std::array<platform::Cell, platform::screenCells>;

namespace {

constexpr int frameLeft = 7, frameWidth = 67;  // columns 7 to 73

// A main screen of white on blue dots under the window, so that the shadow shows.
Screen blueScreen() {
    Screen screen;
    screen.fill(platform::makeCell('.', 0x1f));
    return screen;
}

// One row inside the frame: "║" at both ends and text (UTF-8) from its screen column, blanks elsewhere.
std::string windowRow(int column, const std::string& text) {
    std::string row = "║"_cp + std::string(frameWidth - 2, ' ') + "║"_cp;
    const std::string bytes = cp437::fromUtf8(text);
    row.replace(static_cast<std::size_t>(column - frameLeft), bytes.size(), bytes);
    return cp437::toUtf8(row);
}

const std::string legend = "[CR] o [ESC] esci              [F12] stampa";

// The window's 21 rows, with the figures given for rows 8 to 15.
Rows windowPicture(const std::vector<std::pair<int, std::string>>& figures) {
    // " Statistiche in numeri " centred on the screen: columns 30 to 52.
    Rows rows = {"╔" + repeated("═", 22) + " Statistiche in numeri " + repeated("═", 20) + "╗"};
    for (int row = 4; row <= 21; ++row) {
        std::string text;
        for (const auto& [figureRow, figure] : figures)
            if (figureRow == row) text = figure;
        rows.push_back(windowRow(15, text));
    }
    rows.push_back(windowRow(17, legend));
    rows.push_back("╚" + repeated("═", frameWidth - 2) + "╝");
    return rows;
}

void playAway(int matchday) {
    league.matchdays[matchday].venue = ' ';
}

// A home win, an away defeat, a home draw ("c"), an opponent without points (not played) and an
// away win on matchday 35. Players: three marks averaging 65.33, four marks of 5.0, and a complete
// mark of -2.0 with five marks on matchdays 31 to 35 that count nowhere.
void buildSeason() {
    resetLeague();
    league.printerDevice = "lpt1:";
    putMatchday(1, "Città di Borgo"_cp, "715", "640", '1', '0');
    putMatchday(2, "Real Pozzo", "655", "720", '0', '2');
    playAway(2);
    putMatchday(3, "Sporting Lago", "700", "700", '1', '1');
    league.matchdays[3].venue = 'c';
    put(league.matchdays[4].opponent, "Atletico Monte");
    putMatchday(35, "Fuori Stagione", "800", "650", '3', '0');
    playAway(35);

    PlayerRecord& rossi = addPlayer(" 1", "Rossi Mario", 'P');
    setMark(rossi, 1, 128 + 60);
    setMark(rossi, 2, 65);
    setMark(rossi, 3, 71);
    PlayerRecord& bianchi = addPlayer(" 9", "Bianchi Nicolò"_cp, 'A');
    for (int matchday = 1; matchday <= 4; ++matchday) setMark(bianchi, matchday, 50);
    PlayerRecord& neri = addPlayer(" 7", "Neri", 'D', '\0');
    setMark(neri, 1, 40, 0, 60);
    for (int matchday = 31; matchday <= 35; ++matchday) setMark(neri, matchday, 70);
}

const std::vector<std::pair<int, std::string>> seasonFigures = {
    {8, "Numero partite vinte:        2 "},
    {9, "Numero partite perse:        1 "},
    {10, "Numero partite pareggiate:   1 "},
    {12, "Media per partita:         717.5 "},
    {13, "Media inglese:            -1 "},
    {14, "Giocatore migliore:       Rossi Mario        ( 65.33 )"},
    {15, "Giocatore più presente:   Bianchi Nicolò     ( 4 )"},
};

class TeamStatistics : public ::testing::Test {
  protected:
    void SetUp() override {
        script.withoutPointer();
        platform::videoMemory = blueScreen();
    }
    // The window as drawn, taken at the first poll.
    void noteWindow() {
        script.check([this] { window = platform::videoMemory; });
    }
    void expectWindowStill(const char* what) {
        script.check([this, what] { EXPECT_TRUE(window == platform::videoMemory) << what; });
    }

    ScriptConsole script;
    Screen window{};
};

TEST_F(TeamStatistics, DrawsTheSeasonsFiguresInItsWindow) {
    buildSeason();
    Rows picture, legendColours;
    std::string shadowBelow, shadowRight;
    script.check([&] {
        picture = platform::screenBlock(3, frameLeft, frameWidth, 21);
        legendColours = platform::attributeBlock(22, 17, static_cast<int>(legend.size()), 1);
        shadowBelow = platform::attributeText(24, 7, 3);
        for (const int row : {3, 4, 24}) shadowRight += platform::attributeText(row, 74, 1) + " ";
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showTeamStatistics());
    EXPECT_EQ(windowPicture(seasonFigures), picture);
    auto run = [](const char* hex, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += std::string(" ") + hex;
        return text;
    };
    // Key names yellow, the words white, all on cyan.
    const std::string colours =
        run("3e", 5) + run("3f", 2) + run("3e", 6) + run("3f", 18) + run("3e", 6) + run("3f", 6);
    EXPECT_EQ(Rows{colours.substr(1)}, legendColours);
    // The shadow below the frame from column 8, and right of it from row 4 down to row 24.
    EXPECT_EQ("1f 07 07", shadowBelow);
    EXPECT_EQ("1f 07 07 ", shadowRight);
    EXPECT_TRUE(blueScreen() == platform::videoMemory);
}

TEST_F(TeamStatistics, SeasonWithoutPlayedMatchdayShowsZeros) {
    resetLeague();
    // Opponents and goals, but no points: never played.
    putMatchday(1, "Città di Borgo"_cp, "  0", "640", '1', '0');
    putMatchday(2, "Real Pozzo", "000", "720", '0', '2');
    Rows figures;
    script.check([&] { figures = platform::screenBlock(8, 15, 40, 6); });
    script.key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(showTeamStatistics());
    EXPECT_EQ((Rows{
                  "Numero partite vinte:        0          ",
                  "Numero partite perse:        0          ",
                  "Numero partite pareggiate:   0          ",
                  blanks(40),
                  "Media per partita:         0            ",
                  "Media inglese:             0            ",
              }),
              figures);
}

// Rows 14 and 15 for squads made to test the choice of the two players.
TEST_F(TeamStatistics, ChoosesTheBestAndTheMostPresentPlayer) {
    struct Case {
        const char* what;
        std::int16_t averageMode;
        void (*build)();
        const char* best;
        const char* mostPresent;
    };
    const Case cases[] = {
        {"no players", -1, [] {}, "                   ( 0 )", "                   ( 0 )"},
        {"ties go to the lowest index", -1,
         [] {
             setMark(addPlayer(" 1", "Primo", 'C'), 1, 65);
             PlayerRecord& second = addPlayer(" 2", "Secondo", 'C');
             setMark(second, 1, 60);
             setMark(second, 2, 70);
             PlayerRecord& third = addPlayer(" 3", "Terzo", 'C');
             setMark(third, 3, 65);
             setMark(third, 4, 65);
         },
         "Primo              ( 65 )", "Secondo            ( 2 )"},
        {"a negative average is never best", -1, [] { setMark(addPlayer(" 1", "Neri", 'D'), 1, 40, 0, 60); },
         "                   ( 0 )", "Neri               ( 1 )"},
        {"complete mode weighs the penalty", -1,
         [] {
             setMark(addPlayer(" 1", "Primo", 'C'), 1, 70, 0, 30);
             setMark(addPlayer(" 2", "Secondo", 'C'), 1, 60);
         },
         "Secondo            ( 60 )", "Primo              ( 1 )"},
        {"net mode does not", 0,
         [] {
             setMark(addPlayer(" 1", "Primo", 'C'), 1, 70, 0, 30);
             setMark(addPlayer(" 2", "Secondo", 'C'), 1, 60);
         },
         "Primo              ( 70 )", "Primo              ( 1 )"},
        // A bonus without a mark counts for the average but is no presence.
        {"a bonus alone", -1, [] { setMark(addPlayer(" 1", "Primo", 'C'), 1, 0, 30); },
         "Primo              ( 30 )", "                   ( 0 )"},
    };
    for (const Case& c : cases) {
        ScriptConsole local;
        local.withoutPointer();
        resetLeague();
        c.build();
        league.averageMode = c.averageMode;
        std::string best, mostPresent;
        local.check([&] {
            best = screenText(14, 41, 25);
            mostPresent = screenText(15, 41, 25);
        });
        local.key(platform::keys::escape);
        EXPECT_SCRIPT_RUNS(showTeamStatistics()) << c.what;
        EXPECT_EQ(std::string(c.best) + blanks(25 - static_cast<int>(std::string(c.best).size())), best)
            << c.what;
        EXPECT_EQ(
            std::string(c.mostPresent) + blanks(25 - static_cast<int>(std::string(c.mostPresent).size())),
            mostPresent)
            << c.what;
    }
}

TEST_F(TeamStatistics, EnterOrEscCloseItAndOtherKeysAreIgnored) {
    for (const std::string_view closing : {platform::keys::enter, platform::keys::escape}) {
        ScriptConsole local;
        local.withoutPointer();
        buildSeason();
        platform::videoMemory = blueScreen();
        Screen drawn{};
        local.check([&] { drawn = platform::videoMemory; });
        for (const std::string_view ignored : {std::string_view("x"), platform::keys::up, platform::keys::f6,
                                               platform::keys::tab, platform::keys::backspace})
            local.key(ignored);
        local.check([&] { EXPECT_TRUE(drawn == platform::videoMemory); });
        local.key(closing);
        EXPECT_SCRIPT_RUNS(showTeamStatistics());
        EXPECT_TRUE(local.finished());
        EXPECT_TRUE(blueScreen() == platform::videoMemory);
    }
}

// The window has no mouse actions, but it reads the pointer at every poll: moves and clicks, on the
// legend and on the figures, change nothing, and the keys after them are still taken.
TEST_F(TeamStatistics, PointerReportsAreReadAndChangeNothing) {
    ScriptConsole local;
    buildSeason();
    platform::videoMemory = blueScreen();
    Screen drawn{};
    local.pointer(10, 30).check([&] { drawn = platform::videoMemory; });
    local.pointer(22, 18).click(22, 18).click(22, 50).click(14, 41).pointer(23, 73, true);
    local.check([&] { EXPECT_TRUE(drawn == platform::videoMemory); });
    local.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showTeamStatistics());
    EXPECT_TRUE(local.finished());
    EXPECT_TRUE(blueScreen() == platform::videoMemory);
}

TEST_F(TeamStatistics, F12PrintsTheTeamTrendAndTheWindowStays) {
    buildSeason();
    StandInSpooler lp;
    noteWindow();
    script.key(platform::keys::f12);
    expectWindowStill("after printing");
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showTeamStatistics());
    EXPECT_EQ(lp.runs(), 1);
    const std::string expectedStart = heading + lines({
                                                    "    Grafico andamento squadra per giornata",
                                                    "",
                                                    " Giorn." + blanks(25) + "-     0     +",
                                                    separator,
                                                    " 1 " + blanks(36) + "*",
                                                    " 2 " + blanks(35) + "*",
                                                    " 3 " + blanks(35) + "*",
                                                    " 4 " + blanks(35) + "*",
                                                    " 5 ",
                                                });
    EXPECT_EQ(lp.input().substr(0, expectedStart.size()), expectedStart);
    EXPECT_TRUE(blueScreen() == platform::videoMemory);
}

TEST_F(TeamStatistics, PrinterTroubleIsReportedAndTheWindowStays) {
    buildSeason();
    StandInSpooler lp(StandInSpooler::Behaviour::missing);
    noteWindow();
    script.key(platform::keys::f12);
    script.check([] { EXPECT_EQ(screenText(12, 31, 20), "Stampante non pronta"); });
    script.key(platform::keys::enter);
    expectWindowStill("after the message");
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(showTeamStatistics());
    EXPECT_TRUE(blueScreen() == platform::videoMemory);
}

}  // namespace
