// The aligned table and the CSV, one row a team in the table's order.
#include "tool/lega/table_texts.h"

#include <cstdio>

#include "league/model/record_text.h"
#include "text/translate.h"
#include "tool/io/csv_table.h"
#include "tool/io/utf8_text.h"

namespace lega {

std::string tenthsText(long tenths) {
    const char* sign = tenths < 0 ? "-" : "";
    long size = tenths < 0 ? -tenths : tenths;
    return sign + std::to_string(size / 10) + "." + std::to_string(size % 10);
}

std::string differenceText(int difference) {
    return difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference);
}

std::string standingsText(const std::vector<StandingRow>& rows, const std::vector<std::string>& names) {
    constexpr std::size_t nameColumn = 19;
    // Translators: the standings' headings over their columns (the team's name is 19 wide, the numbers
    // right-aligned under Pts, P, W, D, L, GF, GA, GD and the fantasy points); keep each where it is.
    std::string text = tr("Pos  Team                Pts   P   W   D   L  GF  GA   GD   Fantasy pts") + "\n";
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const StandingRow& row = rows[at];
        char line[200];
        std::snprintf(line, sizeof line, "%3zu  %s %3d %3d %3d %3d %3d %3d %3d %4s %13s\n", at + 1,
                      shownPadded(names[static_cast<std::size_t>(row.team)], nameColumn).c_str(), row.points,
                      row.played, row.won, row.drawn, row.lost, row.goalsFor, row.goalsAgainst,
                      differenceText(row.goalDifference()).c_str(), shownTenths(row.fantasyPoints).c_str());
        text += line;
    }
    return text;
}

std::string standingsCsv(const std::vector<StandingRow>& rows, const std::vector<std::string>& names) {
    std::string text;
    CsvWriter csv(text, ',');
    csv.row({"pos", "team", "points", "played", "won", "drawn", "lost", "goals_for", "goals_against",
             "goal_difference", "fantasy_points"});
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const StandingRow& row = rows[at];
        csv.row({std::to_string(at + 1), shownText(names[static_cast<std::size_t>(row.team)]),
                 std::to_string(row.points), std::to_string(row.played), std::to_string(row.won),
                 std::to_string(row.drawn), std::to_string(row.lost), std::to_string(row.goalsFor),
                 std::to_string(row.goalsAgainst), std::to_string(row.goalDifference()),
                 tenthsText(row.fantasyPoints)});
    }
    return text;
}

}  // namespace lega
