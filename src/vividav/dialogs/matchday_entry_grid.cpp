// The matchday entry's grid: loading the four values of every player from one matchday's marks,
// writing them back, the lineup status that colours a player's row, and drawing the grid rows.
#include "vividav/dialogs/matchday_entry_grid.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "text/text_case.h"
#include "vividav/dialogs/matchday_entry_layout.h"
#include "win10/colours.h"

namespace vividav::dialogs {

namespace {

constexpr int fieldedFlag = 128;
constexpr int nameWidth = 19;  // a lineup slot is compared over the name's 19 characters
constexpr int lastStarterSlot = 11, lastComparedSlot = 16;

std::uint8_t byteOf(std::int16_t value) {
    return static_cast<std::uint8_t>(std::max<int>(value, 0));
}

std::size_t entryIndex(int matchday) {
    return static_cast<std::size_t>(matchday - 1);
}

// The grid's own comparison, on purpose not the rule of record texts (sameRecordName): the matchday
// entry compares a player's name with a lineup slot over all 19 characters, in capitals, NULs and
// trailing blanks included, so that a slot the lineup dialog would match may colour no row here.
bool sameFullWidthName(const char* name, const char* slot) {
    const auto width = static_cast<std::size_t>(nameWidth);
    return textcase::equalIgnoringCase(std::string_view(name, width), std::string_view(slot, width));
}

win10::ColourRole statusColours(int status) {
    switch (status) {
        case starter:
            return {win10::colour::black, win10::colour::cyan};
        case onBench:
            return {win10::colour::yellow, win10::colour::cyan};
        default:
            return win10::role::dialog;
    }
}

void drawGridRow(const EntryGrid& grid, int player, int row, int matchday) {
    const PlayerRecord& record = league.squad[static_cast<std::size_t>(player)];
    const win10::ColourRole colours = statusColours(lineupStatus(player, matchday));
    win10::setColours(colours);
    platform::locate(row, entryLayout::playerColumn);
    platform::print(fieldText(record.number) + "  " + fieldText(record.name));

    win10::setColours(win10::role::inputField);
    const GridValues& values = grid[static_cast<std::size_t>(player)];
    for (std::size_t column = 0; column < values.size(); ++column) {
        const EntryField& field = entryFields[firstGridField + column];
        platform::locate(row, field.column);
        platform::print(gridCellText(values[column], field.length));
    }
}

}  // namespace

GridValues gridValuesOf(const MarkEntry& entry) {
    return {static_cast<std::int16_t>(markOf(entry)), entry.bonus, entry.penalty,
            static_cast<std::int16_t>(isFielded(entry) ? 1 : 0)};
}

MarkEntry markEntryOf(const GridValues& values) {
    const int fielded = values[3] > 0 ? fieldedFlag : 0;
    return MarkEntry{static_cast<std::uint8_t>(byteOf(values[0]) + fielded), byteOf(values[1]),
                     byteOf(values[2])};
}

EntryGrid loadEntryGrid(int matchday) {
    const std::size_t entry = entryIndex(matchday);
    EntryGrid grid(league.squad.size());
    for (std::size_t player = 1; player < league.squad.size(); ++player)
        grid[player] = gridValuesOf(league.squad[player].marks[entry]);
    return grid;
}

void storeEntryGrid(const EntryGrid& grid, int matchday) {
    const std::size_t entry = entryIndex(matchday);
    const std::size_t players = std::min(grid.size(), league.squad.size());
    for (std::size_t player = 1; player < players; ++player)
        league.squad[player].marks[entry] = markEntryOf(grid[player]);
}

int lineupStatus(int player, int matchday) {
    const char* name = league.squad[static_cast<std::size_t>(player)].name;
    const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(matchday)];
    for (int slot = 1; slot <= lastComparedSlot; ++slot)
        if (sameFullWidthName(name, record.lineup[slot])) return slot <= lastStarterSlot ? starter : onBench;
    return notInLineup;
}

std::string gridCellText(std::int16_t value, int length) {
    std::string text = std::to_string(value);
    text.resize(static_cast<std::size_t>(length), ' ');
    return text;
}

void drawGridRows(const EntryGrid& grid, int top, int matchday) {
    const int last = std::min(top + entryLayout::gridRows - 1, static_cast<int>(grid.size()) - 1);
    for (int player = top; player <= last; ++player)
        drawGridRow(grid, player, player - top + entryLayout::gridFirstRow, matchday);
}

}  // namespace vividav::dialogs
