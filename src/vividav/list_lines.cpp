// The matchday and squad lines of the main screen and the panes made of them.
#include "vividav/list_lines.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/scoring/marks.h"
#include "league/scoring/results.h"
#include "platform/platform.h"
#include "vividav/main_screen_colours.h"
#include "vividav/main_screen_texts.h"
#include "win10/win10.h"

namespace vividav {

namespace {

constexpr int matchdayLineColumn = 3;
constexpr int squadLineColumn = 4;
constexpr int listedMatchdays = 30;  // presence marks, count and average cover matchdays 1..30

int matchdayDrawings = 0;
int squadDrawings = 0;

void write(win10::ColourRole colours, std::string_view text) {
    platform::setColours(colours.foreground, colours.background);
    platform::print(text);
}

void writeChar(win10::ColourRole colours, char character) {
    write(colours, std::string_view(&character, 1));
}

void writeBlanks(int count) {
    write(mainScreenColour::text, std::string(static_cast<std::size_t>(count), ' '));
}

std::string_view resultWord(const MatchdayRecord& record, win10::ColourRole& colours) {
    const double goalsFor = readNumber(std::string_view(&record.goalsFor, 1));
    const double goalsAgainst = readNumber(std::string_view(&record.goalsAgainst, 1));
    if (goalsFor > goalsAgainst) {
        colours = mainScreenColour::teamFigure;
        return mainScreenText::won;
    }
    if (goalsFor == goalsAgainst) {
        colours = mainScreenColour::text;
        return mainScreenText::drawn;
    }
    colours = mainScreenColour::opponentFigure;
    return mainScreenText::lost;
}

void drawPlayedFigures(const MatchdayRecord& record) {
    write(mainScreenColour::teamFigure, fieldText(record.pointsFor));
    writeBlanks(4);
    write(mainScreenColour::opponentFigure, fieldText(record.pointsAgainst));
    writeBlanks(4);
    writeChar(mainScreenColour::teamFigure, record.goalsFor);
    writeBlanks(3);
    writeChar(mainScreenColour::opponentFigure, record.goalsAgainst);
    writeBlanks(3);
    win10::ColourRole resultColours = mainScreenColour::text;
    const std::string_view word = resultWord(record, resultColours);
    write(resultColours, word);
    write(mainScreenColour::text, fieldText(record.matchDate));
}

void drawPresenceMarks(const PlayerRecord& player) {
    for (int k = 1; k <= listedMatchdays; ++k) {
        const MarkEntry& entry = player.marks[k - 1];
        if (entry.markByte == 0) {
            writeBlanks(1);
        } else if (isFielded(entry)) {
            write(mainScreenColour::fieldedMark, "*");
        } else {
            write(mainScreenColour::text, "+");
        }
    }
}

}  // namespace

void drawMatchdayLine(int matchday) {
    const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(matchday)];
    platform::locate(platform::output.row, matchdayLineColumn);
    write(mainScreenColour::text, formatUsing("##   ", matchday));
    write(mainScreenColour::text, fieldText(record.opponent));
    writeBlanks(2);
    writeChar(mainScreenColour::text, record.venue);
    writeBlanks(4);
    if (isPlayed(matchday)) {
        drawPlayedFigures(record);
    } else {
        writeBlanks(46);
    }
    platform::newLine();
}

void drawSquadLine(int player) {
    const PlayerRecord& record = league.squad[static_cast<std::size_t>(player)];
    platform::locate(platform::output.row, squadLineColumn);
    write(mainScreenColour::text, fieldText(record.number));
    writeBlanks(2);
    const win10::ColourRole nameColours =
        record.quotaFlag == 'S' ? mainScreenColour::cappedPlayer : mainScreenColour::text;
    write(nameColours, fieldText(record.name) + "  ");
    writeChar(mainScreenColour::text, record.role);
    writeBlanks(6);
    drawPresenceMarks(record);
    const SquadAverage figures = squadListAverage(player);
    write(mainScreenColour::text, formatUsing(" ## ", figures.count));
    if (figures.count > 0) {
        write(mainScreenColour::text, formatUsing(" ###.##", figures.average));
    } else {
        writeBlanks(7);
    }
    platform::newLine();
}

void drawMatchdayList(int first) {
    ++matchdayDrawings;
    platform::locate(matchdayPaneTop, 1);
    const int last = std::min(first + matchdayPaneLines - 1, matchdayCount);
    for (int matchday = first; matchday <= last; ++matchday) drawMatchdayLine(matchday);
}

void drawSquadList(int first) {
    ++squadDrawings;
    drawAverageModeLabel();
    platform::locate(squadPaneTop, 1);
    const int last = std::min(first + squadPaneLines - 1, squadSize());
    for (int player = first; player <= last; ++player) drawSquadLine(player);
}

void drawAverageModeLabel() {
    platform::locate(1, 65);
    write(mainScreenColour::averageLabel,
          league.averageMode != 0 ? mainScreenText::completeAverages : mainScreenText::netAverages);
}

int matchdayPaneDrawings() {
    return matchdayDrawings;
}

int squadPaneDrawings() {
    return squadDrawings;
}

void clearListPanes() {
    ++matchdayDrawings;
    ++squadDrawings;
    const int blank = mainScreenColour::attributeOf(mainScreenColour::text);
    win10::scrollArea(20, paneLeftColumn - 1, squadPaneTop - 1, paneRightColumn - 1, squadPaneBottom - 1,
                      blank);
    win10::scrollArea(20, paneLeftColumn - 1, matchdayPaneTop - 1, paneRightColumn - 1,
                      matchdayPaneBottom - 1, blank);
}

}  // namespace vividav
