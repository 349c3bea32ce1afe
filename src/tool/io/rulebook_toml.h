// The league's rulebook as the user writes it: regolamento.toml, read with toml++ into the season
// library's Rulebook. Every key the file leaves out keeps its default; an unknown section or key, a
// value of the wrong type and an amount the records cannot hold are each a problem placed at the
// file's line ("regolamento.toml:7: [bonus] Gf: ..."), and the file is then refused whole.
#pragma once

#include <string>
#include <string_view>

#include "league/rules/rulebook.h"
#include "tool/io/problems.h"

// The name a league's own rulebook has in the league file's folder.
constexpr std::string_view rulebookFileName = "regolamento.toml";

// Reads the TOML text of a rulebook (name: what the problems call the file) over the defaults in
// rulebook. False with every problem found; rulebook is then unspecified.
bool parseRulebook(std::string_view text, const std::string& name, rules::Rulebook& rulebook,
                   Problems& problems);

// The rulebook a subcommand works under: the file rulesOption names when it is not empty (it must
// exist), else regolamento.toml in leagueFile's folder when there is one (names matched without
// regard to case), else the defaults. False with problems when the file chosen is unreadable or
// wrong.
bool loadRulebook(const std::string& rulesOption, const std::string& leagueFile, rules::Rulebook& rulebook,
                  Problems& problems);
