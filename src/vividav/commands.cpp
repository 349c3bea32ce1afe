// The command table of the main screen, the Alt+G frame, the average toggle and the shell and exit
// commands.
#include "vividav/commands.h"

#include <array>
#include <string>

#include "file/leaguefile.h"
#include "league/model/league.h"
#include "mouse/mouse.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "vividav/command_table.h"
#include "vividav/dialogs/dialogs.h"
#include "vividav/list_lines.h"
#include "vividav/main_screen_colours.h"
#include "vividav/main_screen_texts.h"
#include "vividav/stats/stats.h"
#include "win10/win10.h"

namespace vividav {

bool programEnded = false;

namespace {

void openMatchdayEntry() {
    runWithListsRedrawn(dialogs::runMatchdayEntry);
}

}  // namespace

const std::array<MainCommand, 11> mainCommands{{
    {0, 0, "G", "o", "al ", 'O', stats::showGoalRanking},
    {0, 1, "", " G", "iornata ", 'G', openMatchdayEntry, true},  // the entry's bar on its player grid
    {0, 2, "", " F", "ormazione ", 'F', dialogs::runLineupDialog},
    {0, 3, "", " V", "is. medie", 'V', toggleAverageMode},
    {1, 0, "G", "i", "ocatore ", 'I', stats::showPlayerGraph},
    {1, 1, " S", "q", "uadra ", 'Q', stats::showTeamTrend},
    {1, 2, " S", "t", "atistiche ", 'T', stats::showTeamStatistics},
    {2, 0, "", "C", "arica ", 'C', loadCommand},
    {2, 1, "", " S", "alva ", 'S', saveCommand},
    {2, 2, "", " E", "sci ", 'E', exitCommand},
    {2, 3, " S", "h", "ell", 'H', shellCommand},
}};

const MainCommand* commandForKey(std::string_view key) {
    if (!platform::keys::isExtended(key)) return nullptr;
    for (const MainCommand& command : mainCommands) {
        if (key == platform::keys::alt(command.altLetter)) return &command;
    }
    return nullptr;
}

const MainCommand* commandAt(int rowIndex, int columnIndex) {
    for (const MainCommand& command : mainCommands) {
        if (command.rowIndex == rowIndex && command.columnIndex == columnIndex) return &command;
    }
    return nullptr;
}

void runWithListsRedrawn(void (*entry)()) {
    entry();
    drawMatchdayList(league.matchdayTop);
    drawSquadList(league.squadTop);
}

void toggleAverageMode() {
    league.averageMode = static_cast<std::int16_t>(~league.averageMode);
    drawSquadList(league.squadTop);
}

void shellCommand() {
    mouse::hideMousePointer();
    win10::ScreenSaveBuffer saved = win10::newScreenSaveBuffer();
    win10::saveScreen(saved);
    platform::setColours(mainScreenColour::shellScreen.foreground, mainScreenColour::shellScreen.background);
    platform::clearScreen();
    platform::locate(1, 1);
    platform::print(mainScreenText::shellNotice);
    const int status = platform::console().runShell();
    if (league.speedIndex < 300) {
        win10::restoreScreen(saved);
    } else {
        win10::restoreScreenDissolve(saved);
    }
    mouse::showMousePointer();
    // Without the message the user would see nothing happen.
    if (status == -1) win10::showMessage(40, 12, mainScreenText::shellNotStarted);
}

void exitCommand() {
    if (win10::askYesNo(mainScreenText::exitQuestion, 40, 12) != 1) return;
    endProgram();
}

void endProgram() {
    platform::setColours(mainScreenColour::shellScreen.foreground, mainScreenColour::shellScreen.background);
    platform::clearScreen();
    int errorNumber = 0;
    file::writeLastFileMemory(league.leagueFileName, errorNumber);
    mouse::hideMousePointer();
    programEnded = true;
}

bool programEnding() {
    if (!programEnded && platform::terminationRequested()) endProgram();
    return programEnded;
}

}  // namespace vividav
