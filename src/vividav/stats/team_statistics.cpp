// The team statistics window: the season's results, the team's two averages, and the best and the
// most present player, computed once as the window opens. F12 prints the team trend.
#include <cstdint>
#include <string>
#include <string_view>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/scoring/chosen_players.h"
#include "league/scoring/results.h"
#include "mouse/mouse.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "vividav/reports/reports.h"
#include "vividav/stats/stats.h"
#include "vividav/stats/team_statistics_layout.h"
#include "win10/colours.h"
#include "win10/win10.h"

namespace vividav::stats {

namespace {

namespace text = teamStatisticsText;

constexpr win10::ColourRole windowColours = win10::role::dialog;  // white on cyan

// The window and its frame: rows 3 to 23, columns 7 to 73, the title on the top border.
constexpr int centreColumn = 40, centreRow = 13, width = 65, height = 18, titleRow = 3;
// Every help window of the program stands at the same place in the same colours.

std::string playerFigure(int index, double value) {
    return fieldText(league.squad[static_cast<std::size_t>(index)].name) + "(" + formatFree(value) + ")";
}

using platform::printAt;

void drawFigure(int row, std::string_view label, const std::string& value) {
    printAt(row, text::labelColumn, label);
    platform::print(value);
}

void drawFigures() {
    win10::setColours(windowColours);
    drawFigure(text::wonRow, text::won, formatFree(countResults(ResultKind::won)));
    drawFigure(text::lostRow, text::lost, formatFree(countResults(ResultKind::lost)));
    drawFigure(text::drawnRow, text::drawn, formatFree(countResults(ResultKind::drawn)));
    // Tenths of a point as stored; 0 when no matchday has been played.
    drawFigure(text::pointsAverageRow, text::pointsAverage, formatFree(teamPointsAverage()));
    drawFigure(text::englishAverageRow, text::englishAverage, formatFree(englishAverage()));
    const ChosenPlayer best = bestPlayer(), mostPresent = mostPresentPlayer();
    drawFigure(text::bestPlayerRow, text::bestPlayer, playerFigure(best.index, best.value / 100.0));
    drawFigure(text::mostPresentRow, text::mostPresent, playerFigure(mostPresent.index, mostPresent.value));
}

void drawTeamStatistics() {
    mouse::hideMousePointer();
    win10::drawWindow(centreColumn, centreRow, width, height, windowColours.background,
                      windowColours.foreground, 1);
    win10::setColours(windowColours);
    win10::printCentred(titleRow, text::title);
    win10::printKeyLegend(text::legendRow, text::legendColumn, text::legend, windowColours);
    drawFigures();
    mouse::showMousePointer();
}

// The window has no mouse actions, yet the pointer is read and let go at every poll: a report left
// unread would keep the console from showing the screen and sleeping while no key comes.
std::string awaitKey() {
    mouse::MouseWatch mouse;
    for (;;) {
        mouse.poll();
        std::string key = platform::readKey();
        if (!key.empty()) return key;
    }
}

}  // namespace

void showTeamStatistics() {
    win10::ScreenSaveBuffer saved = win10::newScreenSaveBuffer();
    win10::saveScreen(saved);
    drawTeamStatistics();
    for (;;) {
        const std::string key = awaitKey();
        if (key == platform::keys::enter || key == platform::keys::escape) break;
        if (key == platform::keys::f12) reports::printTeamTrend();
        if (key == platform::keys::f1) win10::showDialogHelp(text::helpTopic);
    }
    win10::restoreScreen(saved);
}

}  // namespace vividav::stats
