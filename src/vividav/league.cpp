// The one league of the run and its start state.
#include "vividav/league.h"

#include <cstring>

League league;

void resetLeague() {
    std::memset(league.matchdays.data(), 0, sizeof(league.matchdays));
    league.squad.assign(1, PlayerRecord{});
    league.leagueFileName.clear();
    league.presenceWeight = 0;
    league.averageMode = -1;
    league.printerDevice.clear();
    league.speedIndex = 0;
    league.currentMatchday = 0;
    league.matchdayTop = 0;
    league.currentPlayer = 0;
    league.squadTop = 0;
    league.activeWindow = 0;
}
