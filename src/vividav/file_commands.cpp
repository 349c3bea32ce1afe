// The load and save commands of the main screen: the file-name prompt, the league file and the
// last-file memory.
#include <string>

#include "file/leaguefile.h"
#include "league/format/numbers.h"
#include "league/model/league.h"
#include "text/text_case.h"
#include "vividav/commands.h"
#include "vividav/list_lines.h"
#include "vividav/main_screen.h"
#include "vividav/main_screen_colours.h"
#include "vividav/main_screen_texts.h"
#include "win10/win10.h"

namespace vividav {

namespace {

constexpr char cancelMark = 27;  // promptText appends it when the prompt was left with Escape

// Asks for a file name offered as the current one in capitals; false when the prompt was cancelled.
bool askFileName(std::string_view title, std::string& name) {
    name = textcase::inCapitals(league.leagueFileName);
    win10::promptText(40, 12, 40, title, mainScreenColour::prompt.background,
                      mainScreenColour::prompt.foreground, name);
    return name.find(cancelMark) == std::string::npos;
}

}  // namespace

// Whatever the load or save made of the name (loaded, refused, failed, or empty), the last-file memory
// and the name offered next are the completed name the user asked for.
void loadCommand() {
    std::string name;
    if (!askFileName(mainScreenText::loadTitle, name)) return;
    file::loadLeagueFile(name);
    clearListPanes();
    league.currentPlayer = 0;
    league.matchdayTop = 1;
    league.squadTop = 1;
    drawMatchdayList(league.matchdayTop);
    drawSquadList(league.squadTop);
    int errorNumber = 0;
    file::writeLastFileMemory(name, errorNumber);  // a failure here is ignored
    league.leagueFileName = name;
}

void saveCommand() {
    std::string name;
    if (!askFileName(mainScreenText::saveTitle, name)) return;
    file::saveLeagueFile(name);
    int errorNumber = 0;
    const bool remembered = file::writeLastFileMemory(name, errorNumber);
    league.leagueFileName = name;
    if (!remembered) {
        win10::showMessage(40, 12, std::string(mainScreenText::errorPrefix) + signedText(errorNumber));
    }
}

}  // namespace vividav
