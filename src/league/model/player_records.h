// Squad players as they are made and checked: a player record from the four values a user gives, and
// the rule every squad change keeps (a name no other player has).
#pragma once

#include <string_view>

#include "league/model/league.h"

// A player without marks: name blank-padded, list number right-aligned, role letter, "S" when capped.
PlayerRecord makePlayer(std::string_view cp437Name, std::string_view number, char role, bool capped);

bool isCapped(const PlayerRecord& player);  // quotaFlag "S"

// A player sold during the season stays in the squad with his marks and past lineups; from the
// matchday after his sale he is no longer fielded. The sale is kept in his last mark entry (matchday
// 60), which no matchday reaches: the program carries entries 41 to 60 unread and saves them as
// loaded, and the season's JSON keeps them byte for byte, so neither of them loses or misreads it.
// Its bytes: mark 0, bonus 'V' (venduto), penalty the last matchday he was available (0 to 40).
constexpr int soldEntry = marksPerPlayer;  // the matchday number of the entry
// The last matchday of a sold player, or -1 for a player not sold.
int soldAfter(const PlayerRecord& player);
// Sells player after matchday (0 to 40), or with -1 takes the sale back.
void setSoldAfter(PlayerRecord& player, int matchday);
// Whether player may be fielded on matchday: not sold, or sold after it.
inline bool availableOn(const PlayerRecord& player, int matchday) {
    const int last = soldAfter(player);
    return last < 0 || matchday <= last;
}

// Index of another player than except (0 for none) whose name equals the given one without regard
// to case; 0 when none. Names are kept apart because lineups name players; list numbers may repeat
// (a squad has no limit, two characters do), and a number two players share finds neither.
int playerWithName(std::string_view cp437Name, int except);
