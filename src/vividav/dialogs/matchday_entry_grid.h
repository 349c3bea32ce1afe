// The matchday entry's grid: four values a player, loaded from the player's MarkEntry of one
// matchday and written back into it, the player's place in that matchday's lineup, and the five
// grid rows the dialog shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/model/league.h"

namespace vividav::dialogs {

// Grid columns: 0 Pt (the mark), 1 P+ (bonus), 2 P- (penalty), 3 Gp (fielded, above 0 means yes).
constexpr int gridColumns = 4;
using GridValues = std::array<std::int16_t, gridColumns>;
using EntryGrid = std::vector<GridValues>;  // squad indexes 0..n, 0 unused

GridValues gridValuesOf(const MarkEntry& entry);
// A negative mark, bonus or penalty is written as 0: the bytes hold no sign.
MarkEntry markEntryOf(const GridValues& values);

// The grid of every player for the matchday (1..40).
EntryGrid loadEntryGrid(int matchday);
// Rewrites every player's entry of the matchday from the grid, changed or not.
void storeEntryGrid(const EntryGrid& grid, int matchday);

enum LineupStatus { notInLineup = 0, starter = 1, onBench = 2 };
// The player's name against lineup slots 1..16 of the matchday, upper-cased, in slot order; the
// first equal slot decides. Slots 17 and 18 are not looked at.
int lineupStatus(int player, int matchday);

// The grid value as the grid shows it: decimal, no leading blank, cut or padded to length.
std::string gridCellText(std::int16_t value, int length);
// Rows 14..18: players top..top + 4 that exist; the rows below the last player are left alone.
void drawGridRows(const EntryGrid& grid, int top, int matchday);

}  // namespace vividav::dialogs
