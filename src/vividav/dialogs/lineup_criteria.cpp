// The criteria of the ideal lineup: the presence weight typed as a percentage, the performance
// weight (100 less it) shown beside it. A weight is taken after every edit that leaves a value not
// above 100, whatever key ended the edit.
#include <string>
#include <string_view>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "vividav/dialogs/dialogs.h"
#include "vividav/dialogs/ideal_lineup_layout.h"
#include "win10/colours.h"
#include "win10/win10.h"

namespace vividav::dialogs {

namespace {

namespace text = criteriaText;
using namespace criteriaLayout;

constexpr win10::ColourRole windowColours = win10::role::dialog;  // white on cyan
constexpr int highestWeight = 100;

using platform::printAt;

void printPerformanceWeight(std::string_view percentTail) {
    win10::setColours(windowColours);
    printAt(performanceRow, performanceColumn,
            signedText(highestWeight - league.presenceWeight) + std::string(percentTail));
}

void drawCriteriaWindow() {
    win10::drawWindow(windowColumn, windowRow, windowWidth, windowHeight, windowColours.background,
                      windowColours.foreground, 1);
    win10::printCentred(titleRow, text::title);
    printAt(presenceRow, labelColumn, text::presenceLabel);
    win10::setColours(win10::role::inputField);
    printAt(presenceRow, fieldColumn, std::string(static_cast<std::size_t>(fieldLength), ' '));
    win10::setColours(windowColours);
    printAt(performanceRow, labelColumn, text::performanceLabel);
    printPerformanceWeight(text::percentOpening);
    win10::printKeyLegend(buttonRow, buttonColumn, text::buttons, windowColours);
}

// A text that is no number reads as 0; one above 100 leaves the weight as it was.
void takeWeight(std::string_view weightText) {
    const double weight = readNumber(weightText);
    if (weight > highestWeight) return;
    league.presenceWeight = roundToInt16(weight);
    printPerformanceWeight(text::percentAfterEdit);
}

std::string editWeight(std::string& weightText) {
    win10::setColours(win10::role::inputField);
    platform::locate(presenceRow, fieldColumn);
    return win10::editField(fieldLength, weightText);
}

void showCriteriaHelp() {
    win10::showDialogHelp(text::helpTopic);
}

}  // namespace

void editLineupCriteria() {
    win10::ScreenSaveBuffer screen = win10::newScreenSaveBuffer();
    win10::saveScreen(screen);
    drawCriteriaWindow();
    std::string weightText = std::to_string(league.presenceWeight);
    for (;;) {
        const std::string key = editWeight(weightText);
        takeWeight(weightText);
        if (key == platform::keys::enter || key == platform::keys::escape) break;
        if (key == platform::keys::f1) showCriteriaHelp();
    }
    win10::restoreScreen(screen);
}

}  // namespace vividav::dialogs
