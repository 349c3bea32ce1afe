// The one league of the run, made in its start state.
#include "league/model/league.h"

League league;

void resetLeague() {
    league = League();
}
