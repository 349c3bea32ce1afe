// The ideal lineup: the squad ranked by weightedScore and split by role, the formation's positions
// filled from the top of each role's list with at most three capped ("S") players, the proposal
// shown in a window and, when accepted, written into the lineup dialog's starter fields.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "league/format/numbers.h"
#include "league/model/formations.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/scoring/marks.h"
#include "league/scoring/ranking.h"
#include "mouse/mouse.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "text/text_case.h"
#include "vividav/dialogs/dialogs.h"
#include "vividav/dialogs/ideal_lineup_layout.h"
#include "win10/colours.h"
#include "win10/win10.h"

namespace vividav::dialogs {

namespace {

namespace text = idealLineupText;
using namespace idealLineupLayout;
constexpr int starterPositions = startersPerFormation;

constexpr win10::ColourRole windowColours = win10::role::messageBox;  // white on red
constexpr win10::ColourRole cappedNameColours{win10::colour::yellow, win10::colour::red};

constexpr int cappedPlayersAllowed = 3;
constexpr char cappedFlag = 'S';                  // exactly; a lower-case s does not count
constexpr std::string_view roleLetters = "PDCA";  // one role list each, in this order

// The players of one role in ranking order, and the read position: the first not yet looked at.
struct RoleList {
    std::vector<int> players;
    std::size_t next = 0;
};
using RoleLists = std::array<RoleList, roleLetters.size()>;

// The player of each position 1..11 (index 0 unused).
using Lineup = std::array<int, starterPositions + 1>;

const PlayerRecord& playerRecord(int player) {
    return league.squad[static_cast<std::size_t>(player)];
}

bool isCapped(int player) {
    return playerRecord(player).quotaFlag == cappedFlag;
}

// Players whose role is none of the four go to no list.
RoleLists splitByRole(const std::vector<int>& ranking) {
    RoleLists lists;
    for (std::size_t position = 1; position < ranking.size(); ++position) {
        const int player = ranking[position];
        const std::size_t list = roleLetters.find(textcase::upperAscii(playerRecord(player).role));
        if (list != std::string_view::npos) lists[list].players.push_back(player);
    }
    return lists;
}

// The next player of the list that may be taken, or 0 (never a player) when the list has run out. Every
// capped player reached counts, also one passed over because the count is then above the cap.
int takeNext(RoleList& list, int& cappedCount) {
    while (list.next < list.players.size()) {
        const int player = list.players[list.next++];
        if (!isCapped(player)) return player;
        if (++cappedCount <= cappedPlayersAllowed) return player;
    }
    return 0;
}

// Positions in pattern order share one count of capped players; false when a role runs out.
bool fillPositions(std::string_view rolePattern, RoleLists& lists, Lineup& lineup) {
    int cappedCount = 0;
    for (int position = 1; position <= starterPositions; ++position) {
        const char role = rolePattern[static_cast<std::size_t>(position - 1)];
        const int player = takeNext(lists[roleLetters.find(role)], cappedCount);
        if (player == 0) return false;
        lineup[static_cast<std::size_t>(position)] = player;
    }
    return true;
}

using platform::printAt;

std::string cutOrPadded(std::string_view text, std::size_t width) {
    std::string fitted(text.substr(0, width));
    fitted.resize(width, ' ');
    return fitted;
}

// Field 1 of the lineup dialog as the formation is looked up: cut at its first NUL, no trailing
// blanks.
std::string formationText() {
    return std::string(recordText(lineupFields[1]));
}

void drawWaitingWindow() {
    win10::drawWindow(windowColumn, windowRow, windowWidth, windowHeight, windowColours.background,
                      windowColours.foreground, 1);
    win10::printCentred(waitingRow, text::waiting);
}

void drawHeading(std::string_view formation) {
    printAt(headingRow, headingColumn,
            std::string(text::formationLabel) + cutOrPadded(formation, text::formationWidth) +
                text::matchdayLabel + formatUsing(text::matchdayPicture, league.currentMatchday));
}

void drawPosition(int position, int player, char role) {
    const int row = firstPositionRow + position - 1;
    win10::setColours(isCapped(player) ? cappedNameColours : windowColours);
    printAt(row, nameColumn, fieldText(playerRecord(player).name));
    win10::setColours(windowColours);
    printAt(row, roleColumn,
            std::string(1, role) + formatUsing(text::averagePicture, playerAverage100(player) / 100.0) +
                formatUsing(text::presencesPicture, presenceCount(player)));
}

// The proposal replaces the waiting text in the same window.
void drawProposal(std::string_view formation, std::string_view rolePattern, const Lineup& lineup) {
    mouse::hideMousePointer();
    win10::setColours(windowColours);
    win10::printCentred(waitingRow, std::string(text::waiting.size(), ' '));
    win10::printCentred(titleRow, text::title);
    drawHeading(formation);
    for (int position = 1; position <= starterPositions; ++position)
        drawPosition(position, lineup[static_cast<std::size_t>(position)],
                     rolePattern[static_cast<std::size_t>(position - 1)]);
    win10::printKeyLegend(buttonRow, buttonColumn, text::buttons, windowColours);
    mouse::showMousePointer();
}

std::string waitForKey() {
    for (;;) {
        std::string key = platform::readKey();
        if (!key.empty()) return key;
    }
}

// Enter accepts, Esc declines; F1 shows the help and the proposal waits again.
bool acceptedByUser() {
    for (;;) {
        const std::string key = waitForKey();
        if (key == platform::keys::enter) return true;
        if (key == platform::keys::escape) return false;
        if (key == platform::keys::f1) win10::showDialogHelp(text::helpTopic);
    }
}

void writeStarters(const Lineup& lineup) {
    for (int position = 1; position <= starterPositions; ++position)
        lineupFields[static_cast<std::size_t>(position) + 1] =
            fieldText(playerRecord(lineup[static_cast<std::size_t>(position)]).name);
}

void showFailure(std::string_view message) {
    win10::showMessage(messageColumn, messageRow, message);
}

}  // namespace

void proposeIdealLineup() {
    const std::string formation = formationText();
    if (formation.empty()) {
        showFailure(text::noFormation);
        return;
    }

    win10::ScreenSaveBuffer screen = win10::newScreenSaveBuffer();
    win10::saveScreen(screen);
    drawWaitingWindow();
    RoleLists lists = splitByRole(rankPlayers(RankCriterion::byWeightedScore));

    const Formation* known = findFormation(formation);
    if (known == nullptr) {
        win10::restoreScreen(screen);
        showFailure(text::unknownFormation);
        return;
    }
    const std::string_view rolePattern = known->rolePattern;
    Lineup lineup{};
    if (!fillPositions(rolePattern, lists, lineup)) {
        win10::restoreScreen(screen);
        showFailure(text::notEnoughPlayers);
        return;
    }

    drawProposal(formation, rolePattern, lineup);
    const bool accepted = acceptedByUser();
    if (accepted) writeStarters(lineup);
    win10::restoreScreen(screen);
}

}  // namespace vividav::dialogs
