// Player lookup by name or list number, and the nearest names for a name that matches nobody.
#include "league/model/squad_index.h"

#include <algorithm>
#include <numeric>

#include "league/model/league.h"
#include "league/model/record_text.h"
#include "text/cp437.h"
#include "text/text_case.h"
#include "text/translate.h"

std::string playerName(const PlayerRecord& player) {
    return std::string(recordText(std::string_view(player.name, sizeof player.name)));
}

std::string playerNumber(const PlayerRecord& player) {
    return std::string(trimmed(textBeforeNul(std::string_view(player.number, sizeof player.number))));
}

namespace {

// A name's key into buffer, recordNameKey without a string: the recordText in capitals; a text too
// long for any record name gives a key no name has (its first keyWidth characters and a length
// beyond them).
std::size_t nameKeyInto(std::string_view text, char* buffer) {
    text = recordText(text);
    if (text.size() > KeyTable::keyWidth) return KeyTable::keyWidth + 1;
    for (std::size_t i = 0; i < text.size(); ++i) buffer[i] = textcase::upperAscii(text[i]);
    return text.size();
}

// A list number's key: without blanks around, in capitals.
std::size_t numberKeyInto(std::string_view text, char* buffer) {
    const std::string cut = textBeforeNul(text);  // trimmed() views it: it must outlive the view
    text = trimmed(cut);
    if (text.size() > KeyTable::keyWidth) return KeyTable::keyWidth + 1;
    for (std::size_t i = 0; i < text.size(); ++i) buffer[i] = textcase::upperAscii(text[i]);
    return text.size();
}

}  // namespace

std::size_t KeyTable::slotOf(Key key, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = hash >> 32 << 32;
    std::size_t slot = hash & mask;
    for (;; slot = (slot + 1) & mask) {
        std::uint64_t content = slots_[slot];
        if (content == 0) return slot;
        if ((content & ~0xFFFFFFFFull) == tag && keyOf(playerIn(content)) == key) return slot;
    }
}

void KeyTable::insert(int player, std::uint64_t hash) {
    Key key = keyOf(player);
    std::size_t slot = slotOf(key, hash);
    if (slots_[slot] == 0) {
        slots_[slot] = (hash >> 32 << 32) | static_cast<std::uint32_t>(player);
        return;
    }
    shared_[static_cast<std::size_t>(playerIn(slots_[slot]))] = true;
    shared_[static_cast<std::size_t>(player)] = true;
}

int KeyTable::find(Key key, int next) const {
    bool inTable = next >= 1 && static_cast<std::size_t>(next) < keys_.size();
    if (inTable && !shared_[static_cast<std::size_t>(next)] && keyOf(next) == key) return next;
    return find(key);
}

std::vector<int> KeyTable::sharers(int player) const {
    std::vector<int> players;
    const Key key = keyOf(player);
    for (std::size_t i = 1; i < keys_.size(); ++i)
        if (shared_[i] && keyOf(static_cast<int>(i)) == key) players.push_back(static_cast<int>(i));
    return players;
}

int KeyTable::find(Key key) const {
    if (key.size() > keyWidth) return 0;
    return playerIn(slots_[slotOf(key, hashOf(key))]);
}

SquadIndex::SquadIndex() {
    const int players = squadSize();
    names_.build(players, [](int i, char* buffer) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        return nameKeyInto(std::string_view(player.name, sizeof player.name), buffer);
    });
}

const KeyTable& SquadIndex::numbers() const {
    if (!numbersBuilt_) {
        numbersBuilt_ = true;
        numbers_.build(squadSize(), [](int i, char* buffer) {
            const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
            return numberKeyInto(std::string_view(player.number, sizeof player.number), buffer);
        });
    }
    return numbers_;
}

int SquadIndex::byName(std::string_view cp437Name) const {
    char buffer[KeyTable::keyWidth];
    std::size_t size = nameKeyInto(cp437Name, buffer);
    if (size == 0 || size > KeyTable::keyWidth) return 0;
    int found = names_.find(KeyTable::Key(buffer, size), lastNamed_ + 1);
    if (found != 0) lastNamed_ = found;
    return found;
}

const NameWordIndex& SquadIndex::words() const {
    if (!wordsBuilt_) {
        wordsBuilt_ = true;
        words_.build(squadSize(), [](int i) {
            const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
            return std::string_view(player.name, sizeof player.name);
        });
    }
    return words_;
}

std::vector<int> SquadIndex::sameName(int player) const {
    if (!names_.shared(player)) return {player};
    return names_.sharers(player);
}

int SquadIndex::byRule(std::string_view cp437Name, std::vector<int>& candidates) const {
    candidates.clear();
    if (int named = byName(cp437Name)) {
        if (!names_.shared(named)) return named;
        candidates = sameName(named);
        return 0;
    }
    // One more than the limit, to know that there are more.
    candidates = words().matches(cp437Name, candidateLimit + 1);
    if (candidates.size() == 1) {
        int found = candidates.front();
        candidates.clear();
        return found;
    }
    if (candidates.size() < 2) return 0;
    // A squad name that folds to just the given one is meant before names that only hold its words.
    const std::string folded = foldedName(cp437Name);
    int same = 0;
    for (int candidate : candidates) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(candidate)];
        if (foldedName(std::string_view(player.name, sizeof player.name)) != folded) continue;
        if (same != 0) return 0;
        same = candidate;
    }
    if (same != 0) candidates.clear();
    return same;
}

