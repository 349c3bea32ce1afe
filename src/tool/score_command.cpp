// `score`: the breakdown of a matchday's points, and with --write the points stored as the matchday
// entry stores them, with the goal digits and the fielded flags of the players who counted.
#include <iostream>
#include <memory>

#include "league/league.h"
#include "tool/matchday_fields.h"
#include "tool/score_breakdown.h"
#include "tool/season_file.h"
#include "tool/subcommands.h"
#include "tool/values.h"

namespace {

// Prints how a matchday's total comes about and, on request, records it in the league file.
// declareScore binds the command line to a ScoreOptions and leaves a callback, which puts
// runScore's result into the caller's exit code. runScore checks the options, loads the file into
// the global league, works out the breakdown and prints it. Only with --write does it go on to
// change that league in memory and save it whole, so a plain run leaves the file as it was.
struct ScoreOptions {
    std::string file;
    int matchday = 0;
    ScoreRules rules;
    bool write = false;
};

// Sets the fielded bit of every player who counted and clears it for every other player.
void storeFielded(int matchday, const ScoreBreakdown& breakdown) {
    // Indexed by list number like the squad, whose slot 0 the loop below skips. A starter with
    // neither a mark nor a replacement sets nothing, so his flag is cleared.
    std::vector<bool> counted(league.squad.size(), false);
    for (const StarterScore& starter : breakdown.starters) {
        if (starter.hasMark) counted[static_cast<std::size_t>(starter.starter.player)] = true;
        if (starter.replaced) counted[static_cast<std::size_t>(starter.replacement.player)] = true;
    }
    for (std::size_t i = 1; i < league.squad.size(); ++i) {
        MarkEntry& entry = league.squad[i].marks[matchday - 1];
        // The fielded flag is bit 7 and the low seven bits stay as they are: 65 becomes 193 for a
        // player who counted, and 193 becomes 65 for one who did not.
        entry.markByte = static_cast<std::uint8_t>((entry.markByte & 127) | (counted[i] ? 128 : 0));
    }
}

int runScore(const ScoreOptions& options) {
    Problems problems;
    std::string error;
    // Both option checks run before either is reported, so a user with two mistakes sees both, and
    // no file has been opened yet.
    if (!matchdayInRange(options.matchday, error)) problems.add("", error);
    if (options.rules.maxReplacements < 0) problems.add("", "--max-subs cannot be negative");
    if (problems.any()) return problems.report(std::cerr);
    // Passing write as currentOnly refuses a file of an older version only when it is to be saved
    // again; the breakdown alone can be read from one.
    if (!loadSeason(options.file, problems, options.write)) return problems.report(std::cerr);
    ScoreBreakdown breakdown;
    if (!workOutScore(options.matchday, options.rules, breakdown, problems))
        return problems.report(std::cerr);
    std::cout << breakdownText(options.matchday, breakdown, options.rules);
    if (!options.write) return exitDone;
    // Checked before the league is touched, but after the breakdown is printed, so the user still
    // sees where a total that cannot be stored came from.
    if (breakdown.total < 0 || breakdown.total > pointsLimit) {
        problems.add("", "the total " + pointsText(breakdown.total < 0 ? -breakdown.total : breakdown.total) +
                             " cannot be stored: the points of a matchday are 0 to 99.9");
        return problems.report(std::cerr);
    }
    MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(options.matchday)];
    // The points go in first, because deriveGoals is given nothing but the record to work from.
    setPoints(record.pointsFor, breakdown.total);
    deriveGoals(record);
    storeFielded(options.matchday, breakdown);
    if (!saveSeason(options.file, problems)) return problems.report(std::cerr);
    std::cout << "stored: points " << pointsText(breakdown.total) << ", goals " << record.goalsFor << "\n";
    return exitDone;
}

}  // namespace

void declareScore(CLI::App& command, int& exitCode) {
    // The parser fills the options and runs the callback after this function has returned. The
    // callback's copy of the pointer keeps the bound fields alive until then; exitCode is held by
    // reference and must outlive the parse.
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
