// `score`: the breakdown of a matchday's points under the league's rulebook (replacements, defence
// modifier, home factor), and with --write the total stored as the matchday entry stores points, with
// the goal digits and the fielded flags of the players who counted.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "league/model/league.h"
#include "league/model/matchday_fields.h"
#include "league/model/record_text.h"
#include "league/rules/team_score.h"
#include "league/scoring/goals.h"
#include "league/scoring/lineup_score.h"
#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/rulebook_toml.h"
#include "tool/io/season_file.h"
#include "tool/io/season_lock.h"
#include "tool/io/values.h"

namespace {

struct ScoreOptions {
    double wait = defaultLockWait;  // seconds for the league file's lock
    std::string file;
    int matchday = 0;
    std::string rules;
    std::optional<int> maxReplacements;  // before the rulebook's
    bool anyRole = false;                // likewise, when set
    bool write = false;
};

// Points with their sign: "+1", "-0.5", "0".
std::string signedPoints(int tenths) {
    return tenths > 0 ? "+" + shownPoints(tenths) : shownPoints(tenths);
}

std::string slotLine(const char* lead, const SlotScore& score, std::string_view note) {
    const PlayerRecord& player = league.squad[static_cast<std::size_t>(score.player)];
    std::string name = shownPadded(std::string_view(player.name, sizeof player.name), nameWidth);
    char line[200];
    std::snprintf(line, sizeof line, "%s%2d  %s %c  %5s %5s %5s  %6s%s%s\n", lead, score.slot, name.c_str(),
                  score.role >= ' ' ? score.role : ' ', score.mark ? shownPoints(score.mark).c_str() : "-",
                  shownPoints(score.bonus).c_str(), shownPoints(score.penalty).c_str(),
                  score.mark ? shownPoints(score.effective()).c_str() : "", note.empty() ? "" : "  ",
                  std::string(note).c_str());
    return line;
}

// The defence modifier's line: its average and points, or why it gave none.
std::string modifierLine(const rules::Rulebook& rulebook, const rules::DefenceOutcome& defence) {
    using Kind = rules::DefenceOutcome::Kind;
    if (defence.kind == Kind::tooFewDefenders)
        return tr("defence modifier: none, {1} defenders fielded of the {2} it needs", defence.defenders,
                  rulebook.defence->defenders) +
               "\n";
    if (defence.kind == Kind::noGoalkeeper) return tr("defence modifier: none, no goalkeeper fielded") + "\n";
    std::string average = rules::averageText(defence.averageThousandths);
    if (usesDecimalComma()) std::replace(average.begin(), average.end(), '.', ',');
    return tr("defence modifier: average {1} of the goalkeeper and the three best of {2} defenders: {3}",
              average, defence.defenders, signedPoints(defence.pointsTenths)) +
           "\n";
}

// The breakdown as text lines (UTF-8), one a starter and one a replacement, then the rulebook's
// lines (the modifier when the rulebook has one, the home factor when it is not 0) and the total.
std::string breakdownText(int matchday, const ScoreBreakdown& breakdown, const ScoreRules& replacements,
                          const rules::Rulebook& rulebook, const rules::TeamScore& team) {
    std::string text = tr("Matchday {1}", matchday) + "\n";
    // Translators: the columns of the score's breakdown; each heading keeps its width.
    text += tr("slot  player              role  mark bonus   pen  counts") + "\n";
    for (const StarterScore& starter : breakdown.starters) {
        std::string note;
        if (!starter.hasMark)
            note = starter.replaced ? tr("no mark, replaced by:") : tr("no mark, not replaced");
        text += slotLine("  ", starter.starter, note);
        if (starter.replaced) text += slotLine("->", starter.replacement, "");
    }
    text += (replacements.anyRole ? tr("replacements: {1} of at most {2}, of any role",
                                       breakdown.replacements, replacements.maxReplacements)
                                  : tr("replacements: {1} of at most {2}, of the same role",
                                       breakdown.replacements, replacements.maxReplacements)) +
            "\n";
    if (team.defence.kind != rules::DefenceOutcome::Kind::off) text += modifierLine(rulebook, team.defence);
    if (rulebook.homeTenths != 0)
        text += (team.home ? tr("home factor: {1} (home match)", signedPoints(team.homeTenths))
                           : tr("home factor: none (away match)")) +
                "\n";
    text += tr("total: {1} points", shownPoints(team.total)) + "\n";
    return text;
}

int runScore(const ScoreOptions& options) {
    Problems problems;
    disk::FileLock lock;  // from the read to the rename
    if (options.write && !lockSeason(options.file, options.wait, lock, problems))
        return problems.report(std::cerr);
    std::string error;
    if (!matchdayInRange(options.matchday, error)) problems.add("", error);
    if (options.maxReplacements && *options.maxReplacements < 0)
        problems.add("", tr("--max-subs cannot be negative"));
    rules::Rulebook rulebook;
    if (!problems.any()) loadRulebook(options.rules, options.file, rulebook, problems);
    if (problems.any()) return problems.report(std::cerr);
    ScoreRules replacements = rules::replacementRules(rulebook);
    if (options.maxReplacements) replacements.maxReplacements = *options.maxReplacements;
    if (options.anyRole) replacements.anyRole = true;
    if (!loadSeason(options.file, problems, options.write)) return problems.report(std::cerr);
    ScoreBreakdown breakdown;
    std::vector<SlotProblem> slotProblems;
    if (!workOutScore(options.matchday, replacements, breakdown, slotProblems)) {
        for (const SlotProblem& problem : slotProblems)
            problems.add("", slotProblemText(options.matchday, problem));
        return problems.report(std::cerr);
    }
    const rules::TeamScore team = rules::teamScore(options.matchday, breakdown, rulebook);
    std::cout << breakdownText(options.matchday, breakdown, replacements, rulebook, team);
    if (!options.write) return exitDone;
    if (team.total < 0 || team.total > pointsLimit) {
        problems.add("", tr("the total {1} cannot be stored: the points of a matchday are 0 to {2}",
                            shownPoints(team.total), shownPoints(pointsLimit)));
        return problems.report(std::cerr);
    }
    MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(options.matchday)];
    setPoints(record.pointsFor, team.total);
    deriveGoals(record);
    storeFielded(options.matchday, breakdown);
    if (!saveSeason(options.file, problems)) return problems.report(std::cerr);
    std::cout << tr("stored: points {1}, goals {2}", shownPoints(team.total), std::string(1, record.goalsFor))
              << "\n";
    return exitDone;
}

}  // namespace

