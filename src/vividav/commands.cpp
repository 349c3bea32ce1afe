// The command table of the main screen, the hot-key dispatch, the average toggle and the shell and
// exit commands.
#include "vividav/commands.h"

#include <array>
#include <string>

#include "file/leaguefile.h"
#include "league/league.h"
#include "mouse/mouse.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "vividav/dialogs/dialogs.h"
#include "vividav/list_lines.h"
#include "vividav/main_screen_colours.h"
#include "vividav/main_screen_texts.h"
#include "vividav/stats/stats.h"
#include "win10/win10.h"

bool programEnded = false;

namespace {

void openMatchdayEntry() {
    runWithListsRedrawn(runMatchdayEntry);
}

struct CommandEntry {
    Command command;
    char altLetter;
    void (*run)();
};

const std::array<CommandEntry, 11> commandTable{{
    {Command::goal, 'O', showGoalRanking},           // Goal: goal-scorer ranking
    {Command::matchday, 'G', openMatchdayEntry},     // Giornata: matchday entry of currentMatchday
    {Command::lineup, 'F', runLineupDialog},         // Formazione: lineup of currentMatchday
    {Command::averages, 'V', toggleAverageMode},     // Vis. medie
    {Command::player, 'I', showPlayerGraph},         // Giocatore: graph of currentPlayer
    {Command::team, 'Q', showTeamTrend},             // Squadra: the team's trend
    {Command::statistics, 'T', showTeamStatistics},  // Statistiche
    {Command::load, 'C', loadCommand},               // Carica
    {Command::save, 'S', saveCommand},               // Salva
    {Command::exit, 'E', exitCommand},               // Esci
    {Command::shell, 'H', shellCommand},             // Shell
}};

const CommandEntry* entryForKey(std::string_view key) {
    if (!keys::isExtended(key)) return nullptr;
    for (const CommandEntry& entry : commandTable) {
        if (key == keys::alt(entry.altLetter)) return &entry;
    }
    return nullptr;
}

}  // namespace

void runCommand(Command command) {
    for (const CommandEntry& entry : commandTable) {
        if (entry.command == command) entry.run();
    }
}

bool isHotKey(std::string_view key) {
    return entryForKey(key) != nullptr;
}

void dispatchHotKey(std::string_view key) {
    if (const CommandEntry* entry = entryForKey(key)) runCommand(entry->command);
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
    hideMousePointer();
    ScreenSaveBuffer saved = newScreenSaveBuffer();
    saveScreen(saved);
    platform::setColours(mainScreenColour::shellScreen.foreground, mainScreenColour::shellScreen.background);
    platform::clearScreen();
    platform::locate(1, 1);
    platform::print(mainScreenText::shellNotice);
    const int status = platform::console().runShell();
    if (league.speedIndex < 300) {
        restoreScreen(saved);
    } else {
        restoreScreenDissolve(saved);
    }
    showMousePointer();
    if (status == -1) showMessage(40, 12, mainScreenText::shellNotStarted);  // else the user sees nothing happen
}

void exitCommand() {
    if (askYesNo(mainScreenText::exitQuestion, 40, 12) != 1) return;
    endProgram();
}

void endProgram() {
    platform::setColours(mainScreenColour::shellScreen.foreground, mainScreenColour::shellScreen.background);
    platform::clearScreen();
    int errorNumber = 0;
    writeLastFileMemory(league.leagueFileName, errorNumber);
    hideMousePointer();
    programEnded = true;
}

bool programEnding() {
    if (!programEnded && platform::terminationRequested()) endProgram();
    return programEnded;
}
