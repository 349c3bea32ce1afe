// The load and save commands of the main screen: the file-name prompt, the league file and the
// last-file memory.
#include <string>

#include "file/leaguefile.h"
#include "league/league.h"
#include "league/numbers.h"
#include "text/text_case.h"
#include "vividav/commands.h"
#include "vividav/list_lines.h"
#include "vividav/main_screen.h"
#include "vividav/main_screen_colours.h"
#include "vividav/main_screen_texts.h"
#include "win10/win10.h"

namespace {

constexpr char cancelMark = 27;  // promptText appends it when the prompt was left with Escape

// Asks for a file name offered as the current one in capitals; false when the prompt was cancelled.
bool askFileName(std::string_view title, std::string& name) {
    name = textcase::inCapitals(league.leagueFileName);
    promptText(40, 12, 40, title, mainScreenColour::prompt.background, mainScreenColour::prompt.foreground,
               name);
    return name.find(cancelMark) == std::string::npos;
}

}  // namespace

void loadCommand() {
    std::string name;
    if (!askFileName(mainScreenText::loadTitle, name)) return;
    const bool loaded = loadLeagueFile(name);
    clearListPanes();
    league.currentPlayer = 0;
    league.matchdayTop = 1;
    league.squadTop = 1;
    drawMatchdayList(league.matchdayTop);
    drawSquadList(league.squadTop);
    // Only a league that was loaded is remembered: a failed name in Files.dat would open the next
    // start on an empty league without a word.
    if (!loaded) return;
    int errorNumber = 0;
    writeLastFileMemory(name, errorNumber);  // a failure here is ignored
    league.leagueFileName = name;
}

void saveCommand() {
    std::string name;
    if (!askFileName(mainScreenText::saveTitle, name)) return;
    if (!saveLeagueFile(name)) return;  // the last-file memory keeps the last league that was saved
    int errorNumber = 0;
    const bool remembered = writeLastFileMemory(name, errorNumber);
    league.leagueFileName = name;
    if (!remembered) {
        showMessage(40, 12, std::string(mainScreenText::errorPrefix) + signedText(errorNumber));
    }
}
