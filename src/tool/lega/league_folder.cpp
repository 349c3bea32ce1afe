// lega.toml written as text and read through toml++, every key checked with its line.
#include "tool/lega/league_folder.h"

#include <toml++/toml.h>

#include <filesystem>

#include "text/cp437.h"
#include "text/text_case.h"
#include "text/translate.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"

namespace lega {

namespace {

constexpr int fewestTeams = 2;
constexpr int mostTeams = 20;

// A TOML basic string: quotes, backslashes and control characters escaped.
std::string tomlString(std::string_view utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string where(const std::string& path, const toml::source_region& region) {
    return path + ":" + std::to_string(region.begin.line);
}

// A string key of a team's table, checked; false with a problem.
bool teamString(const std::string& path, const toml::table& table, std::string_view key, std::string& value,
                Problems& problems) {
    const toml::node* node = table.get(key);
    if (node == nullptr) {
        problems.add(where(path, table.source()), tr("the team has no '{1}'", key));
        return false;
    }
    if (!node->is_string()) {
        problems.add(where(path, node->source()), tr("'{1}' must be a text", key));
        return false;
    }
    value = node->as_string()->get();
    return true;
}

bool readTeam(const std::string& path, const toml::table& table, LeagueTeam& team, Problems& problems) {
    bool good = true;
    for (const auto& [key, node] : table)
        if (key.str() != "nome" && key.str() != "file") {
            problems.add(where(path, node.source()), tr("unknown key '{1}'", key.str()));
            good = false;
        }
    std::string name;
    std::string file;
    if (!teamString(path, table, "nome", name, problems)) good = false;
    if (!teamString(path, table, "file", file, problems)) good = false;
    if (!good) return false;
    std::string error;
    auto stored = readRecordText(trimmed(name), opponentWidth, trLater("team name"), error);
    if (!stored || stored->empty()) {
        problems.add(where(path, table.source()), stored ? tr("the team name is empty") : error);
        return false;
    }
    if (file.empty() || file.find('/') != std::string::npos || file == "." || file == "..") {
        problems.add(where(path, table.source()),
                     tr("'{1}' is no file name inside the league's folder", file));
        return false;
    }
    team = LeagueTeam{*stored, file};
    return true;
}

bool readTeams(const std::string& path, const toml::node& node, LeagueFolder& league, Problems& problems) {
    const toml::array* teams = node.as_array();
    if (teams == nullptr || !teams->is_array_of_tables()) {
        problems.add(where(path, node.source()), tr("'squadra' must be tables, [[squadra]]"));
        return false;
    }
    bool good = true;
    for (const toml::node& entry : *teams) {
        LeagueTeam team;
        if (!readTeam(path, *entry.as_table(), team, problems)) {
            good = false;
            continue;
        }
        for (const LeagueTeam& other : league.teams) {
            if (sameTeam(other.name, team.name))
                problems.add(where(path, entry.source()),
                             tr("the team '{1}' is there twice", cp437::toUtf8(team.name)));
            else if (textcase::equalIgnoringCase(other.file, team.file))
                problems.add(where(path, entry.source()), tr("the file '{1}' is named twice", team.file));
            else
                continue;
            good = false;
        }
        league.teams.push_back(team);
    }
    return good;
}

}  // namespace

std::string LeagueFolder::pathOf(const LeagueTeam& team) const {
    return pathOf(team.file);
}

std::string LeagueFolder::pathOf(std::string_view name) const {
    return (std::filesystem::path(folder) / std::string(name)).string();
}

bool sameTeam(std::string_view a, std::string_view b) {
    auto cut = [](std::string_view text) {
        while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
        return text;
    };
    return textcase::equalIgnoringCase(cut(a), cut(b));
}

std::string leagueTomlText(const LeagueFolder& league) {
    std::string text =
        "# The league: its matchdays and its teams, each in a league file of its own in this folder.\n";
    text += "giornate = " + std::to_string(league.matchdays) + "\n";
    for (const LeagueTeam& team : league.teams) {
        text += "\n[[squadra]]\n";
        text += "nome = " + tomlString(cp437::toUtf8(team.name)) + "\n";
        text += "file = " + tomlString(team.file) + "\n";
    }
    return text;
}

bool readLeagueFolder(const std::string& folder, LeagueFolder& league, Problems& problems) {
    league = LeagueFolder{folder, defaultMatchdays, {}};
    const std::string path = league.pathOf(leagueToml);
    if (!std::filesystem::is_regular_file(path)) {
        problems.add(path, tr("is missing: make the league with `lega new`"));
        return false;
    }
    toml::table root;
    try {
        root = toml::parse_file(path);
    } catch (const toml::parse_error& error) {
        problems.add(where(path, error.source()), std::string(error.description()));
        return false;
    }
    bool good = true;
    for (const auto& [key, node] : root) {
        if (key.str() == "giornate") {
            auto matchdays = node.value_exact<std::int64_t>();
            if (!matchdays || *matchdays < firstMatchday || *matchdays > lastMatchday) {
                problems.add(where(path, node.source()),
                             tr("'giornate' must be a whole number from 1 to 40"));
                good = false;
            } else {
                league.matchdays = static_cast<int>(*matchdays);
            }
        } else if (key.str() == "squadra") {
            good = readTeams(path, node, league, problems) && good;
        } else {
            problems.add(where(path, node.source()), tr("unknown key '{1}'", key.str()));
            good = false;
        }
    }
    const int teams = static_cast<int>(league.teams.size());
    if (good && (teams < fewestTeams || teams > mostTeams)) {
        problems.add(path, tr("a league has 2 to 20 teams, not {1}", teams));
        good = false;
    }
    return good;
}

}  // namespace lega
