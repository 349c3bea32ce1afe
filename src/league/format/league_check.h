// What `check` looks for in a league file: every value the program would show wrongly or refuse.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "league/model/named_players.h"

// The findings of the league just read from a file of fileSize bytes of the given version, one text
// each ("matchday 3: points for 'x1 ' is not a number").
// Its pass over the squad also hands every player's name to lineupPlayers when given (made with
// NamedPlayers::Pass::later), so that the lineups need no pass of their own.
std::vector<std::string> checkLeague(std::uint64_t fileSize, int version,
                                     NamedPlayers* lineupPlayers = nullptr);
