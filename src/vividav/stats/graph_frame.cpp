// The frame and key loop that the player graph and the team trend share.
#include "vividav/stats/graph_frame.h"

#include <string>

#include "mouse/mouse.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "win10/colours.h"
#include "win10/win10.h"

namespace vividav::stats {

namespace graph {

namespace {

constexpr int centreColumn = 40;
constexpr int centreRow = 13;
constexpr int width = 65;
constexpr int height = 18;
constexpr int axisColumn = 10;
constexpr int firstAxisRow = 8;
constexpr int lastAxisRow = 18;
constexpr int axisStartColumn = 9;
constexpr int firstLabelColumn = 11;
constexpr int legendRow = 22;
constexpr int legendColumn = 20;

constexpr win10::ColourRole windowColours = win10::role::dialog;  // white on cyan

}  // namespace

void drawWindowAndAxes() {
    win10::drawWindow(centreColumn, centreRow, width, height, windowColours.background,
                      windowColours.foreground, 1);
    for (int row = firstAxisRow; row <= lastAxisRow; ++row) {
        platform::locate(row, axisColumn);
        platform::print(graphText::verticalAxis);
    }
    platform::locate(axisRow, axisStartColumn);
    platform::print(graphText::horizontalAxis);
    platform::locate(labelRow, firstLabelColumn);
    platform::print(graphText::matchdayLabels);
}

void drawLegend(const graphText::Legend& legend) {
    win10::printKeyLegend(legendRow, legendColumn, legend, windowColours);
}

void putGlyph(int row, int column, char glyph) {
    platform::locate(row, column);
    platform::print(std::string_view(&glyph, 1));
}

// Neither window reacts to the mouse, yet the pointer is read and let go at every poll: a report
// left unread would keep the console from showing the screen and sleeping while no key comes.
void waitForKeys(void (*printReport)(), std::string_view helpTopic) {
    mouse::MouseWatch mouse;
    for (;;) {
        mouse.poll();
        const std::string key = platform::readKey();
        if (key == platform::keys::enter || key == platform::keys::escape) return;
        if (key == platform::keys::f12)
            printReport();
        else if (key == platform::keys::f1)
            win10::showDialogHelp(helpTopic);
    }
}

}  // namespace graph

}  // namespace vividav::stats
