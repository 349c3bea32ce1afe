// Points left on the bench: each played matchday's fielded players against the best eleven the
// formation played allowed, chosen from everyone with a mark that matchday, with at most three capped
// players, as the ideal lineup admits them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "league/model/formations.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/scoring/marks.h"
#include "league/scoring/results.h"
#include "text/text_case.h"
#include "tool/analysis/analysis.h"

namespace analysis {

namespace {

constexpr int cappedPlayersAllowed = 3;
constexpr std::string_view roleLetters = "PDCA";

const PlayerRecord& playerRecord(int player) {
    return league.squad[static_cast<std::size_t>(player)];
}

const MarkEntry& entryOf(int player, int matchday) {
    return playerRecord(player).marks[matchday - 1];
}

// Higher points first; among equal points the lower squad index, so the choice is reproducible.
bool better(const ElevenPlace& a, const ElevenPlace& b) {
    return a.points != b.points ? a.points > b.points : a.player < b.player;
}

// The candidates of one role, split by the capped flag, and how many places the formation gives it.
struct RolePool {
    int places = 0;
    std::vector<ElevenPlace> capped, uncapped;
};
using RolePools = std::array<RolePool, roleLetters.size()>;

// Only the best few of a list can ever be taken: the list keeps those, best first, as the squad is read.
void offer(std::vector<ElevenPlace>& list, const ElevenPlace& place, std::size_t kept) {
    if (list.size() == kept && (kept == 0 || !better(place, list.back()))) return;
    if (list.size() == kept) list.pop_back();
    list.insert(std::upper_bound(list.begin(), list.end(), place, better), place);
}

RolePools emptyPools(std::string_view rolePattern) {
    RolePools pools;
    for (char role : rolePattern) ++pools[roleLetters.find(role)].places;
    return pools;
}

// One player of the squad on one matchday: whether he was fielded, and whether he is among the best
// candidates of his role.
void readPlayer(int player, int matchday, const Formation* formation, bool listFielded, BenchMatchday& bench,
                RolePools& pools) {
    const MarkEntry& entry = entryOf(player, matchday);
    if (entry.markByte == 0) return;  // neither fielded nor marked
    const ElevenPlace place{player, effectiveMark(player, matchday)};
    const PlayerRecord& record = playerRecord(player);
    const std::size_t role = roleLetters.find(textcase::upperAscii(record.role));
    if (isFielded(entry)) {
        if (role != std::string_view::npos) ++bench.fieldedByRole[role];
        if (record.quotaFlag == 'S') ++bench.fieldedCapped;
        ++bench.fieldedCount;
        bench.fieldedPoints += place.points;
        if (listFielded) bench.fielded.push_back(place);
    }
    if (formation == nullptr || markOf(entry) == 0 || role == std::string_view::npos) return;
    RolePool& pool = pools[role];
    if (record.quotaFlag == 'S')
        offer(pool.capped, place, static_cast<std::size_t>(std::min(pool.places, cappedPlayersAllowed)));
    else
        offer(pool.uncapped, place, static_cast<std::size_t>(pool.places));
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
    if (cappedTaken > pool.places || cappedTaken > static_cast<int>(pool.capped.size())) return {};
    const int uncappedTaken = std::min(pool.places - cappedTaken, static_cast<int>(pool.uncapped.size()));
    Choice choice{cappedTaken + uncappedTaken, 0};
    for (int i = 0; i < cappedTaken; ++i) choice.points += pool.capped[static_cast<std::size_t>(i)].points;
    for (int i = 0; i < uncappedTaken; ++i)
        choice.points += pool.uncapped[static_cast<std::size_t>(i)].points;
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
        std::vector<ElevenPlace> taken(pool.capped.begin(), pool.capped.begin() + split[role]);
        taken.insert(taken.end(), pool.uncapped.begin(),
                     pool.uncapped.begin() + (choice.filled - split[role]));
        std::sort(taken.begin(), taken.end(), better);
        eleven.insert(eleven.end(), taken.begin(), taken.end());
    }
    return eleven;
}

// A matchday's bench as the squad is read: what it has so far, its formation and its candidates.
struct MatchdayWork {
    BenchMatchday bench;
    const Formation* formation = nullptr;
    RolePools pools;
};

MatchdayWork startMatchday(int matchday) {
    MatchdayWork work;
    work.bench.matchday = matchday;
    work.bench.formation =
        recordText(fieldText(league.matchdays[static_cast<std::size_t>(matchday)].formation));
    work.formation = findFormation(work.bench.formation);
    work.bench.knownFormation = work.formation != nullptr;
    work.pools = emptyPools(work.formation != nullptr ? work.formation->rolePattern : std::string_view());
    return work;
}

BenchMatchday finishMatchday(MatchdayWork& work) {
    BenchMatchday& bench = work.bench;
    for (std::size_t role = 0; role < work.pools.size(); ++role) bench.places[role] = work.pools[role].places;
    if (work.formation != nullptr) bench.best = bestEleven(work.pools);
    for (const ElevenPlace& place : bench.best) bench.bestPoints += place.points;
    return std::move(bench);
}

}  // namespace

BenchMatchday benchOfMatchday(int matchday, bool listFielded) {
    MatchdayWork work = startMatchday(matchday);
    for (int player = 1; player <= squadSize(); ++player)
        readPlayer(player, matchday, work.formation, listFielded, work.bench, work.pools);
    return finishMatchday(work);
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

// Every played matchday in one pass over the squad, each player's record read once for all of them.
BenchSeason benchOfSeason() {
    std::vector<MatchdayWork> works;
    for (int matchday = 1; matchday <= lastTeamMatchday; ++matchday)
        if (isPlayed(matchday)) works.push_back(startMatchday(matchday));
    for (int player = 1; player <= squadSize(); ++player)
        for (MatchdayWork& work : works)
            readPlayer(player, work.bench.matchday, work.formation, false, work.bench, work.pools);
    BenchSeason season;
    for (MatchdayWork& work : works) {
        BenchMatchday bench = finishMatchday(work);
        if (bench.knownFormation) {
            season.fieldedPoints += bench.fieldedPoints;
            season.bestPoints += bench.bestPoints;
        }
        season.matchdays.push_back(std::move(bench));
    }
    return season;
}

}  // namespace analysis
