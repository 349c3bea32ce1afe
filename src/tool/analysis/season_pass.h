// What the one pass over the squad keeps as it reads: each played matchday's bench so far, with the
// best few candidates of each role, and the sums of each role's figures.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "league/model/formations.h"
#include "league/model/league.h"
#include "text/text_case.h"
#include "tool/analysis/analysis.h"
#include "tool/analysis/entry_lanes.h"

namespace analysis {

constexpr std::string_view roleLetters = "PDCA";
constexpr std::size_t noRole = std::string_view::npos;
// P, D, C, A as 0 to 3 (in either case), noRole for any other letter: a table of every byte, as the
// pass asks it of every player.
inline std::size_t roleIndex(char role) {
    static constexpr auto indexes = [] {
        std::array<std::uint8_t, 256> table{};
        for (std::size_t byte = 0; byte < table.size(); ++byte)
            table[byte] = static_cast<std::uint8_t>(std::min(
                roleLetters.find(textcase::upperAscii(static_cast<char>(byte))), roleLetters.size()));
        return table;
    }();
    const std::size_t index = indexes[static_cast<unsigned char>(role)];
    return index < roleLetters.size() ? index : noRole;
}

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

// The bench of every played matchday read in the lanes of each player's entries (entry_lanes.h): the
// fielded players counted by kind and their points summed in lanes, flushed into the works every
// flushEvery players before a lane can overflow; an entry that may enter a candidate list (a mark and
// the points its list asks for, the floors kept in lanes too) is offered one by one.
class BenchReader {
  public:
    BenchReader(std::vector<MatchdayWork>& works, bool complete);
    void read(int player, const PlayerRecord& record, const PlayerKind& kind, std::size_t kindIndex);
    // The players read since the last flush, into the works; before the works are finished.
    void flush();

  private:
    static constexpr int flushEvery = 128;  // 128 x 254 points fit a 16-bit lane with its sign
    static constexpr std::size_t kinds = 2 * (roleLetters.size() + 1), lists = 2 * roleLetters.size();
    void offerEach(int player, const PlayerRecord& record, const PlayerKind& kind);
    void setFloor(std::size_t work, std::size_t list);

    std::vector<MatchdayWork>& works_;
    bool complete_;
    std::size_t used_ = 0;  // the blocks up to the last played matchday
    lanes::BlockMasks played_{};
    std::array<std::array<lanes::Bytes, lanes::blocks>, kinds> fielded_{};
    std::array<lanes::Words, lanes::blocks> points_{};
    // Each list's floor less one, in the lanes of its matchdays; the highest value where none enters.
    std::array<std::array<lanes::Shorts, lanes::blocks>, lists> floors_{};
    MatchdayWork* listing_ = nullptr;  // the matchday whose fielded players are listed
    int sinceFlush_ = 0;
};

// A role's figures as the squad is read; their averages come when it has been read.
struct RoleSums {
    RoleFigures figures;
    long long completeSum = 0, netSum = 0, goals = 0, conceded = 0;  // whole numbers, summed exactly
    void add(const PlayerTally& tally) {
        ++figures.players;
        figures.presences += tally.presences;
        figures.completeCount += tally.completeCount;
        completeSum += tally.completeSum;
        figures.netCount += tally.presences;
        netSum += tally.netSum;
        goals += tally.goals;
        conceded += tally.conceded;
    }
    RoleFigures finished() const;
};

}  // namespace analysis
