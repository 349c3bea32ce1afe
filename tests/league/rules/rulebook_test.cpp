// The rulebook's arithmetic of a published row: events to bonus and penalty bytes, with the records'
// limits, and the mark of a player published without a vote.
#include "league/rules/rulebook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rules::EventCount;

struct EventsCase {
    const char* what;
    std::vector<EventCount> events;
    int bonus;
    int penalty;
};

TEST(RulebookEvents, PositivePointsAddUpInTheBonusAndNegativeOnesInThePenalty) {
    const EventsCase cases[] = {
        {"no events", {}, 0, 0},
        {"two goals and an assist", {{"Gf", 2}, {"Ass", 1}}, 70, 0},
        {"a goal and a yellow card are not netted", {{"Gf", 1}, {"Amm", 1}}, 30, 5},
        {"a keeper: three conceded, a penalty saved", {{"Gs", 3}, {"Rp", 1}}, 30, 30},
        {"penalty scored, penalty missed, own goal, red card",
         {{"Rf", 1}, {"Rs", 1}, {"Au", 1}, {"Esp", 1}},
         30,
         60},
        {"headings in any case", {{"GF", 1}, {"amm", 2}}, 30, 10},
        {"a column without a value is ignored", {{"Gdv", 1}, {"Cod.", 311}}, 0, 0},
        {"counts of 0 add nothing", {{"Gf", 0}, {"Esp", 0}}, 0, 0},
    };
    const rules::Rulebook defaults;
    for (const EventsCase& c : cases) {
        rules::EventPoints points{-1, -1};
        std::string error;
        ASSERT_TRUE(rules::eventPoints(defaults, c.events, points, error)) << c.what << ": " << error;
        EXPECT_EQ(points.bonusTenths, c.bonus) << c.what;
        EXPECT_EQ(points.penaltyTenths, c.penalty) << c.what;
    }
}

TEST(RulebookEvents, ValuesTheRulebookGivesReplaceTheDefaultsOrAddHeadings) {
    rules::Rulebook rulebook;
    rulebook.events[0].tenths = 35;  // Gf
    rulebook.events.push_back({"Gdv", 10});
    rules::EventPoints points;
    std::string error;
    ASSERT_TRUE(rules::eventPoints(rulebook, {{"Gf", 2}, {"gdv", 1}}, points, error)) << error;
    EXPECT_EQ(points.bonusTenths, 80);
    EXPECT_EQ(points.penaltyTenths, 0);
}

