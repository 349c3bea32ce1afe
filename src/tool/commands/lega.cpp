// `lega`: the whole league, its three subcommands new, matchday and table, their options and a call.
#include "tool/lega/lega.h"

#include <memory>

#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/csv_table.h"
#include "tool/io/season_lock.h"

namespace {

void declareLeagueNew(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<lega::NewOptions>();
    auto separator = std::make_shared<std::string>(",");
    command.add_option("DIR", options->folder, tr("the league's folder, made by the command"))->required();
    command
        .add_option("--squads", options->squads,
                    tr("rose.csv: team,number,name,role,capped, a player a line"))
        ->required();
    command.add_option("--matchdays", options->matchdays, tr("matchdays of the calendar, 1 to 40"))
        ->capture_default_str();
    command.add_option("--rules", options->rules,
                       tr("the rulebook to copy in as DIR/regolamento.toml (else the defaults)"));
    command.add_option("--sep", *separator, tr("field separator of rose.csv, one character"))
        ->capture_default_str()
        ->check([](const std::string& text) {
            return readSeparator(text) ? std::string() : tr("one character");
        });
    command.add_flag("--force", options->force, tr("write the league into a folder that exists"));
    command.footer(tr(
        "Makes DIR with one league file a team (its squad, and its calendar in its matchday records:\n"
        "the opponent, C at home, F away, Riposo on a rest), lega.toml naming them in the order of "
        "rose.csv,\n"
        "and regolamento.toml. The calendar is a round robin by the circle method; the rounds repeat with\n"
        "home and away swapped until the matchdays are filled. rose.csv may have the Italian headings\n"
        "squadra,numero,nome,ruolo,tetto; 2 to 20 teams, a team's name at most 19 characters."));
    command.callback([options, separator, &exitCode] {
        options->separator = *readSeparator(*separator);
        exitCode = lega::runNew(*options);
    });
}

void declareLeagueMatchday(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<lega::MatchdayOptions>();
    command.add_option("DIR", options->folder, tr("the league's folder"))->required();
    command.add_option("N", options->matchday, tr("the matchday, 1 to the league's last"))->required();
    command.add_option("--marks", options->marks, tr("the published marks file of the matchday"))->required();
    command.add_option(
        "--lineups", options->lineups,
        tr("a CSV team,formation,starters,bench (names separated by |), instead of the teams' own"));
    auto separator = std::make_shared<std::string>();
    command
        .add_option("--sep", *separator,
                    tr("field separator of a CSV marks file (found from its header unless given)"))
        ->check([](const std::string& text) {
            return readSeparator(text) ? std::string() : tr("one character");
        });
    addWaitOption(command, options->wait);
    command.add_option("--sheet", options->sheet,
                       tr("the sheet of an xlsx or ods marks file (its first unless given)"));
    command.footer(
        tr("Each team takes the marks of its own players from the one published file and is scored by the\n"
           "league's rulebook; its file gets the marks, the fielded flags, both teams' points and goals.\n"
           "Every team is checked first; nothing is written when anything is wrong."));
    command.callback([options, separator, &exitCode] {
        if (!separator->empty()) options->separator = readSeparator(*separator);
        exitCode = lega::runMatchday(*options);
    });
}

void declareTable(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<lega::TableOptions>();
    command.add_option("DIR", options->folder, tr("the league's folder"))->required();
    command.add_flag("--csv", options->csv,
                     tr("write pos,team,points,played,won,drawn,lost,goals_for,goals_against,goal_difference,"
                        "fantasy_points"));
    command.add_option("--html", options->html,
                       tr("also write the league's page there, with each team's season page beside it"));
    command.footer(tr(
        "Over the played matchdays: 3 points a win, 1 a draw; ordered by points, then the fantasy points,\n"
        "then goal difference, then goals scored, then name."));
    command.callback([options, &exitCode] { exitCode = lega::runTable(*options); });
}

}  // namespace

void declareLega(CLI::App& command, int& exitCode) {
    command.require_subcommand(1);
    declareLeagueNew(
        *command.add_subcommand("new", tr("make a league's folder from rose.csv, with its calendar")),
        exitCode);
    declareLeagueMatchday(
        *command.add_subcommand("matchday", tr("score every team of a matchday from one published file")),
        exitCode);
    declareTable(*command.add_subcommand("table", tr("the standings, as text, CSV or a page")), exitCode);
}
