// The circle method: one team stays in place while the others turn one position a matchday; the
// pair at each distance from the fixed team plays, home and away set so that every team alternates
// but for the one break the method cannot avoid.
#include "league/lega/calendar.h"

namespace lega {

namespace {

// Matchday r (0-based) of the first round for an even count of places; place places - 1 is fixed.
CalendarMatchday circleMatchday(int places, int r) {
    const int turning = places - 1;
    CalendarMatchday matchday;
    const int fixed = places - 1;
    matchday.pairings.push_back(r % 2 == 0 ? Pairing{fixed, r} : Pairing{r, fixed});
    for (int i = 1; i < places / 2; ++i) {
        int a = (r + i) % turning;
        int b = (r - i + turning) % turning;
        matchday.pairings.push_back(i % 2 == 1 ? Pairing{a, b} : Pairing{b, a});
    }
    return matchday;
}

// The pairing with the place beyond the last team is that team's rest.
CalendarMatchday withoutGhost(const CalendarMatchday& matchday, int teams) {
    CalendarMatchday kept;
    for (const Pairing& pairing : matchday.pairings) {
        if (pairing.home >= teams)
            kept.resting = pairing.away;
        else if (pairing.away >= teams)
            kept.resting = pairing.home;
        else
            kept.pairings.push_back(pairing);
    }
    return kept;
}

}  // namespace

std::vector<CalendarMatchday> roundRobinCalendar(int teams, int matchdays) {
    const int places = teams % 2 == 0 ? teams : teams + 1;
    const int roundLength = places - 1;
    // Starting the turn at its fourth position moves every team's break away from the ends of the
    // round, so that no team plays three matchdays running at home or away across two rounds.
    const int start = roundLength > 3 ? 3 : 0;
    std::vector<CalendarMatchday> round;
    round.reserve(static_cast<std::size_t>(roundLength));
    for (int k = 0; k < roundLength; ++k)
        round.push_back(withoutGhost(circleMatchday(places, (k + start) % roundLength), teams));
    std::vector<CalendarMatchday> calendar;
    for (int day = 0; day < matchdays; ++day) {
        CalendarMatchday matchday = round[static_cast<std::size_t>(day % roundLength)];
        if ((day / roundLength) % 2 == 1)
            for (Pairing& pairing : matchday.pairings) pairing = Pairing{pairing.away, pairing.home};
        calendar.push_back(std::move(matchday));
    }
    return calendar;
}

TeamFixture fixtureOf(const CalendarMatchday& matchday, int team) {
    for (const Pairing& pairing : matchday.pairings) {
        if (pairing.home == team) return {pairing.away, true};
        if (pairing.away == team) return {pairing.home, false};
    }
    return {};
}

}  // namespace lega