int SquadIndex::tooAlikeWith(std::string_view cp437Name, int except) const {
    const std::string folded = foldedName(cp437Name);
    const std::string key = recordNameKey(cp437Name);
    auto alike = [&](int other) {
        if (other == except) return false;
        std::string_view name(league.squad[static_cast<std::size_t>(other)].name, sizeof(PlayerRecord::name));
        if (recordNameKey(name) == key) return false;  // the same name, which is refused as such
        const std::string otherFolded = foldedName(name);
        return foldedNamesMatch(folded, otherFolded) || foldedNamesMatch(otherFolded, folded);
    };
    for (int other : words().sharingAWord(folded))
        if (alike(other)) return other;
    return 0;
}

int SquadIndex::holdingTheWordsOf(std::string_view cp437Name, int except) const {
    const std::string key = recordNameKey(cp437Name);
    for (int other : words().matches(cp437Name, 3)) {
        std::string_view name(league.squad[static_cast<std::size_t>(other)].name, sizeof(PlayerRecord::name));
        if (other != except && recordNameKey(name) != key) return other;
    }
    return 0;
}

std::string sharedNameText(std::string_view cp437Text, const std::vector<int>& players) {
    std::string numbers;
    for (int player : players) {
        const std::string number = playerNumber(league.squad[static_cast<std::size_t>(player)]);
        numbers += (numbers.empty() ? "" : ", ") + (number.empty() ? "-" : cp437::toUtf8Text(number));
    }
    return tr("'{1}' is the name of more than one player (list numbers {2})",
              cp437::toUtf8Text(trimmed(cp437Text)), numbers);
}

std::string ambiguityText(std::string_view cp437Text, const std::vector<int>& candidates) {
    const std::string key = recordNameKey(cp437Text);
    bool allNamedSo = !candidates.empty();
    for (int candidate : candidates)
        if (const PlayerRecord& player = league.squad[static_cast<std::size_t>(candidate)];
            recordNameKey(std::string_view(player.name, sizeof player.name)) != key)
            allNamedSo = false;
    if (allNamedSo)
        return tr(
            "{1}: a name cannot tell them apart; give one of them a name of his own (squad edit "
            "NUMBER --name)",
            sharedNameText(cp437Text, candidates));
    std::string names;
    std::size_t shown = std::min(candidates.size(), SquadIndex::candidateLimit);
    for (std::size_t k = 0; k < shown; ++k) {
        names += k == 0 ? "" : k + 1 == shown && shown == candidates.size() ? " " + tr("or") + " " : ", ";
        names += cp437::toUtf8Text(playerName(league.squad[static_cast<std::size_t>(candidates[k])]));
    }
    if (candidates.size() > shown) names += " " + tr("or others");
    return tr("'{1}' may be {2}; give the whole name or settle it in the rulebook's [nomi]",
              cp437::toUtf8Text(trimmed(cp437Text)), names);
}

int SquadIndex::find(std::string_view cp437Text, std::string& error) const {
    std::string_view text = trimmed(cp437Text);
    if (int named = byName(text)) {
        if (!names_.shared(named)) return named;
        error = tr("{1}; give his list number", sharedNameText(text, sameName(named)));
        return 0;
    }
    // A list number before the rule of names, which would read "7" as a word of "Giocatore 7".
    char buffer[KeyTable::keyWidth];
    std::size_t size = numberKeyInto(text, buffer);
    if (size > 0 && size <= 2) {
        int numbered = numbers().find(KeyTable::Key(buffer, size));
        if (numbered != 0 && !numbers().shared(numbered)) return numbered;
        if (numbered != 0) {
            error =
                tr("list number {1} belongs to more than one player; give the name", cp437::toUtf8Text(text));
            return 0;
        }
    }
    std::vector<int> candidates;
    if (int named = byRule(text, candidates)) return named;
    if (!candidates.empty()) {
        error = ambiguityText(text, candidates);
        return 0;
    }
    error = tr("no player '{1}' in the squad", cp437::toUtf8Text(text));
    // Each suggestion walks the squad: a file of a large squad's names given to another league would
    // otherwise take hours to refuse.
    if (++suggestionsGiven_ > suggestionLimit) return 0;
    std::vector<std::string> nearest = closestNames(text);
    if (!nearest.empty()) {
        error += tr("; closest: ");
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
    const std::string key = recordNameKey(cp437Text);
    std::vector<std::pair<std::size_t, int>> scored;  // distance, player
    for (int i = 1; i <= squadSize(); ++i) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        const std::string name = recordNameKey(std::string_view(player.name, sizeof player.name));
        if (name.empty()) continue;
        scored.emplace_back(editDistance(key, name), i);
    }
    std::size_t kept = std::min(wanted, scored.size());
    std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(kept), scored.end());
    std::vector<std::string> names;
    for (std::size_t k = 0; k < kept; ++k)
        names.push_back(playerName(league.squad[static_cast<std::size_t>(scored[k].second)]));
    return names;
}
