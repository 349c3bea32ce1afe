// `score`: the breakdown of a matchday's points, and with --write the points stored as the matchday
// entry stores them, with the goal digits and the fielded flags of the players who counted.
#include <cstdio>
#include <iostream>
#include <memory>

#include "league/model/league.h"
#include "league/model/matchday_fields.h"
#include "league/model/record_text.h"
#include "league/scoring/goals.h"
#include "league/scoring/lineup_score.h"
#include "tool/io/season_file.h"
#include "tool/io/values.h"
#include "tool/subcommands.h"

namespace {

struct ScoreOptions {
    std::string file;
    int matchday = 0;
    ScoreRules rules;
    bool write = false;
};

std::string signedPoints(int tenths) {
    return pointsText(tenths);
}

std::string slotLine(const char* lead, const SlotScore& score, std::string_view note) {
    const PlayerRecord& player = league.squad[static_cast<std::size_t>(score.player)];
    std::string name = shownPadded(std::string_view(player.name, sizeof player.name), nameWidth);
    char line[200];
    std::snprintf(line, sizeof line, "%s%2d  %s %c  %5s %5s %5s  %6s%s%s\n", lead, score.slot, name.c_str(),
                  score.role >= ' ' ? score.role : ' ', score.mark ? pointsText(score.mark).c_str() : "-",
                  pointsText(score.bonus).c_str(), pointsText(score.penalty).c_str(),
                  score.mark ? signedPoints(score.effective()).c_str() : "", note.empty() ? "" : "  ",
                  std::string(note).c_str());
    return line;
}

// The breakdown as text lines (UTF-8), one a starter and one a replacement, then the total.
std::string breakdownText(int matchday, const ScoreBreakdown& breakdown, const ScoreRules& rules) {
    std::string text = "Matchday " + std::to_string(matchday) + "\n";
    text += "slot  player              role  mark bonus   pen  counts\n";
    for (const StarterScore& starter : breakdown.starters) {
        std::string note;
        if (!starter.hasMark) note = starter.replaced ? "no mark, replaced by:" : "no mark, not replaced";
        text += slotLine("  ", starter.starter, note);
        if (starter.replaced) text += slotLine("->", starter.replacement, "");
    }
    text += "replacements: " + std::to_string(breakdown.replacements) + " of at most " +
            std::to_string(rules.maxReplacements) + (rules.anyRole ? ", of any role" : ", of the same role") +
            "\n";
    text += "total: " + signedPoints(breakdown.total) + " points\n";
    return text;
}

int runScore(const ScoreOptions& options) {
    Problems problems;
    std::string error;
    if (!matchdayInRange(options.matchday, error)) problems.add("", error);
    if (options.rules.maxReplacements < 0) problems.add("", "--max-subs cannot be negative");
    if (problems.any()) return problems.report(std::cerr);
    if (!loadSeason(options.file, problems, options.write)) return problems.report(std::cerr);
    ScoreBreakdown breakdown;
    std::vector<SlotProblem> slotProblems;
    if (!workOutScore(options.matchday, options.rules, breakdown, slotProblems)) {
        for (const SlotProblem& problem : slotProblems)
            problems.add("", slotProblemText(options.matchday, problem));
        return problems.report(std::cerr);
    }
    std::cout << breakdownText(options.matchday, breakdown, options.rules);
    if (!options.write) return exitDone;
    if (breakdown.total < 0 || breakdown.total > pointsLimit) {
        problems.add("", "the total " + pointsText(breakdown.total < 0 ? -breakdown.total : breakdown.total) +
                             " cannot be stored: the points of a matchday are 0 to 99.9");
        return problems.report(std::cerr);
    }
    MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(options.matchday)];
    setPoints(record.pointsFor, breakdown.total);
    deriveGoals(record);
    storeFielded(options.matchday, breakdown);
    if (!saveSeason(options.file, problems)) return problems.report(std::cerr);
    std::cout << "stored: points " << pointsText(breakdown.total) << ", goals " << record.goalsFor << "\n";
    return exitDone;
}

}  // namespace

void declareScore(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<ScoreOptions>();
    command.add_option("FILE", options->file, "the league file")->required();
    command.add_option("N", options->matchday, "the matchday, 1 to 40")->required();
    command
        .add_option("--max-subs", options->rules.maxReplacements,
                    "how many starters without a mark the bench may replace")
        ->capture_default_str();
    command.add_flag("--any-role", options->rules.anyRole,
                     "a replacement may be of any role, not only the starter's own");
    command.add_flag("--write", options->write,
                     "store the total as the matchday's points, with its goal digit and the fielded flags of "
                     "the players who counted");
    command.footer(
        "Each of the eleven starters with a mark counts mark + bonus - penalty. A starter without a mark is\n"
        "replaced by the first bench player, in bench order, of the same role who has a mark, at most three\n"
        "times. The breakdown shows every starter, every replacement and the total.");
    command.callback([options, &exitCode] { exitCode = runScore(*options); });
}
