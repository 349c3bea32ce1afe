// A league folder's lega.toml: the season's matchdays and one table a team, its name and its league
// file, in the league's order. Written when the league is made, read by every `lega` subcommand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tool/io/problems.h"

namespace lega {

inline constexpr std::string_view leagueToml = "lega.toml";
inline constexpr std::string_view rulebookToml = "regolamento.toml";
inline constexpr int defaultMatchdays = 38;

struct LeagueTeam {
    std::string name;  // code page 437, as the other teams' files hold it as opponent
    std::string file;  // a file name inside the folder
};

struct LeagueFolder {
    std::string folder;
    int matchdays = defaultMatchdays;
    std::vector<LeagueTeam> teams;
    std::string pathOf(const LeagueTeam& team) const;
    std::string pathOf(std::string_view name) const;
};

// The text of lega.toml (UTF-8).
std::string leagueTomlText(const LeagueFolder& league);

// Reads folder/lega.toml; every problem (file:line: what) goes to problems. Checks the keys and
// their types, 2 to 20 teams, names of at most 19 characters told apart without regard to case,
// file names without a folder and told apart likewise.
bool readLeagueFolder(const std::string& folder, LeagueFolder& league, Problems& problems);

// Whether two team names are the same team: compared without regard to case, trailing blanks aside.
bool sameTeam(std::string_view a, std::string_view b);

}  // namespace lega
