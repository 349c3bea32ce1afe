// The one league of the run, made in its start state.
#include "vividav/league.h"

League league;

void resetLeague() {
    league = League();
}
