// Player lookup by name or list number, and the nearest names for a name that matches nobody.
#include "tool/squad_lookup.h"

#include <algorithm>
#include <numeric>

#include "league/scoring.h"
#include "text/cp437.h"
#include "text/text_case.h"
#include "tool/utf8_text.h"
#include "tool/values.h"

std::string nameKey(std::string_view text) {
    std::string cut = textBeforeNul(text);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return textcase::inCapitals(cut);
}

std::string playerName(const PlayerRecord& player) {
    std::string cut = textBeforeNul(std::string_view(player.name, sizeof player.name));
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut;
}

std::string playerNumber(const PlayerRecord& player) {
    return std::string(trimmed(textBeforeNul(std::string_view(player.number, sizeof player.number))));
}

SquadIndex::SquadIndex() {
    names_.reserve(league.squad.size());
    for (int i = 1; i <= squadSize(); ++i) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        names_.try_emplace(nameKey(std::string_view(player.name, sizeof player.name)), i);
        numbers_.try_emplace(textcase::inCapitals(playerNumber(player)), i);
    }
}

int SquadIndex::byName(std::string_view cp437Name) const {
    const std::string key = nameKey(cp437Name);
    if (key.empty()) return 0;
    auto found = names_.find(key);
    return found == names_.end() ? 0 : found->second;
}

int SquadIndex::find(std::string_view cp437Text, std::string& error) const {
    std::string_view text = trimmed(cp437Text);
    if (int named = byName(text)) return named;
    if (!text.empty() && text.size() <= 2) {
        auto found = numbers_.find(textcase::inCapitals(text));
        if (found != numbers_.end()) return found->second;
    }
    error = "no player '" + cp437::toUtf8Text(text) + "' in the squad";
    std::vector<std::string> nearest = closestNames(text);
    if (!nearest.empty()) {
        error += "; closest: ";
        for (std::size_t k = 0; k < nearest.size(); ++k)
            error += (k ? ", " : "") + cp437::toUtf8Text(nearest[k]);
    }
    return 0;
}

namespace {

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> closestNames(std::string_view cp437Text) {
    constexpr std::size_t wanted = 3;
    const std::string key = nameKey(cp437Text);
    std::vector<std::pair<std::size_t, int>> scored;  // distance, player
    for (int i = 1; i <= squadSize(); ++i) {
        std::string name = playerName(league.squad[static_cast<std::size_t>(i)]);
        if (name.empty()) continue;
        scored.emplace_back(editDistance(key, textcase::inCapitals(name)), i);
    }
    std::size_t kept = std::min(wanted, scored.size());
    std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(kept), scored.end());
    std::vector<std::string> names;
    for (std::size_t k = 0; k < kept; ++k)
        names.push_back(playerName(league.squad[static_cast<std::size_t>(scored[k].second)]));
    return names;
}
