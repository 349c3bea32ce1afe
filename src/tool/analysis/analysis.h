// The season analyses that the full-screen program does not make: the points each played matchday
// left on the bench against the best eleven of its formation, the record against each opponent with
// the form of the last five, and the averages by role. Pure functions of the one league; the figures
// are those of the scoring operations (effectiveMark, presenceCount, goals, squadListAverage), read
// for a whole squad in one pass over its records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/model/entries.h"
#include "league/model/league.h"
#include "league/scoring/marks.h"

namespace analysis {

// The scoring operations follow the league's averageMode; this sets it for one computation and puts
// the user's setting back afterwards.
class AverageModeScope {
  public:
    static constexpr std::int16_t complete = -1, net = 0;
    explicit AverageModeScope(std::int16_t mode) : saved_(league.averageMode) { league.averageMode = mode; }
    AverageModeScope(const AverageModeScope&) = delete;
    AverageModeScope& operator=(const AverageModeScope&) = delete;
    ~AverageModeScope() { league.averageMode = saved_; }

  private:
    std::int16_t saved_;
};

// Matchdays the team figures run over (every matchday that can be played) and the player figures
// (the league's playerMatchdays: the program's 30 unless the rulebook says otherwise).
constexpr int lastTeamMatchday = 40;
inline int lastPlayerMatchday() {
    return scoring::countedMatchdays();
}

enum class Result { won, drawn, lost };

// A played matchday's result, as the program counts it (matchResult).
Result resultOf(int matchday);
// The opponent's name as stored, before any NUL and without trailing blanks.
std::string opponentName(int matchday);
bool isHomeMatch(int matchday);
// The goal digit read as a number, rounded.
int goalsForOf(int matchday);
int goalsAgainstOf(int matchday);

// One player of an eleven and the points he made that matchday (effective mark, tenths).
struct ElevenPlace {
    int player = 0;
    int points = 0;
};

// The points of one played matchday: the players the team fielded (fielded flag) against the best
// eleven of the formation played, chosen from every squad player with a mark that matchday, at most
// three of them of the capped category. Points in tenths.
struct BenchMatchday {
    int matchday = 0;
    std::string formation;             // as stored, before any NUL and without trailing blanks
    bool knownFormation = false;       // one of the seven: only then is there a best eleven
    std::vector<ElevenPlace> fielded;  // listed only when asked for: a huge squad may field thousands
    int fieldedCount = 0;
    std::vector<ElevenPlace> best;  // in the formation's role order, best first within a role
    int fieldedPoints = 0;
    int bestPoints = 0;
    // The fielded players by role (P, D, C, A) and capped, beside the formation's places, to tell why
    // the fielded eleven may score more than the best one (it broke the formation or the capped limit).
    std::array<int, 4> fieldedByRole{}, places{};
    int fieldedCapped = 0;
    int leftOnBench() const { return bestPoints - fieldedPoints; }
};
// One pass over the squad for one matchday; benchOfSeason and analyseSeason make the same figures.
BenchMatchday benchOfMatchday(int matchday, bool listFielded = true);
// Why the fielded players are not an eleven the best one is chosen among, when they are not (more
// than 11, more of a role than the formation's places, more than 3 capped), or why the best eleven
// scores less (it fills every place, with players of negative points too).
struct FieldedBreach {
    enum class Kind { none, tooMany, tooManyOfRole, tooManyCapped, negativePoints } kind = Kind::none;
    int count = 0;         // the players fielded beyond the rule
    std::size_t role = 0;  // tooManyOfRole: P, D, C, A as 0 to 3
    int places = 0;        // tooManyOfRole: the formation's places of the role
};
FieldedBreach fieldedBreach(const BenchMatchday& bench);
// The breach as the season page says it, in Italian; empty when there is none. ASCII.
std::string fieldedNote(const BenchMatchday& bench);

struct BenchSeason {
    std::vector<BenchMatchday> matchdays;  // every played matchday 1..40, in order
    int fieldedPoints = 0;                 // sums over the matchdays with a known formation
    int bestPoints = 0;
    int leftOnBench() const { return bestPoints - fieldedPoints; }
};
BenchSeason benchOfSeason();

struct Record {
    int won = 0, drawn = 0, lost = 0;
    int goalsFor = 0, goalsAgainst = 0;
    int played() const { return won + drawn + lost; }
    void add(int matchday);
};

// The played matchdays against one opponent, the name compared without regard to case.
struct OpponentRecord {
    std::string name;  // as first met
    Record home, away;
};
// In the order each opponent was first met.
std::vector<OpponentRecord> recordsByOpponent();

// The last five played matchdays (fewer when fewer were played), oldest first.
std::vector<int> lastFivePlayed();

// The players of one role: their presences, their non-zero marks pooled into one average in each
// mode (tenths, as the program shows averages), their goals and, for goalkeepers, goals conceded.
struct RoleFigures {
    char role = 'P';
    int players = 0;
    int presences = 0;      // presenceCount summed
    int completeCount = 0;  // non-zero effective marks in complete mode
    double completeAverage = 0;
    int netCount = 0;
    double netAverage = 0;
    double goals = 0;
    double conceded = 0;
};
// P, D, C, A; a player of any other role is in none of them.
std::vector<RoleFigures> figuresByRole();

// One player's entries of matchdays 1..lastPlayerMatchday() read once: what his presenceCount,
// playerAverage100, squadListAverage, goalsScored and goalsConceded are made of.
struct PlayerTally {
    int presences = 0;                       // non-zero marks
    int listCount = 0;                       // entries whose mark byte is not 0, fielded with 0 too
    int listSum = 0;                         // their marks + bonus - penalty
    int completeCount = 0, completeSum = 0;  // non-zero marks + bonus - penalty
    int netSum = 0;                          // the marks alone (their non-zero ones are the presences)
    int goals = 0, conceded = 0;
    SquadAverage listAverage(bool complete) const;
    // 100 x the average of the non-zero marks before playerAverage100 rounds it; 0 without any.
    double average100Unrounded(bool complete) const;
    std::int16_t average100(bool complete) const;
};
PlayerTally tallyOf(const PlayerRecord& record);

// What else reads each player in the pass of analyseSeason, in squad order.
class SquadReader {
  public:
    virtual ~SquadReader() = default;
    virtual void read(int player, const PlayerRecord& record, const PlayerTally& tally) = 0;
};

struct SeasonAnalysis {
    BenchSeason bench;
    std::vector<RoleFigures> roles;
};
// benchOfSeason and figuresByRole in one pass over the squad, each player also handed to `also`;
// the bench of matchday listFieldedOn (when played) lists its fielded players.
SeasonAnalysis analyseSeason(SquadReader* also = nullptr, int listFieldedOn = 0);

// The analyses as aligned text lines (code page 437), the way the terminal command prints them;
// with detailMatchday 1..40, that played matchday's two elevens are listed player by player.
std::vector<std::string> analysisLines(int detailMatchday = 0);

}  // namespace analysis