TEST(RulebookEvents, SumsTheBytesCannotHoldAreRefusedWithTheLimit) {
    rules::Rulebook rulebook;
    rulebook.events.push_back({"Gdv", 7});
    rules::EventPoints points;
    std::string error;
    ASSERT_TRUE(rules::eventPoints(rulebook, {{"Gf", 4}, {"Gdv", 1}}, points, error)) << error;
    EXPECT_EQ(points.bonusTenths, 127);  // exactly the limit

    const struct {
        std::vector<EventCount> events;
        const char* error;
    } refused[] = {
        {{{"Gf", 4}, {"Gdv", 2}}, "bonus 13.4 is above 12.7, the most the file can hold"},
        {{{"Au", 7}}, "penalty 14 is above 12.7, the most the file can hold"},
        {{{"Gs", 2000000000}}, "penalty 2000000000 is above 12.7, the most the file can hold"},
        {{{"Gf", -1}}, "Gf -1 is below 0"},
    };
    for (const auto& c : refused) {
        points = rules::EventPoints{5, 5};
        error.clear();
        EXPECT_FALSE(rules::eventPoints(rulebook, c.events, points, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(points.bonusTenths, 5) << "nothing is given back on a refusal";
    }
}

TEST(RulebookEvents, TheMarkOfAPlayerWithoutAVote) {
    const struct {
        const char* what;
        std::vector<EventCount> events;
        int mark;
    } cases[] = {
        {"no events: no mark, the bench replaces him", {}, 0},
        {"events all 0", {{"Gf", 0}, {"Amm", 0}}, 0},
        {"a column without a value is no event", {{"Gdv", 1}}, 0},
        {"a yellow card", {{"Amm", 1}}, 60},
        {"a goal", {{"Gf", 1}}, 60},
        {"a red card", {{"Esp", 1}}, 40},
        {"a red card and a goal", {{"Gf", 1}, {"esp", 1}}, 40},
    };
    const rules::Rulebook defaults;
    for (const auto& c : cases) EXPECT_EQ(rules::markWithoutVote(defaults, c.events), c.mark) << c.what;

    rules::Rulebook own;
    own.markWithEvent = 55;
    own.markSentOff = 0;
    EXPECT_EQ(rules::markWithoutVote(own, {{"Ass", 1}}), 55);
    EXPECT_EQ(rules::markWithoutVote(own, {{"Esp", 1}}), 0);
}

}  // namespace

namespace {

using rules::DefenceOutcome;
using rules::FieldedMark;

// A goalkeeper with mark keeper and defenders with the marks given, then two forwards.
std::vector<FieldedMark> fielded(int keeper, const std::vector<int>& defenders) {
    std::vector<FieldedMark> players;
    if (keeper != 0) players.push_back({'P', keeper});
    for (int mark : defenders) players.push_back({'D', mark});
    players.push_back({'A', 90});
    players.push_back({'C', 100});
    return players;
}

TEST(DefenceModifier, TheAverageOfTheKeeperAndTheThreeBestDefendersReachesABand) {
    rules::Rulebook rulebook;
    rulebook.defence = rules::DefenceModifier{};  // 4 defenders; from 6: 1, from 6.5: 3, from 7: 6
    const struct {
        const char* what;
        std::vector<FieldedMark> players;
        DefenceOutcome::Kind kind;
        int average;  // thousandths
        int points;
    } cases[] = {
        {"below the first band", fielded(60, {60, 60, 55, 50}), DefenceOutcome::Kind::applied, 5875, 0},
        {"on the first band", fielded(60, {60, 60, 60, 50}), DefenceOutcome::Kind::applied, 6000, 10},
        {"above the first band", fielded(60, {65, 60, 60, 40}), DefenceOutcome::Kind::applied, 6125, 10},
        {"just below the second", fielded(65, {65, 65, 64, 40}), DefenceOutcome::Kind::applied, 6475, 10},
        {"on the second band", fielded(65, {65, 65, 65, 40}), DefenceOutcome::Kind::applied, 6500, 30},
        {"on the third band", fielded(70, {70, 75, 65, 40}), DefenceOutcome::Kind::applied, 7000, 60},
        {"far above the last band", fielded(90, {90, 95, 85, 85, 80}), DefenceOutcome::Kind::applied, 9000,
         60},
        {"the best three of five, in any order", fielded(60, {50, 70, 40, 70, 70}),
         DefenceOutcome::Kind::applied, 6750, 30},
        {"too few defenders", fielded(80, {80, 80, 80}), DefenceOutcome::Kind::tooFewDefenders, 0, 0},
        {"no goalkeeper fielded", fielded(0, {80, 80, 80, 80}), DefenceOutcome::Kind::noGoalkeeper, 0, 0},
    };
    for (const auto& c : cases) {
        DefenceOutcome outcome = rules::defenceModifier(rulebook, c.players);
        EXPECT_EQ(outcome.kind, c.kind) << c.what;
        EXPECT_EQ(outcome.averageThousandths, c.average) << c.what;
        EXPECT_EQ(outcome.pointsTenths, c.points) << c.what;
    }
}

TEST(DefenceModifier, OffWithoutTheSectionAndTheRulebooksOwnBands) {
    rules::Rulebook rulebook;
    EXPECT_EQ(rules::defenceModifier(rulebook, fielded(70, {70, 70, 70, 70})).kind,
              DefenceOutcome::Kind::off);

    rulebook.defence = rules::DefenceModifier{3, {{0, -20}, {625, 15}}};
    DefenceOutcome low = rules::defenceModifier(rulebook, fielded(50, {50, 50, 50}));
    EXPECT_EQ(low.kind, DefenceOutcome::Kind::applied)
        << "three defenders are enough when the rulebook says so";
    EXPECT_EQ(low.pointsTenths, -20);
    EXPECT_EQ(rules::defenceModifier(rulebook, fielded(60, {65, 65, 60})).pointsTenths, 15) << "6.25 on 6.25";
    EXPECT_EQ(rules::defenceModifier(rulebook, fielded(60, {65, 60, 64})).pointsTenths, -20) << "6.225";
}

TEST(DefenceModifier, AveragesAreWrittenWithoutTrailingZeros) {
    EXPECT_EQ(rules::averageText(6375), "6.375");
    EXPECT_EQ(rules::averageText(6250), "6.25");
    EXPECT_EQ(rules::averageText(6500), "6.5");
    EXPECT_EQ(rules::averageText(6000), "6");
    EXPECT_EQ(rules::averageText(12700), "12.7");
}

}  // namespace
