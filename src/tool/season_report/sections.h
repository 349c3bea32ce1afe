// The sections of the season page, each written by a file of its own, and what they share: the
// figures of the whole squad, read in one pass before any section is written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "league/scoring/chosen_players.h"
#include "tool/analysis/analysis.h"
#include "tool/season_report/html_out.h"

namespace seasonReport {

// One bar of a ranking chart: a player and his figure.
struct Bar {
    int player;
    double value;
};

// A ranking cut to the bars a chart shows, and how many there were.
struct ShownRanking {
    std::vector<Bar> bars;
    std::size_t total = 0;
};

struct SquadFigures {
    analysis::SeasonAnalysis analysis;
    ChosenPlayer best, mostPresent;  // as bestPlayer and mostPresentPlayer choose them
    ShownRanking scorers;            // the goal ranking's players with a goal, in its order
    ShownRanking keepers;            // goalkeepers with a presence, most goals conceded first
    // A squad in summary: the best complete averages and the most presences, and those in neither.
    std::vector<int> bestAverages, mostPresences;
    long long others = 0;
};
// A phone shows thirty bars well; a longer ranking is cut, and the page says so.
constexpr std::size_t barsShown = 30;
constexpr std::size_t summaryRows = 50;
// summary: whether the squad is listed in summary, so that its best and most present are wanted.
SquadFigures readSquad(bool summary);

// The first `shown` players of rankPlayers(RankCriterion::byGoals) that scored, in its order, from
// `leaders`: the first 2 x shown scorers (or all of them, if fewer) by goals, squad order among equals.
std::vector<Bar> goalRankingHead(const std::vector<Bar>& leaders, std::size_t shown);

void writeSeasonSection(HtmlOut& html, const SquadFigures& figures);
void writeTrendSection(HtmlOut& html);
void writeScorersSection(HtmlOut& html, const SquadFigures& figures);
// fullSquad: every player, however many.
void writeSquadSection(HtmlOut& html, bool fullSquad, const SquadFigures& figures);
void writeAnalysisSection(HtmlOut& html, const analysis::SeasonAnalysis& season);

// A number text of the program (formatFree, formatUsing) without its sign and padding blanks.
std::string trimmed(std::string_view numberText);
// Points as the page's readers write them, with the decimal comma: pagePoints(6.25, 2) is "6,25".
std::string pagePoints(double points, int decimals);
// A player's name from his record, in UTF-8 and escaped.
void writePlayerName(HtmlOut& html, int player);
// The player figures' matchdays in a note: "dalla 1 alla 30" and sameAsProgram when they are the
// program's, else "dalla 1 alla 38" and the words saying the program counts 1 to 30.
std::string playerSpan(std::string_view sameAsProgram = {});
// Opens a section: its id, its title and the note saying which matchdays it counts.
void openSection(HtmlOut& html, std::string_view id, std::string_view title, std::string_view note);
void closeSection(HtmlOut& html);

}  // namespace seasonReport
