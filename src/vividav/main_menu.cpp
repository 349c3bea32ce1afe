// The menu bar's key loop: moving the selection over the grid of items and running the chosen one.
#include "vividav/main_menu.h"

#include <algorithm>
#include <optional>

#include "league/model/league.h"
#include "platform/keys.h"
#include "vividav/command_table.h"
#include "vividav/commands.h"
#include "vividav/list_lines.h"
#include "vividav/main_screen_texts.h"
#include "vividav/pointer_watch.h"
#include "win10/win10.h"

namespace vividav {

namespace {

constexpr int highlightWidth = 12;
constexpr int lastMenuRow = menuFirstRow + 2;

struct MenuPosition {
    int row = 0;
    int column = 0;
};

void toggleItemHighlight(MenuPosition at) {
    win10::toggleHighlight(menuZoneWidth * at.column, menuFirstRow - 1 + at.row, highlightWidth);
}

// The item under the pointer; none right of a row's last item.
std::optional<MenuPosition> itemUnderPointer(const PointerEvent& pointer) {
    if (pointer.row < menuFirstRow || pointer.row > lastMenuRow) return std::nullopt;
    const MenuPosition at{pointer.row - menuFirstRow, pointer.column / menuZoneWidth};
    if (at.column > lastMenuColumn(at.row)) return std::nullopt;
    return at;
}

MenuPosition moved(MenuPosition at, const std::string& key) {
    if (key == platform::keys::right) ++at.column;
    if (key == platform::keys::left) --at.column;
    if (key == platform::keys::down) ++at.row;
    if (key == platform::keys::up) --at.row;
    at.row = std::clamp(at.row, 0, 2);
    at.column = std::clamp(at.column, 0, lastMenuColumn(at.row));
    return at;
}

void select(MenuPosition& selected, MenuPosition next) {
    toggleItemHighlight(selected);
    selected = next;
    toggleItemHighlight(selected);
}

enum class MenuEnd { open, closed, chosen };

MenuEnd handlePointer(const PointerEvent& pointer, MenuPosition& selected) {
    const std::optional<MenuPosition> under = itemUnderPointer(pointer);
    if (pointer.moved) {
        if (under) select(selected, *under);
        if (pointer.row <= matchdayPaneBottom) return MenuEnd::closed;  // onto the lists
    }
    if (pointer.clicked && under) {  // the pointer may rest on an item it never moved onto
        select(selected, *under);
        return MenuEnd::chosen;
    }
    return MenuEnd::open;
}

MenuEnd handleKey(const std::string& key, MenuPosition& selected) {
    if (key == platform::keys::escape) return MenuEnd::closed;
    if (key == platform::keys::enter) return MenuEnd::chosen;
    if (key == platform::keys::f1) {
        win10::showDialogHelp(mainScreenText::menuHelpTopic);
    } else if (key == platform::keys::right || key == platform::keys::left || key == platform::keys::down ||
               key == platform::keys::up) {
        select(selected, moved(selected, key));
    }
    return MenuEnd::open;
}

// The item's highlight stays while its command runs and goes once it is done, unless the command
// paints a bar of its own. A command that ended the program cleared the screen, highlight and all.
void runItem(MenuPosition selected) {
    const MainCommand* command = commandAt(selected.row, selected.column);
    if (command == nullptr || command->usesHighlight) toggleItemHighlight(selected);
    if (command == nullptr) return;
    command->run();
    if (programEnded) {
        if (!command->usesHighlight) win10::forgetHighlight();
        return;
    }
    if (!command->usesHighlight) toggleItemHighlight(selected);
}

}  // namespace

void runMenu() {
    MenuPosition selected;
    toggleItemHighlight(selected);
    PointerWatch watch;
    MenuEnd end = MenuEnd::open;
    while (end == MenuEnd::open) {
        const LoopEvent event = waitForEvent(watch);
        if (programEnding()) return;
        end = handlePointer(event.pointer, selected);
        if (end == MenuEnd::open && !event.key.empty()) end = handleKey(event.key, selected);
    }
    if (end == MenuEnd::chosen) {
        runItem(selected);
    } else {
        toggleItemHighlight(selected);
    }
    if (programEnded) return;
    drawMatchdayList(league.matchdayTop);
    drawSquadList(league.squadTop);
}

}  // namespace vividav