void declareScore(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<ScoreOptions>();
    command.add_option("FILE", options->file, tr("the league file"))->required();
    addWaitOption(command, options->wait);
    command.add_option("N", options->matchday, tr("the matchday, 1 to 40"))->required();
    command.add_option(
        "--rules", options->rules,
        tr("the rulebook, a TOML file; else regolamento.toml in the league file's folder, else the "
           "defaults"));
    command.add_option(
        "--max-subs", options->maxReplacements,
        tr("how many starters without a mark the bench may replace (before the rulebook's massimo, "
           "3 by default)"));
    command.add_flag(
        "--any-role", options->anyRole,
        tr("a replacement may be of any role, not only the starter's own (as stesso_ruolo = false)"));
    command.add_flag(
        "--write", options->write,
        tr("store the total as the matchday's points, with its goal digit and the fielded flags of "
           "the players who counted"));
    command.footer(tr(
        "Each of the eleven starters with a mark counts mark + bonus - penalty. A starter without a mark is\n"
        "replaced by the first bench player, in bench order, of the same role who has a mark, at most three\n"
        "times, or as the rulebook's [sostituzioni] says. The rulebook's defence modifier and home factor "
        "are\n"
        "added to the total. The breakdown shows every starter, every replacement, the modifier, the home\n"
        "factor and the total."));
    command.callback([options, &exitCode] { exitCode = runScore(*options); });
}
