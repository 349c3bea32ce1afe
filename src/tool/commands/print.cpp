// `print`: one of the seven reports on standard output, byte for byte the lines the printer gets:
// code page 437 as UTF-8, each line ended by carriage return and line feed.
#include <cctype>
#include <iostream>
#include <map>
#include <memory>

#include "league/model/league.h"
#include "league/model/squad_index.h"
#include "league/reports/list_reports.h"
#include "league/reports/matchday_reports.h"
#include "league/reports/stats_reports.h"
#include "league/scoring/ranking.h"
#include "text/cp437.h"
#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/season_file.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"

namespace {

// The lines as the spooler is given them: glyphs as UTF-8, but a carriage return or line feed
// inside a line stays what it is.
class StandardOutputSink : public ReportSink {
  public:
    void line(std::string_view text) override {
        std::size_t start = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\r' && text[i] != '\n') continue;
            out += cp437::toUtf8(text.substr(start, i - start));
            out += text[i];
            start = i + 1;
        }
        out += cp437::toUtf8(text.substr(start));
        out += "\r\n";
    }
    std::string out;
};

enum class Report { matchdays, squad, lineup, marks, goals, player, trend };

const std::map<std::string, Report> reportNames{{"matchdays", Report::matchdays}, {"squad", Report::squad},
                                                {"lineup", Report::lineup},       {"marks", Report::marks},
                                                {"goals", Report::goals},         {"player", Report::player},
                                                {"trend", Report::trend}};

struct PrintOptions {
    std::string file;
    std::string reportName;
    std::optional<int> matchday;
    std::optional<std::string> player;
    bool net = false;
};

int runPrint(const PrintOptions& options) {
    Problems problems;
    std::string name = options.reportName;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Report report = reportNames.at(name);
    bool needsMatchday = report == Report::lineup || report == Report::marks;
    std::string error;
    if (needsMatchday && !options.matchday) problems.add("", tr("this report needs --matchday N"));
    if (options.matchday && !matchdayInRange(*options.matchday, error)) problems.add("", error);
    if (report == Report::player && !options.player) problems.add("", tr("this report needs --player P"));
    if (problems.any() || !loadSeason(options.file, problems, false)) return problems.report(std::cerr);
    league.averageMode = options.net ? 0 : -1;
    league.currentMatchday = static_cast<std::int32_t>(options.matchday.value_or(1));
    if (options.player) {
        std::string bytes;
        int player = 0;
        if (!cp437FromUtf8(*options.player, bytes, error) ||
            (player = SquadIndex().find(bytes, error)) == 0) {
            problems.add("", error);
            return problems.report(std::cerr);
        }
        league.currentPlayer = static_cast<std::int32_t>(player);
    }
    StandardOutputSink sink;
    switch (report) {
        case Report::matchdays:
            writeMatchdayListReport(sink);
            break;
        case Report::squad:
            writeSquadListReport(sink);
            break;
        case Report::lineup:
            writeLineupReport(sink);
            break;
        case Report::marks:
            writeMatchdayMarksReport(sink);
            break;
        case Report::goals:
            writeGoalRankingReport(sink, rankPlayers(RankCriterion::byGoals));
            break;
        case Report::player:
            writePlayerGraphReport(sink);
            break;
        case Report::trend:
            writeTeamTrendReport(sink);
            break;
    }
    std::cout << sink.out;
    return exitDone;
}

}  // namespace

void declarePrint(CLI::App& command, int& exitCode) {
    auto options = std::make_shared<PrintOptions>();
    command.add_option("FILE", options->file, tr("the league file"))->required();
    command
        .add_option(
            "REPORT", options->reportName,
            tr("matchdays (the matchday list), squad (the squad list), lineup, marks (a matchday's "
               "marks), goals (the goal ranking), player (a player's graph), trend (the team's trend)"))
        ->required()
        ->check(CLI::IsMember({"matchdays", "squad", "lineup", "marks", "goals", "player", "trend"},
                              CLI::ignore_case));
    command.add_option("--matchday", options->matchday,
                       tr("the matchday of the lineup and marks reports, 1 to 40"));
    command.add_option("--player", options->player,
                       tr("the player of the player report, by name or list number"));
    command.add_flag("--net", options->net,
                     tr("net averages (marks only) instead of complete ones, as Vis. medie"));
    command.footer(
        tr("The lines are those the printer gets: UTF-8, each ended by carriage return and line feed."));
    command.callback([options, &exitCode] { exitCode = runPrint(*options); });
}
