// The program's entry: the start-up in its order and the main loop over the two list windows.
#include "vividav/vividav.h"

#include <memory>
#include <string>

#include "disk/files.h"
#include "file/league_names.h"
#include "file/leaguefile.h"
#include "league/model/league.h"
#include "mouse/mouse.h"
#include "platform/platform.h"
#include "platform/terminal.h"
#include "vividav/commands.h"
#include "vividav/list_lines.h"
#include "vividav/list_windows.h"
#include "vividav/main_screen.h"
#include "vividav/main_screen_colours.h"
#include "vividav/main_screen_texts.h"
#include "vividav/pointer_watch.h"
#include "win10/win10.h"

namespace vividav {

namespace {

constexpr int startMessageRow = 3;
constexpr int startMessageColumn = 4;
// Only the marker's existence counts: it sends every report to the second printer.
constexpr std::string_view secondPrinterMarker = "pLPT2.PRN";

void writeStartMessage(std::string_view text) {
    platform::setColours(mainScreenColour::text.foreground, mainScreenColour::text.background);
    platform::locate(startMessageRow, startMessageColumn);
    platform::print(text);
}

std::string startLeagueFile;

// The league file named at start, asked for as the load command asks: the settings still come from
// the last-file memory, which then names that file, whether it loaded or not.
void openStartLeague() {
    file::readLastFileMemory();
    std::string name = startLeagueFile;
    file::loadLeagueFile(name);
    int errorNumber = 0;
    file::writeLastFileMemory(name, errorNumber);  // as after the load command, a failure here is ignored
    league.leagueFileName = name;
}

// The last-file memory and the league it names; a missing file of either kind leaves the league empty.
void reopenLastLeague() {
    if (!startLeagueFile.empty()) return openStartLeague();
    if (!file::readLastFileMemory()) return;
    if (!file::names::exists(league.leagueFileName)) return;
    std::string name = league.leagueFileName;
    file::loadLeagueFile(name);
}

}  // namespace

void openAtStart(std::string name) {
    startLeagueFile = std::move(name);
}

void startUp() {
    programEnded = false;
    resetLeague();
    drawMainScreen();
    writeStartMessage(mainScreenText::startMessage);
    league.speedIndex = win10::estimateSpeed();
    mouse::resetMouse();
    forgetPointer();
    mouse::showMousePointer();
    reopenLastLeague();
    league.printerDevice = fileExists(secondPrinterMarker) ? "lpt2:" : "lpt1:";
    league.matchdayTop = 1;
    league.squadTop = 1;
    drawMatchdayList(league.matchdayTop);
    writeStartMessage(std::string(mainScreenText::startMessage.size(), ' '));
    drawSquadList(league.squadTop);
    if (squadSize() > 0) league.currentPlayer = 1;
}

void runMainLoop() {
    while (!programEnded) {
        runMatchdayWindow();
        if (programEnded) break;
        runSquadWindow();
    }
}

int runVividav() {
    std::unique_ptr<platform::Console> terminal = platform::openTerminalConsole();
    if (!terminal) return 1;
    platform::setConsole(terminal.get());
    startUp();
    runMainLoop();
    platform::setConsole(nullptr);
    terminal.reset();  // gives the terminal back
    return 0;
}

}  // namespace vividav
