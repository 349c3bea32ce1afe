// Effective marks, averages and presences of one player, and the two squad-list averages.
#include "league/scoring/marks.h"

#include <gtest/gtest.h>

#include <vector>

#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/scoring/goals.h"
#include "league/squad_fixture.h"

namespace {

constexpr std::int16_t net = 0;
constexpr std::int16_t complete = -1;

struct Entry {
    int matchday;
    int byte0;
    int bonus = 0;
    int penalty = 0;
};

struct PlayerCase {
    const char* what;
    std::int16_t mode;
    std::vector<Entry> entries;
    int average100;
    int presences;
    int listCount;
    double listAverage;
    double printAverage;
};

TEST(PlayerFigures, AveragesPresencesAndListAverages) {
    const PlayerCase cases[] = {
        {"no marks", complete, {}, 0, 0, 0, 0, 0},
        {"two marks, net", net, {{1, 65}, {2, 70}}, 6750, 2, 2, 67.5, 67.5},
        {"three marks, quotient rounded", net, {{1, 60}, {4, 65}, {9, 65}}, 6333, 3, 3, 190.0 / 3, 190.0 / 3},
        {"a half goes to the even neighbour",
         net,
         {{1, 60}, {2, 60}, {3, 60}, {4, 60}, {5, 60}, {6, 60}, {7, 60}, {8, 61}},
         6012,
         8,
         8,
         60.125,
         60.125},
        {"complete adds bonus and takes penalty",
         complete,
         {{1, 65, 30, 0}, {2, 70, 0, 5}},
         8000,
         2,
         2,
         80,
         67.5},
        {"net ignores bonus and penalty", net, {{1, 65, 30, 0}, {2, 70, 0, 5}}, 6750, 2, 2, 67.5, 67.5},
        {"any non-zero mode is complete", 1, {{1, 60, 10, 0}}, 7000, 1, 1, 70, 60},
        {"bonus without a mark counts in the average only", complete, {{1, 0, 30, 0}}, 3000, 0, 0, 0, 0},
        {"penalty cancelling the mark is not counted",
         complete,
         {{1, 60, 0, 60}, {2, 70}},
         7000,
         2,
         2,
         35,
         65},
        {"a negative effective mark lowers the average",
         complete,
         {{1, 40, 0, 60}, {2, 70}},
         2500,
         2,
         2,
         25,
         55},
        {"fielded without a mark: a presence in the lists only",
         complete,
         {{1, 128}, {2, 70}},
         7000,
         1,
         2,
         35,
         35},
        {"fielded bit is not part of the mark", net, {{1, 128 + 65}, {2, 70}}, 6750, 2, 2, 67.5, 67.5},
        {"bonus and penalty use their low 7 bits", complete, {{1, 60, 128 + 10, 255}}, -5700, 1, 1, -57, 60},
        {"matchdays 31 to 40 change nothing", net, {{1, 60}, {31, 90}, {40, 100, 30, 0}}, 6000, 1, 1, 60, 60},
        {"matchday 30 still counts", net, {{30, 55}}, 5500, 1, 1, 55, 55},
        {"highest marks", complete, {{1, 127, 127, 0}}, 25400, 1, 1, 254, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::makeSquad(2, c.mode);
        for (const auto& e : c.entries) fixture::setEntry(2, e.matchday, e.byte0, e.bonus, e.penalty);
        EXPECT_EQ(playerAverage100(2), c.average100);
        EXPECT_EQ(presenceCount(2), c.presences);
        SquadAverage list = squadListAverage(2);
        SquadAverage print = squadPrintAverage(2);
        EXPECT_EQ(list.count, c.listCount);
        EXPECT_EQ(print.count, c.listCount);
        if (c.listCount > 0) {
            EXPECT_DOUBLE_EQ(list.average, c.listAverage);
            EXPECT_DOUBLE_EQ(print.average, c.printAverage);
        }
        EXPECT_EQ(playerAverage100(1), 0) << "the other player is untouched";
    }
}

// Every matchday holds a byte 0 (no mark, fielded without a mark, the highest marks among them), so
// that any matchday past the counted ones read, or any counted one missed, changes the figures.
TEST(PlayerFigures, PrintAverageReadsExactlyTheCountedMatchdays) {
    auto byte0 = [](int matchday) {
        if (matchday == 7) return 128;
        if (matchday == 13) return 255;
        if (matchday == 22) return 127;
        return matchday % 5 == 0 ? 0 : matchday * 37 % 256;
    };
    fixture::makeSquad(1, complete);
    for (int matchday = 1; matchday <= 60; ++matchday) fixture::setEntry(1, matchday, byte0(matchday), 9, 4);
    for (int counted = 0; counted <= 40; ++counted) {
        league.playerMatchdays = counted;
        int count = 0;
        int total = 0;
        for (int matchday = 1; matchday <= counted; ++matchday) {
            count += byte0(matchday) != 0;
            total += byte0(matchday) & 127;
        }
        const SquadAverage print = squadPrintAverage(1);
        EXPECT_EQ(print.count, count) << counted;
        EXPECT_EQ(print.total, total) << counted;
        if (count > 0) {
            EXPECT_DOUBLE_EQ(print.average, static_cast<double>(total) / count) << counted;
        }
    }
}

TEST(PlayerFigures, EffectiveMarkOfOneMatchday) {
    fixture::makeSquad(1, complete);
    fixture::setEntry(1, 3, 128 + 40, 128 + 30, 60);
    fixture::setEntry(1, 45, 70, 30, 0);
    EXPECT_EQ(effectiveMark(1, 3), 40 + 30 - 60);
    EXPECT_EQ(effectiveMark(1, 45), 100);  // stored entries past 30 are still readable one by one
    EXPECT_EQ(effectiveMark(1, 4), 0);
    league.averageMode = net;
    EXPECT_EQ(effectiveMark(1, 3), 40);
}

TEST(PlayerFigures, IndexesOutsideTheTablesGiveZero) {
    fixture::makeSquad(1, complete);
    fixture::setEntry(1, 1, 70);
    for (int player : {-1, 2, 1000}) {
        EXPECT_EQ(effectiveMark(player, 1), 0);
        EXPECT_EQ(playerAverage100(player), 0);
        EXPECT_EQ(presenceCount(player), 0);
        EXPECT_EQ(squadListAverage(player).count, 0);
        EXPECT_EQ(goalsScored(player), 0);
    }
    for (int matchday : {0, -3, 61}) EXPECT_EQ(effectiveMark(1, matchday), 0);
}

TEST(Texts, TextBeforeNul) {
    using namespace std::string_literals;
    EXPECT_EQ(textBeforeNul("ROSSI\0\0\0"s), "ROSSI");
    EXPECT_EQ(textBeforeNul("ROSSI   "), "ROSSI   ");
    EXPECT_EQ(textBeforeNul("\0ROSSI"s), "");
    EXPECT_EQ(textBeforeNul(""), "");
    EXPECT_EQ(textBeforeNul("A\0B\0C"s), "A");
}

}  // namespace
