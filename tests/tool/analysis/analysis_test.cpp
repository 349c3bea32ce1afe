// The analyses on small seasons worked out by hand: the best eleven and the points left on the
// bench, the record against each opponent and the form, the averages by role, and their text.
#include "tool/analysis/analysis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "league/model/league.h"
#include "league/scoring/goals.h"
#include "league/scoring/marks.h"
#include "league/scoring/results.h"
#include "tool/season_report/season_fixture.h"

namespace {

using namespace seasonFixture;
using analysis::BenchMatchday;
using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<std::string> bestNames(const BenchMatchday& bench) {
    std::vector<std::string> names;
    for (const analysis::ElevenPlace& place : bench.best) {
        std::string name = fieldText(league.squad[static_cast<std::size_t>(place.player)].name);
        names.push_back(name.substr(0, name.find_last_not_of(' ') + 1));
    }
    return names;
}

struct BenchCase {
    const char* what;
    std::function<void()> season;  // matchday 1 is the one looked at
    int fieldedPoints, bestPoints;
    std::vector<std::string> best;
};

// Marks in tenths; every case plays matchday 1 with the formation it sets.
const BenchCase benchCases[] = {
    {"a better goalkeeper on the bench; bonus counts in complete mode",
     [] {
         makeSquad({{"Alfa", 'P'}, {"Beta", 'P'}, {"Gamma", 'D'}});
         setMatchday(1, {.opponent = "Rivali", .pointsFor = "700"});
         setFielded(1, 1, 60);
         setMarks(2, 1, 70);
         setFielded(3, 1, 60, 30);
     },
     150,
     160,
     {"Beta", "Gamma"}},
    {"net mode: marks alone",
     [] {
         makeSquad({{"Alfa", 'P'}, {"Beta", 'P'}, {"Gamma", 'D'}}, 0);
         setMatchday(1, {.opponent = "Rivali", .pointsFor = "700"});
         setFielded(1, 1, 60);
         setMarks(2, 1, 70);
         setFielded(3, 1, 60, 30);
     },
     120,
     130,
     {"Beta", "Gamma"}},
    {"three capped players at most: a capped defender and two capped forwards beat three capped forwards",
     [] {
         makeSquad({{"Portiere", 'P'},
                    {"Difensore", 'D', 'S'},
                    {"Punta1", 'A', 'S'},
                    {"Punta2", 'A', 'S'},
                    {"Punta3", 'A', 'S'},
                    {"Punta4", 'A', 'S'},
                    {"Libero", 'A'}});
         setMatchday(1, {.opponent = "Rivali", .pointsFor = "700", .formation = "4 3 3"});
         setFielded(1, 1, 60);
         setMarks(2, 1, 70);
         for (int forward = 3; forward <= 6; ++forward) setMarks(forward, 1, 80);
         setMarks(7, 1, 60);
     },
     60,
     350,
     {"Portiere", "Difensore", "Punta1", "Punta2", "Libero"}},
    {"a lower-case s is no capped player; a lower-case role letter counts",
     [] {
         makeSquad({{"Portiere", 'p'},
                    {"Difensore", 'D', 'S'},
                    {"Punta1", 'A', 's'},
                    {"Punta2", 'A', 's'},
                    {"Punta3", 'a', 's'},
                    {"Punta4", 'A', 's'}});
         setMatchday(1, {.opponent = "Rivali", .pointsFor = "700", .formation = "4 3 3"});
         setMarks(1, 1, 60);
         setMarks(2, 1, 70);
         for (int forward = 3; forward <= 6; ++forward) setMarks(forward, 1, 80 - forward);
     },
     0,
     60 + 70 + 77 + 76 + 75,
     {"Portiere", "Difensore", "Punta1", "Punta2", "Punta3"}},
    {"a place is filled even by a negative score; players without a mark or of no role are never taken",
     [] {
         makeSquad({{"Portiere", 'P'}, {"Punta", 'A'}, {"Ospite", 'X'}, {"Assente", 'A'}});
         setMatchday(1, {.opponent = "Rivali", .pointsFor = "700"});
         setFielded(1, 1, 60);
         setMarks(2, 1, 40, 0, 60);
         setMarks(3, 1, 90);
         setMarks(4, 1, 0, 30);  // a bonus without a mark: he did not play
     },
     60,
     40,
     {"Portiere", "Punta"}},
    {"equal scores: the lower squad index first",
     [] {
         makeSquad({{"Primo", 'C'}, {"Secondo", 'C'}, {"Terzo", 'C'}, {"Quarto", 'C'}, {"Quinto", 'C'}});
         setMatchday(1, {.opponent = "Rivali", .pointsFor = "700"});
         for (int player = 5; player >= 1; --player) setMarks(player, 1, 60);
     },
     0,
     240,
     {"Primo", "Secondo", "Terzo", "Quarto"}},
};

TEST(BenchPoints, BestElevenOfTheFormationPlayed) {
    for (const BenchCase& test : benchCases) {
        SCOPED_TRACE(test.what);
        test.season();
        const BenchMatchday bench = analysis::benchOfMatchday(1);
        EXPECT_TRUE(bench.knownFormation);
        EXPECT_EQ(bench.fieldedPoints, test.fieldedPoints);
        EXPECT_EQ(bench.bestPoints, test.bestPoints);
        EXPECT_EQ(bench.leftOnBench(), test.bestPoints - test.fieldedPoints);
        EXPECT_THAT(bestNames(bench), ElementsAreArray(test.best));
    }
}

// Fielded players that the best eleven could never be (too many of a role, more than three capped)
// score more than it: the comparison says why instead of leaving a bare negative figure.
// A squad far larger than the players the pass sums before it empties its lanes: every player
// fielded, some below 0 points, the best of each role late in the squad.
TEST(BenchPoints, ALargeSquadCountsEveryFieldedPlayerAndFindsTheBestLate) {
    makeSquad({});
    league.squad.resize(1001);
    for (int k = 1; k <= 1000; ++k) {
        league.squad[static_cast<std::size_t>(k)].role = "PDCA"[k % 4];
        league.squad[static_cast<std::size_t>(k)].quotaFlag = '-';
        setFielded(k, 1, 50 + k % 7, 0, k % 10 == 0 ? 100 : 0);  // every tenth at -44 to -50 points
    }
    // The best goalkeeper, defender, midfielder and forward, instead of 54, 55, 56 and 50 points.
    setFielded(704, 1, 110);
    setFielded(901, 1, 111);
    setFielded(902, 1, 112);
    setFielded(903, 1, 113);
    setMatchday(1, {.opponent = "Rivali", .pointsFor = "700", .formation = "4 4 2"});
    for (const BenchMatchday& bench :
         {analysis::benchOfMatchday(1), analysis::benchOfSeason().matchdays.at(0)}) {
        EXPECT_EQ(bench.fieldedCount, 1000);
        EXPECT_THAT(bench.fieldedByRole, ElementsAre(250, 250, 250, 250));
        // The marks 50 + k % 7 sum to 53003, less 100 for each of the 100 tenth players, then the four.
        EXPECT_EQ(bench.fieldedPoints, 53003 - 10000 - (54 + 55 + 56 + 50) + (110 + 111 + 112 + 113));
        // Each place the four do not take goes to a player of 56 points, the lowest index first.
        EXPECT_EQ(bench.bestPoints, 110 + 111 + 112 + 113 + 7 * 56);
        ASSERT_EQ(bench.best.size(), 11u);
        EXPECT_EQ(bench.best[0].player, 704);
        EXPECT_EQ(bench.best[1].player, 901);
        EXPECT_EQ(bench.best[2].player, 13);   // 13 % 7 == 6, a defender
        EXPECT_EQ(bench.best[10].player, 27);  // a forward of 56 points
    }
}

TEST(BenchPoints, AFieldedElevenThatBreaksTheRulesIsSaidSo) {
    struct NoteCase {
        const char* what;
        void (*season)();
        const char* note;     // the page's, in Italian
        const char* english;  // the analyses' text without a catalogue
    };
    for (const NoteCase& c : {
             NoteCase{"two goalkeepers fielded",
                      [] {
                          makeSquad({{"Alfa", 'P'}, {"Beta", 'P'}});
                          setMatchday(1, {.opponent = "Rivali", .pointsFor = "700"});
                          setFielded(1, 1, 60);
                          setFielded(2, 1, 70);
                      },
                      "schierati 2 portieri, il modulo 4 4 2 ne ha 1",
                      "2 goalkeepers fielded, the formation 4 4 2 has 1"},
             NoteCase{"four capped players in a 4 3 3",
                      [] {
                          makeSquad({{"A1", 'A', 'S'}, {"A2", 'A', 'S'}, {"A3", 'A', 'S'}, {"C1", 'C', 'S'}});
                          setMatchday(1, {.opponent = "Rivali", .pointsFor = "700", .formation = "4 3 3"});
                          for (int player = 1; player <= 3; ++player) setFielded(player, 1, 70);
                          setFielded(4, 1, 80);
                      },
                      "schierati 4 fuori quota, il miglior undici ne prende al massimo 3",
                      "4 capped players fielded, the best eleven takes at most 3"},
             NoteCase{"a sound eleven",
                      [] {
                          makeSquad({{"Alfa", 'P'}, {"Beta", 'P'}});
                          setMatchday(1, {.opponent = "Rivali", .pointsFor = "700"});
                          setFielded(1, 1, 60);
                          setMarks(2, 1, 70);
                      },
                      "", ""},
         }) {
        SCOPED_TRACE(c.what);
        c.season();
        const BenchMatchday bench = analysis::benchOfMatchday(1);
        EXPECT_EQ(analysis::fieldedNote(bench), c.note);
        if (bench.leftOnBench() < 0) {
            EXPECT_STRNE(c.note, "");
        }
        if (*c.note != '\0') {
            EXPECT_THAT(analysis::analysisLines(0),
                        testing::Contains(testing::HasSubstr(std::string("(") + c.english + ")")));
        }
    }
}

TEST(BenchPoints, SeasonSumsPlayedMatchdaysOfKnownFormationsUpToForty) {
    makeSquad({{"Alfa", 'P'}, {"Beta", 'P'}});
    setMatchday(1, {.opponent = "Uno", .pointsFor = "700"});
    setMatchday(2, {.opponent = "Due", .pointsFor = "700", .formation = "4-4-2"});
    setMatchday(3, {.opponent = "Tre", .pointsFor = "", .formation = "4 4 2"});  // not played
    setMatchday(35, {.opponent = "Trentacinque", .pointsFor = "650"});
    for (int matchday : {1, 2, 3, 35}) {
        setFielded(1, matchday, 60);
        setMarks(2, matchday, 75);
    }
    const analysis::BenchSeason season = analysis::benchOfSeason();
    ASSERT_EQ(season.matchdays.size(), 3u);
    EXPECT_EQ(season.matchdays[0].matchday, 1);
    EXPECT_FALSE(season.matchdays[1].knownFormation);
    EXPECT_EQ(season.matchdays[1].fieldedPoints, 60);
    EXPECT_EQ(season.matchdays[2].matchday, 35);
    EXPECT_EQ(season.fieldedPoints, 120);  // matchdays 1 and 35; 2 has no formation to compare with
    EXPECT_EQ(season.bestPoints, 150);
    EXPECT_EQ(season.leftOnBench(), 30);
}

// Alfa at home 2-1, Beta away 0-0, "ALFA " away 1-3, Gamma not played, Beta at home 3-0 on matchday
// 33, Delta away 1-1 and Epsilon at home 0-2 on 38 and 40.
void opponentSeason() {
    makeSquad({});
    setMatchday(1,
                {.opponent = "Alfa", .venue = 'C', .pointsFor = "720", .goalsFor = '2', .goalsAgainst = '1'});
    setMatchday(2, {.opponent = "Beta", .pointsFor = "650"});
    setMatchday(3, {.opponent = "ALFA ", .pointsFor = "660", .goalsFor = '1', .goalsAgainst = '3'});
    setMatchday(4, {.opponent = "Gamma", .pointsFor = "  0", .goalsFor = '4'});
    setMatchday(33, {.opponent = "Beta", .venue = 'c', .pointsFor = "780", .goalsFor = '3'});
    setMatchday(38, {.opponent = "Delta", .pointsFor = "690", .goalsFor = '1', .goalsAgainst = '1'});
    setMatchday(40, {.opponent = "Epsilon", .venue = 'C', .pointsFor = "600", .goalsAgainst = '2'});
}

TEST(OpponentRecords, HomeAndAwayByOpponentIgnoringCase) {
    opponentSeason();
    const std::vector<analysis::OpponentRecord> records = analysis::recordsByOpponent();
    ASSERT_EQ(records.size(), 4u);
    struct Expected {
        const char* name;
        int homeWon, homeDrawn, homeLost, homeFor, homeAgainst;
        int awayWon, awayDrawn, awayLost, awayFor, awayAgainst;
    };
    const Expected expected[] = {{"Alfa", 1, 0, 0, 2, 1, 0, 0, 1, 1, 3},
                                 {"Beta", 1, 0, 0, 3, 0, 0, 1, 0, 0, 0},
                                 {"Delta", 0, 0, 0, 0, 0, 0, 1, 0, 1, 1},
                                 {"Epsilon", 0, 0, 1, 0, 2, 0, 0, 0, 0, 0}};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& [name, home, away] = records[i];
        const Expected& want = expected[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(name, want.name);
        EXPECT_EQ(std::vector({home.won, home.drawn, home.lost, home.goalsFor, home.goalsAgainst}),
                  std::vector({want.homeWon, want.homeDrawn, want.homeLost, want.homeFor, want.homeAgainst}));
        EXPECT_EQ(std::vector({away.won, away.drawn, away.lost, away.goalsFor, away.goalsAgainst}),
                  std::vector({want.awayWon, want.awayDrawn, want.awayLost, want.awayFor, want.awayAgainst}));
    }
}

TEST(OpponentRecords, ResultsAgreeWithTheProgramsCounts) {
    opponentSeason();
    analysis::Record total;
    for (const analysis::OpponentRecord& record : analysis::recordsByOpponent())
        for (const analysis::Record& part : {record.home, record.away}) {
            total.won += part.won;
            total.drawn += part.drawn;
            total.lost += part.lost;
        }
    EXPECT_EQ(total.won, countResults(ResultKind::won));
    EXPECT_EQ(total.drawn, countResults(ResultKind::drawn));
    EXPECT_EQ(total.lost, countResults(ResultKind::lost));
}

TEST(Form, LastFivePlayedOldestFirst) {
    opponentSeason();
    EXPECT_THAT(analysis::lastFivePlayed(), ElementsAre(2, 3, 33, 38, 40));
    makeSquad({});
    setMatchday(7, {.opponent = "Solo", .pointsFor = "700"});
    EXPECT_THAT(analysis::lastFivePlayed(), ElementsAre(7));
    makeSquad({});
    EXPECT_THAT(analysis::lastFivePlayed(), ElementsAre());
}

TEST(RoleFigures, MarksPooledByRoleInBothModes) {
    makeSquad({{"Portiere1", 'P'}, {"Portiere2", 'P'}, {"Difensore", 'd'}, {"Ospite", 'X'}}, 0);
    setMarks(1, 1, 60, 0, 20);  // complete 40, two goals conceded
    setMarks(1, 2, 70, 0, 5);   // complete 65, none conceded (5 tenths)
    setMarks(3, 1, 60, 30);     // complete 90, one goal
    setMarks(3, 2, 0, 30);      // complete 30 without a mark: no presence, one goal
    setMarks(3, 31, 80, 60);    // matchday 31 counts nowhere
    setMarks(4, 1, 90, 90);
    const std::vector<analysis::RoleFigures> roles = analysis::figuresByRole();
    ASSERT_EQ(roles.size(), 4u);
    const analysis::RoleFigures& keepers = roles[0];
    EXPECT_EQ(keepers.players, 2);
    EXPECT_EQ(keepers.presences, 2);
    EXPECT_EQ(keepers.completeCount, 2);
    EXPECT_DOUBLE_EQ(keepers.completeAverage, 52.5);
    EXPECT_DOUBLE_EQ(keepers.netAverage, 65.0);
    EXPECT_EQ(keepers.conceded, 2);
    const analysis::RoleFigures& defenders = roles[1];
    EXPECT_EQ(defenders.players, 1);
    EXPECT_EQ(defenders.presences, 1);
    EXPECT_EQ(defenders.completeCount, 2);
    EXPECT_DOUBLE_EQ(defenders.completeAverage, 60.0);
    EXPECT_EQ(defenders.netCount, 1);
    EXPECT_DOUBLE_EQ(defenders.netAverage, 60.0);
    EXPECT_EQ(defenders.goals, 2);
    EXPECT_EQ(roles[2].players + roles[3].players, 0);
    EXPECT_EQ(league.averageMode, 0);  // the user's setting is left as it was
}

// A player's tally stands in for the scoring operations over a whole squad: it must give their
// figures in both modes and over any count of matchdays, entries the figures treat apart included.
TEST(PlayerTally, GivesTheFiguresOfTheScoringOperations) {
    struct Entry {
        int matchday, mark, bonus, penalty;
        bool fielded;
    };
    const std::vector<std::vector<Entry>> players = {
        {},
        {{1, 60, 0, 0, false}, {2, 75, 30, 0, true}, {3, 55, 90, 25, false}},
        {{1, 0, 30, 0, false}, {2, 0, 0, 0, true}, {4, 0, 0, 10, false}},  // no mark: bonus, fielded, penalty
        {{1, 40, 0, 40, true}, {2, 50, 10, 70, false}, {5, 127, 127, 0, false}},  // 0 and below 0 in complete
        {{30, 60, 60, 0, false}, {31, 70, 30, 20, false}, {38, 80, 0, 0, true}, {40, 90, 0, 0, false}},
    };
    for (const int playerMatchdays : {30, 38, 0}) {
        for (const std::int16_t mode : {std::int16_t{-1}, std::int16_t{0}}) {
            makeSquad({}, mode);
            league.playerMatchdays = playerMatchdays;
            for (const std::vector<Entry>& entries : players) {
                league.squad.emplace_back();
                for (const Entry& e : entries)
                    setMarks(squadSize(), e.matchday, e.mark, e.bonus, e.penalty, e.fielded);
            }
            for (int player = 1; player <= squadSize(); ++player) {
                SCOPED_TRACE("player " + std::to_string(player) + ", " + std::to_string(playerMatchdays) +
                             " matchdays, mode " + std::to_string(mode));
                const analysis::PlayerTally tally =
                    analysis::tallyOf(league.squad[static_cast<std::size_t>(player)]);
                const bool complete = mode != 0;
                EXPECT_EQ(tally.presences, presenceCount(player));
                EXPECT_EQ(tally.average100(complete), playerAverage100(player));
                EXPECT_EQ(tally.listAverage(complete).count, squadListAverage(player).count);
                EXPECT_DOUBLE_EQ(tally.listAverage(complete).average, squadListAverage(player).average);
                EXPECT_DOUBLE_EQ(tally.listAverage(false).average, squadPrintAverage(player).average);
                EXPECT_EQ(tally.goals, goalsScored(player));
                EXPECT_EQ(tally.conceded, goalsConceded(player));
            }
        }
    }
}

// Every byte of every entry at random, high bits included, over every count of matchdays a rulebook
// may give: the tally reads its entries in blocks, and the counts that end inside a block matter.
TEST(PlayerTally, AgreesWithTheScoringOperationsOnRandomEntries) {
    std::mt19937 random(19);
    for (int playerMatchdays = 0; playerMatchdays <= matchdayCount; ++playerMatchdays) {
        makeSquad({});
        league.playerMatchdays = playerMatchdays;
        for (int player = 1; player <= 40; ++player) {
            league.squad.emplace_back();
            for (MarkEntry& entry : league.squad.back().marks) {
                const auto byte = [&random](bool often0) {
                    return static_cast<std::uint8_t>(often0 && random() % 2 ? 0 : random() % 256);
                };
                entry = {byte(player % 3 == 0), byte(true), byte(true)};
            }
        }
        for (int player = 1; player <= squadSize(); ++player) {
            const analysis::PlayerTally tally =
                analysis::tallyOf(league.squad[static_cast<std::size_t>(player)]);
            for (const std::int16_t mode : {std::int16_t{-1}, std::int16_t{0}}) {
                league.averageMode = mode;
                ASSERT_EQ(tally.presences, presenceCount(player)) << playerMatchdays;
                ASSERT_EQ(tally.average100(mode != 0), playerAverage100(player)) << playerMatchdays;
                ASSERT_EQ(tally.listAverage(mode != 0).count, squadListAverage(player).count)
                    << playerMatchdays;
                ASSERT_DOUBLE_EQ(tally.listAverage(mode != 0).average, squadListAverage(player).average)
                    << playerMatchdays;
                ASSERT_EQ(tally.goals, goalsScored(player)) << playerMatchdays;
                ASSERT_EQ(tally.conceded, goalsConceded(player)) << playerMatchdays;
            }
        }
    }
}

// The text the terminal shows: each table's heading over its columns, the totals, the form (in English,
// as without a catalogue; the Italian ones are the command's, under an Italian locale).
TEST(AnalysisText, AlignedTablesOfASmallSeason) {
    makeSquad({{"Alfa", 'P'}, {"Beta", 'P'}});
    setMatchday(
        1, {.opponent = "Rivali", .venue = 'C', .pointsFor = "700", .goalsFor = '2', .goalsAgainst = '1'});
    setMatchday(2, {.opponent = "Altri", .pointsFor = "650", .formation = "9 9 9"});
    setFielded(1, 1, 60);
    setMarks(2, 1, 75);
    setFielded(1, 2, 55);
    const std::vector<std::string> lines = analysis::analysisLines(1);
    const std::vector<std::string> expectedStart = {
        "Matchday 1: Rivali, formation 4 4 2",
        "Fielded",
        "  P Alfa                  6.0",
        "  Total                   6.0",
        "The best eleven possible",
        "  P Beta                  7.5",
        "  Total                   7.5",
        "Left on the bench         1.5",
        "",
        "Points left on the bench (matchdays 1-40; points = mark + bonus - penalty)",
        "  Day  Opponent            Form.     Fielded      Best  Difference",
        "    1  Rivali              4 4 2         6.0       7.5         1.5",
        "    2  Altri               9 9 9         5.5  not a standard formation: no comparison",
        "       Total                             6.0       7.5         1.5",
        "",
        "Results against each opponent (matchdays 1-40)",
        "                      At home             Away",
        "Opponent                W  D  L  GF  GA     W  D  L  GF  GA",
        "Rivali                  1  0  0   2   1     0  0  0   0   0",
        "Altri                   0  0  0   0   0     0  1  0   0   0",
        "",
        "Form of the last five matchdays",
        "    1  Rivali              home  2-1   W",
        "    2  Altri               away  0-0   D",
        "Form: W D",
    };
    ASSERT_GE(lines.size(), expectedStart.size());
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expectedStart.size())),
              expectedStart);
    EXPECT_THAT(lines, testing::Contains(
                           "Goalkeepers            2         3            6.33         6.33     0       0"));
}

TEST(AnalysisText, MatchdayNotPlayedAndEmptySeason) {
    makeSquad({});
    const std::vector<std::string> lines = analysis::analysisLines(3);
    EXPECT_EQ(lines[0], "Matchday 3 was not played.");
    EXPECT_THAT(lines, testing::Contains("No matchday played."));
}

}  // namespace
