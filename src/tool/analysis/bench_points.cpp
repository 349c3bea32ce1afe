// Points left on the bench: each played matchday's fielded players against the best eleven the
// formation played allowed, chosen from everyone with a mark that matchday, with at most three capped
// players, as the ideal lineup admits them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "league/model/entries.h"
#include "league/model/formations.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/scoring/results.h"
#include "tool/analysis/analysis.h"
#include "tool/analysis/season_pass.h"

namespace analysis {

namespace {

constexpr int cappedPlayersAllowed = 3;

// Higher points first; among equal points the lower squad index, so the choice is reproducible.
bool better(const ElevenPlace& a, const ElevenPlace& b) {
    return a.points != b.points ? a.points > b.points : a.player < b.player;
}

RolePools emptyPools(std::string_view rolePattern) {
    RolePools pools;
    for (char role : rolePattern) ++pools[roleLetters.find(role)].places;
    for (RolePool& pool : pools) {
        pool.capped.keep(static_cast<std::size_t>(std::min(pool.places, cappedPlayersAllowed)));
        pool.uncapped.keep(static_cast<std::size_t>(pool.places));
    }
    return pools;
}

// What a role gives when it takes a given number of capped players: its places filled, then its
// points. More places filled always wins, so the eleven is as full as the marks allow.
struct Choice {
    int filled = -1;  // -1: this number of capped players cannot be taken
    int points = 0;
    bool beats(const Choice& other) const {
        return filled != other.filled ? filled > other.filled : points > other.points;
    }
};

Choice roleChoice(const RolePool& pool, int cappedTaken) {
    if (cappedTaken > pool.places || cappedTaken > static_cast<int>(pool.capped.places.size())) return {};
    const int uncappedTaken =
        std::min(pool.places - cappedTaken, static_cast<int>(pool.uncapped.places.size()));
    Choice choice{cappedTaken + uncappedTaken, 0};
    for (int i = 0; i < cappedTaken; ++i)
        choice.points += pool.capped.places[static_cast<std::size_t>(i)].points;
    for (int i = 0; i < uncappedTaken; ++i)
        choice.points += pool.uncapped.places[static_cast<std::size_t>(i)].points;
    return choice;
}

// The roles share the three capped places: try every split of them (at most 4^4 splits) and keep
// the best.
std::array<int, roleLetters.size()> bestCappedSplit(const RolePools& pools) {
    std::array<int, roleLetters.size()> split{}, bestSplit{};
    Choice best;
    for (split[0] = 0; split[0] <= cappedPlayersAllowed; ++split[0])
        for (split[1] = 0; split[0] + split[1] <= cappedPlayersAllowed; ++split[1])
            for (split[2] = 0; split[0] + split[1] + split[2] <= cappedPlayersAllowed; ++split[2])
                for (split[3] = 0; split[0] + split[1] + split[2] + split[3] <= cappedPlayersAllowed;
                     ++split[3]) {
                    Choice total{0, 0};
                    for (std::size_t role = 0; role < pools.size() && total.filled >= 0; ++role) {
                        const Choice choice = roleChoice(pools[role], split[role]);
                        total = choice.filled < 0
                                    ? Choice{}
                                    : Choice{total.filled + choice.filled, total.points + choice.points};
                    }
                    if (total.beats(best)) best = total, bestSplit = split;
                }
    return bestSplit;
}

std::vector<ElevenPlace> bestEleven(const RolePools& pools) {
    const auto split = bestCappedSplit(pools);
    std::vector<ElevenPlace> eleven;
    for (std::size_t role = 0; role < pools.size(); ++role) {
        const RolePool& pool = pools[role];
        const Choice choice = roleChoice(pool, split[role]);
        std::vector<ElevenPlace> taken(pool.capped.places.begin(), pool.capped.places.begin() + split[role]);
        taken.insert(taken.end(), pool.uncapped.places.begin(),
                     pool.uncapped.places.begin() + (choice.filled - split[role]));
        std::sort(taken.begin(), taken.end(), better);
        eleven.insert(eleven.end(), taken.begin(), taken.end());
    }
    return eleven;
}

}  // namespace

void BestPlaces::admit(ElevenPlace place) {
    if (places.size() == kept) places.pop_back();
    places.insert(std::upper_bound(places.begin(), places.end(), place, better), place);
    if (places.size() == kept) floor = places.back().points + 1;
}

MatchdayWork startMatchday(int matchday, bool listFielded) {
    MatchdayWork work;
    work.bench.matchday = matchday;
    work.bench.formation =
        recordText(fieldText(league.matchdays[static_cast<std::size_t>(matchday)].formation));
    work.formation = findFormation(work.bench.formation);
    work.bench.knownFormation = work.formation != nullptr;
    work.pools = emptyPools(work.formation != nullptr ? work.formation->rolePattern : std::string_view());
    work.listFielded = listFielded;
    return work;
}

BenchMatchday finishMatchday(MatchdayWork& work) {
    BenchMatchday& bench = work.bench;
    for (std::size_t role = 0; role < work.pools.size(); ++role) {
        bench.places[role] = work.pools[role].places;
        bench.fieldedByRole[role] = work.fieldedKinds[2 * role] + work.fieldedKinds[2 * role + 1];
    }
    for (std::size_t kind = 0; kind < work.fieldedKinds.size(); ++kind) {
        bench.fieldedCount += work.fieldedKinds[kind];
        bench.fieldedCapped += kind % 2 == 1 ? work.fieldedKinds[kind] : 0;
    }
    if (work.formation != nullptr) bench.best = bestEleven(work.pools);
    for (const ElevenPlace& place : bench.best) bench.bestPoints += place.points;
    return std::move(bench);
}

BenchMatchday benchOfMatchday(int matchday, bool listFielded) {
    std::vector<MatchdayWork> works{startMatchday(matchday, listFielded)};
    BenchReader reader(works, scoring::completeAverages());
    for (int player = 1; player <= squadSize(); ++player) {
        const PlayerRecord& record = league.squad[static_cast<std::size_t>(player)];
        const PlayerKind kind{roleIndex(record.role), record.quotaFlag == 'S'};
        reader.read(player, record, kind, kind.kind());
    }
    reader.flush();
    return finishMatchday(works.front());
}

FieldedBreach fieldedBreach(const BenchMatchday& bench) {
    using Kind = FieldedBreach::Kind;
    if (!bench.knownFormation) return {};
    if (bench.fieldedCount > startersPerFormation) return {Kind::tooMany, bench.fieldedCount};
    for (std::size_t role = 0; role < roleLetters.size(); ++role)
        if (bench.fieldedByRole[role] > bench.places[role])
            return {Kind::tooManyOfRole, bench.fieldedByRole[role], role, bench.places[role]};
    if (bench.fieldedCapped > cappedPlayersAllowed) return {Kind::tooManyCapped, bench.fieldedCapped};
    if (bench.leftOnBench() < 0) return {Kind::negativePoints};
    return {};
}

std::string fieldedNote(const BenchMatchday& bench) {
    using Kind = FieldedBreach::Kind;
    static constexpr const char* roleNames[] = {"portieri", "difensori", "centrocampisti", "attaccanti"};
    const FieldedBreach breach = fieldedBreach(bench);
    switch (breach.kind) {
        case Kind::tooMany:
            return "schierati " + std::to_string(breach.count) + " giocatori, il modulo ne ha 11";
        case Kind::tooManyOfRole:
            return "schierati " + std::to_string(breach.count) + " " + roleNames[breach.role] +
                   ", il modulo " + bench.formation + " ne ha " + std::to_string(breach.places);
        case Kind::tooManyCapped:
            return "schierati " + std::to_string(breach.count) +
                   " fuori quota, il miglior undici ne prende al massimo 3";
        case Kind::negativePoints:
            return "il miglior undici copre ogni posto, anche con punti negativi";
        case Kind::none:
            break;
    }
    return "";
}

BenchSeason benchOfSeason() {
    return analyseSeason().bench;
}

}  // namespace analysis
