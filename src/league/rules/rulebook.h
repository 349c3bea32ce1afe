// The league's rulebook: what an event of a published marks table is worth, the mark of a player
// published without a vote, the replacements from the bench, the home factor and the defence
// modifier, and the aliases of published names. A Rulebook made without arguments holds the
// defaults (the scale most Italian leagues use); the season command reads one from
// regolamento.toml. Every amount of points is in tenths, as the records hold marks (30 is 3.0).
//
// Only what the season command works out follows the rulebook (the bonus and penalty bytes it
// stores from a published row, the team's points `score` stores); the full-screen program's own
// figures (goal digits from the points, goals from the bonus) stay as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

// What one event is worth, keyed by the heading of its published column ("Gf", "Amm"); headings
// are matched without regard to ASCII case.
struct EventValue {
    std::string heading;
    int tenths = 0;  // positive: a bonus; negative: a penalty
};

// One band of the defence modifier: from this average of marks on, these points. The average of four
// marks in tenths falls on hundredths of a point, so a band may start at 6.25.
struct DefenceBand {
    int fromHundredths = 0;  // 600 is an average of 6.0
    int pointsTenths = 0;
};

// Made without arguments: the defaults of a [modificatore_difesa] section that gives no keys.
struct DefenceModifier {
    int defenders = 4;  // it applies when at least this many defenders are fielded
    // Strictly rising in fromHundredths; below the first band the modifier is 0.
    std::vector<DefenceBand> bands = {{600, 10}, {650, 30}, {700, 60}};
};

// A published name and the squad name it stands for (both UTF-8, as written in the rulebook).
struct NameAlias {
    std::string published;
    std::string squadName;
};

constexpr int defaultPlayerMatchdays = 30;

struct Rulebook {
    // [stagione]
    std::string teamName;                          // UTF-8, for the season page's title; empty when not given
    std::string title;                             // UTF-8, the league or season
    int playerMatchdays = defaultPlayerMatchdays;  // matchdays 1..this count in the command's player figures
    // [bonus]: the defaults, then every value the rulebook gives (replacing a default of the same
    // heading, or added after them).
    std::vector<EventValue> events = {{"Gf", 30},  {"Rf", 30},  {"Gs", -10},  {"Rp", 30}, {"Rs", -30},
                                      {"Au", -20}, {"Amm", -5}, {"Esp", -10}, {"Ass", 10}};
    // [senza_voto]: the mark of a player published without a vote (0: none).
    int markWithEvent = 60;  // with any event
    int markSentOff = 40;    // with a red card
    // [sostituzioni]
    int maxReplacements = 3;
    bool sameRole = true;
    // [fattore_campo]
    int homeTenths = 0;  // added to the team's total at home
    // [modificatore_difesa]: absent unless the rulebook has the section.
    std::optional<DefenceModifier> defence;
    // [nomi]
    std::vector<NameAlias> aliases;
};

// The heading of the red card, whose count decides the mark of a player without a vote.
constexpr std::string_view sentOffHeading = "Esp";

// The value of a published heading, or nullptr when the rulebook gives it none (such a column is
// read and ignored).
const EventValue* eventValue(const Rulebook& rulebook, std::string_view heading);

// One published event column of a row: its heading and how many times it happened.
struct EventCount {
    std::string heading;
    int count = 0;
};

// What a row's events are worth, as the two bytes of the record hold them.
struct EventPoints {
    int bonusTenths = 0;    // the sum of the positive points
    int penaltyTenths = 0;  // the sum of the negative points, as a positive number
};

// The bonus and penalty of a row's events: each count times its value, positive points adding up in
// the bonus and negative ones in the penalty. Headings without a value are ignored. Returns false with
// error set (the value and its limit, "bonus 13.5 is above 12.7, the most the file can hold") when a
// count is negative or either sum is above bonusPenaltyLimit; the caller places it (file:line).
bool eventPoints(const Rulebook& rulebook, const std::vector<EventCount>& events, EventPoints& points,
                 std::string& error);

// The mark in tenths of a player published without a vote: markSentOff when he was sent off (a
// count above 0 under sentOffHeading), else markWithEvent when any event with a value has a count
// above 0, else 0 (he did not play; the bench replaces him). His events count all the same.
int markWithoutVote(const Rulebook& rulebook, const std::vector<EventCount>& events);

// A fielded player as the defence modifier sees him: his role letter (P, D, C, A, upper case) and his
// mark in tenths, without bonus or penalty.
struct FieldedMark {
    char role = 0;
    int mark = 0;
};

// What the defence modifier made of a matchday's fielded players (those who counted, starters and
// replacements, in slot order).
struct DefenceOutcome {
    enum class Kind {
        off,              // the rulebook has no modifier
        tooFewDefenders,  // fewer fielded defenders than the rulebook asks for
        noGoalkeeper,     // no fielded goalkeeper
        applied,          // pointsTenths from the band the average reached (0 below the first)
    };
    Kind kind = Kind::off;
    int defenders = 0;           // fielded defenders
    int markSum = 0;             // tenths: the first fielded goalkeeper's and the three best defenders' marks
    int averageThousandths = 0;  // markSum / 4, exact
    int pointsTenths = 0;
};
DefenceOutcome defenceModifier(const Rulebook& rulebook, const std::vector<FieldedMark>& fielded);

// Thousandths of a point as an average is written: "6.375", "6.25", "6".
std::string averageText(int thousandths);

// The limits of the record layout that the rulebook's amounts must fit.
constexpr int markLimitTenths = 127;          // 7 bits of tenths: 12.7
constexpr int bonusPenaltyLimitTenths = 127;  // the scoring reads 7 bits of each byte: 12.7

}  // namespace rules
