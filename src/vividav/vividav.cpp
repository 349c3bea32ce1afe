// The program's entry: the start-up in its order and the main loop over the two list windows.
#include "vividav/vividav.h"

#include <memory>
#include <string>

#include "file/leaguefile.h"
#include "league/league.h"
#include "mouse/mouse.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/terminal.h"
#include "vividav/commands.h"
#include "vividav/main_lists.h"
#include "vividav/main_screen.h"
#include "vividav/main_texts.h"
#include "vividav/main_windows.h"
#include "vividav/pointer_watch.h"
#include "win10/win10.h"

namespace {

constexpr int startMessageRow = 3;
constexpr int startMessageColumn = 4;

void writeStartMessage(std::string_view text) {
    platform::setColours(mainColour::text.foreground, mainColour::text.background);
    platform::locate(startMessageRow, startMessageColumn);
    platform::print(text);
}

// The last-file memory and the league it names; a missing file of either kind leaves the league empty.
void reopenLastLeague() {
    if (!fileExists(mainText::lastFileMemory)) return;
    readLastFileMemory();
    if (!fileExists(league.leagueFileName)) return;
    std::string name = league.leagueFileName;
    loadLeagueFile(name);
}

}  // namespace

void startUp() {
    programEnded = false;
    resetLeague();
    drawMainScreen();
    writeStartMessage(mainText::startMessage);
    league.speedIndex = measureSpeed();
    resetMouse();
    forgetPointer();
    showMousePointer();
    reopenLastLeague();
    league.printerDevice =
        fileExists(mainText::secondPrinterMarker) ? mainText::secondPrinter : mainText::firstPrinter;
    league.matchdayTop = 1;
    league.squadTop = 1;
    drawMatchdayList(league.matchdayTop);
    writeStartMessage(std::string(mainText::startMessage.size(), ' '));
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
