// The league of one season in memory: 41 matchday records, the squad, the settings and the
// selection indexes. The records are exact byte images of the league file's records.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/model/squad_storage.h"

// One player's result in one matchday, 3 bytes.
struct MarkEntry {
    std::uint8_t markByte;  // bits 0-6 the mark in tenths (0 = no mark), bit 7 fielded
    std::uint8_t bonus;     // bonus points in tenths ("P+")
    std::uint8_t penalty;   // penalty points in tenths ("P-")
};

constexpr int markOf(const MarkEntry& entry) {
    return entry.markByte & 127;
}
constexpr bool isFielded(const MarkEntry& entry) {
    return (entry.markByte & 128) != 0;
}
// The three bytes of one matchday as they are written at once: mark + 128 when fielded, bonus, penalty.
constexpr MarkEntry makeMarkEntry(int mark, bool fielded, int bonus, int penalty) {
    return MarkEntry{static_cast<std::uint8_t>((mark & 127) | (fielded ? 128 : 0)),
                     static_cast<std::uint8_t>(bonus), static_cast<std::uint8_t>(penalty)};
}

constexpr int lineupSlots = 19;  // slot 0 unused; 1-11 fielded, 12-18 bench
constexpr int lineupSlotWidth = 20;

struct MatchdayRecord {
    char opponent[19];
    char venue;  // "C" or "c": home match
    std::uint8_t reserved1[2];
    char pointsFor[3];  // tenths of a point as decimal text
    char pointsAgainst[3];
    char goalsFor;  // one digit, derived from pointsFor
    char goalsAgainst;
    char lineup[lineupSlots][lineupSlotWidth];
    char formation[5];
    char matchDate[10];
    std::uint8_t reserved2[4];
};

constexpr int marksPerPlayer = 60;

struct PlayerRecord {
    char name[19];
    char quotaFlag;  // "S": capped category
    char number[2];
    char role;                        // P, D, C, A
    MarkEntry marks[marksPerPlayer];  // entry of matchday k at index k - 1
};

static_assert(sizeof(MarkEntry) == 3);
static_assert(sizeof(MatchdayRecord) == 429);
static_assert(offsetof(MatchdayRecord, opponent) == 0);
static_assert(offsetof(MatchdayRecord, venue) == 19);
static_assert(offsetof(MatchdayRecord, reserved1) == 20);
static_assert(offsetof(MatchdayRecord, pointsFor) == 22);
static_assert(offsetof(MatchdayRecord, pointsAgainst) == 25);
static_assert(offsetof(MatchdayRecord, goalsFor) == 28);
static_assert(offsetof(MatchdayRecord, goalsAgainst) == 29);
static_assert(offsetof(MatchdayRecord, lineup) == 30);
static_assert(offsetof(MatchdayRecord, formation) == 410);
static_assert(offsetof(MatchdayRecord, matchDate) == 415);
static_assert(offsetof(MatchdayRecord, reserved2) == 425);
static_assert(sizeof(PlayerRecord) == 203);
static_assert(offsetof(PlayerRecord, name) == 0);
static_assert(offsetof(PlayerRecord, quotaFlag) == 19);
static_assert(offsetof(PlayerRecord, number) == 20);
static_assert(offsetof(PlayerRecord, role) == 22);
static_assert(offsetof(PlayerRecord, marks) == 23);

// The squad's records: in ordinary memory, or in the pages of the league file they were read from.
using Squad = std::vector<PlayerRecord, SquadAllocator<PlayerRecord>>;

constexpr int matchdayCount = 40;
constexpr int programPlayerMatchdays = 30;

// A League made without arguments is in the start state: 41 empty matchdays, the squad holding
// record 0 only, every byte 0, averageMode -1, every other setting and index 0, texts empty.
struct League {
    std::array<MatchdayRecord, matchdayCount + 1> matchdays{};  // 0..40, 0 never used
    Squad squad = Squad(1);                                     // 0..n, 0 never used
    std::string leagueFileName;
    std::int16_t presenceWeight = 0;
    std::int16_t averageMode = -1;  // -1 complete averages, 0 net; any non-zero counts as complete
    std::string printerDevice;
    std::int32_t speedIndex = 0;
    // The selection: wide enough for any squad (they are never stored in a file).
    std::int32_t currentMatchday = 0;
    std::int32_t matchdayTop = 0;
    std::int32_t currentPlayer = 0;
    std::int32_t squadTop = 0;
    std::int16_t activeWindow = 0;  // 2 matchday window, 1 squad window
    // The matchdays 1..this that per-player figures read: the program's 30 always; the season
    // command's page and analyses take the rulebook's (at most matchdayCount).
    std::int32_t playerMatchdays = programPlayerMatchdays;
};

extern League league;

// Puts the one league back into the start state.
void resetLeague();

// n, the number of players (the squad's highest index).
inline int squadSize() {
    return static_cast<int>(league.squad.size()) - 1;
}

// Field texts as std::string over their full stored width.
template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
    return std::string(field, N);
}

// Writes text into a record field, cut to the field's width or padded on the right with blanks.
template <std::size_t N>
void setFieldText(char (&field)[N], std::string_view text) {
    const std::size_t copied = text.size() < N ? text.size() : N;
    for (std::size_t i = 0; i < N; ++i) field[i] = i < copied ? text[i] : ' ';
}
