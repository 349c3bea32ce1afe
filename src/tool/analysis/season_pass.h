// What the one pass over the squad keeps as it reads: each played matchday's bench so far, with the
// best few candidates of each role, and the sums of each role's figures.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "league/model/formations.h"
#include "league/model/league.h"
#include "tool/analysis/analysis.h"

namespace analysis {

constexpr std::string_view roleLetters = "PDCA";
constexpr std::size_t noRole = std::string_view::npos;
// P, D, C, A as 0 to 3 (in either case), noRole for any other letter.
std::size_t roleIndex(char role);

// Only the best few candidates can ever be taken: the list keeps those, best first, as the squad is
// read. Players come in squad order, so one with the points of the last kept is never better.
struct BestPlaces {
    std::vector<ElevenPlace> places;
    std::size_t kept = 0;
    int floor = std::numeric_limits<int>::max();  // the points an offer needs to be kept
    void keep(std::size_t count) {
        kept = count;
        floor = count == 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    void admit(ElevenPlace place);
};

// The candidates of one role, split by the capped flag, and how many places the formation gives it.
struct RolePool {
    int places = 0;
    BestPlaces capped, uncapped;
};
using RolePools = std::array<RolePool, roleLetters.size()>;

// A matchday's bench as the squad is read: what it has so far, its formation and its candidates.
struct MatchdayWork {
    BenchMatchday bench;
    const Formation* formation = nullptr;
    RolePools pools;
    // The fielded players by kind (kindOf): their roles, the last no role, each capped or not.
    std::array<int, 2 * (roleLetters.size() + 1)> fieldedKinds{};
    bool listFielded = false;
};
MatchdayWork startMatchday(int matchday, bool listFielded);
BenchMatchday finishMatchday(MatchdayWork& work);

// A player's role and capped flag, and the two as one index of MatchdayWork::fieldedKinds.
struct PlayerKind {
    std::size_t role;
    bool capped;
    std::size_t kind() const { return 2 * (role == noRole ? roleLetters.size() : role) + capped; }
};

// One player's entry of the matchday, players read in squad order; complete: points are mark + bonus
// - penalty, else the mark alone. Counted without branches: a squad of thousands fielded is as likely
// as one of eleven.
inline void readEntry(MatchdayWork& work, int player, const MarkEntry& entry, const PlayerKind& kind,
                      std::size_t kindIndex, bool complete) {
    const int mark = markOf(entry);
    const ElevenPlace place{player, complete ? mark + (entry.bonus & 127) - (entry.penalty & 127) : mark};
    const int fielded = isFielded(entry);
    work.fieldedKinds[kindIndex] += fielded;
    work.bench.fieldedPoints += fielded * place.points;
    if (work.listFielded && fielded) work.bench.fielded.push_back(place);
    if (kind.role == noRole) return;
    RolePool& pool = work.pools[kind.role];
    BestPlaces& list = kind.capped ? pool.capped : pool.uncapped;
    // One branch, seldom taken once the lists are full; without a formation no list keeps any.
    if ((mark != 0) & (place.points >= list.floor)) list.admit(place);
}

// A role's figures as the squad is read; their averages come when it has been read.
struct RoleSums {
    RoleFigures figures;
    long long completeSum = 0, netSum = 0;
    void add(const PlayerTally& tally) {
        ++figures.players;
        figures.presences += tally.presences;
        figures.completeCount += tally.completeCount;
        completeSum += tally.completeSum;
        figures.netCount += tally.presences;
        netSum += tally.netSum;
        figures.goals += tally.goals;
        figures.conceded += tally.conceded;
    }
    RoleFigures finished() const;
};

}  // namespace analysis
