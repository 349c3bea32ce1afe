// The calendar of a whole league: a round robin by the circle method, repeated with home and away
// swapped until the season's matchdays are filled. Teams are numbered from 0 in the order given.
#pragma once

#include <vector>

namespace lega {

constexpr int noTeam = -1;

struct Pairing {
    int home = 0;
    int away = 0;
};

struct CalendarMatchday {
    std::vector<Pairing> pairings;
    int resting = noTeam;  // with an odd number of teams, the one without an opponent
};

// teams >= 2, matchdays >= 0. Each round of teams - 1 matchdays (teams with an odd count: teams)
// pairs every team with every other once; the next round is the same with home and away swapped.
std::vector<CalendarMatchday> roundRobinCalendar(int teams, int matchdays);

// One team's matchday: its opponent (noTeam when it rests) and whether it plays at home.
struct TeamFixture {
    int opponent = noTeam;
    bool home = false;
};
TeamFixture fixtureOf(const CalendarMatchday& matchday, int team);

}  // namespace lega
