// The whole league (`vividav-league lega`): a folder of one league file a team and lega.toml naming
// them, the calendar in each team's matchday records, one published marks file scoring every team,
// and the standings. Each run prints what it did and gives the exit code of the season command.
#pragma once

#include <optional>
#include <string>

namespace lega {

struct NewOptions {
    std::string folder;
    std::string squads;  // rose.csv
    std::string rules;   // a regolamento.toml to copy in; the defaults when empty
    int matchdays = 38;
    char separator = ',';
    bool force = false;
};
int runNew(const NewOptions& options);

struct MatchdayOptions {
    std::string folder;
    int matchday = 0;
    std::string marks;              // one published file
    std::string lineups;            // team,formation,starters,bench; the teams' own lineups when empty
    std::optional<char> separator;  // of a CSV marks file; found from its header when none
    std::string sheet;              // of a spreadsheet; its first when empty
    double wait = 5;                // seconds for each team file's lock (--wait)
};
int runMatchday(const MatchdayOptions& options);

struct TableOptions {
    std::string folder;
    bool csv = false;
    std::string html;  // the page to write; none when empty
};
int runTable(const TableOptions& options);

}  // namespace lega
