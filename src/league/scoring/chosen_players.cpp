// The two players the team statistics name: the best by average and the most present.
#include "league/scoring/chosen_players.h"

#include "league/model/league.h"
#include "league/scoring/marks.h"

namespace {

template <typename Figure>
ChosenPlayer choose(Figure figure) {
    ChosenPlayer chosen;
    for (int index = 0; index <= squadSize(); ++index) {
        const std::int16_t value = figure(index);
        if (value > chosen.value) chosen = {value, index};
    }
    return chosen;
}

}  // namespace

ChosenPlayer bestPlayer() {
    return choose(playerAverage100);
}

ChosenPlayer mostPresentPlayer() {
    return choose(presenceCount);
}
