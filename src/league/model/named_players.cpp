// The players of a few names: a small table of their keys, filled in one pass over the squad.
#include "league/model/named_players.h"

#include "league/model/league.h"

NamedPlayers::NamedPlayers(const std::vector<std::string_view>& texts, Pass pass) {
    std::size_t capacity = 16;
    while (capacity < 2 * texts.size()) capacity *= 2;
    entries_.resize(capacity);
    mask_ = capacity - 1;
    for (std::string_view text : texts) {
        const NameKey key = nameKeyOf(text);
        if (key.empty() || !key.fitsAName()) continue;
        std::size_t slot = key.hash() & mask_;
        while (!entries_[slot].key.empty() && !(entries_[slot].key == key)) slot = (slot + 1) & mask_;
        entries_[slot].key = key;
        any_ = true;
    }
    if (!any_ || pass == Pass::later) return;
    const int players = squadSize();
    constexpr int ahead = 24;  // records fetched ahead of the pass, which waits on memory otherwise
    for (int i = 1; i <= players; ++i) {
        if (i + ahead <= players) __builtin_prefetch(&league.squad[static_cast<std::size_t>(i) + ahead]);
        const NameKey key = playerNameKey(league.squad[static_cast<std::size_t>(i)]);
        see(i, key, key.hash());
    }
}

NamedPlayers NamedPlayers::ofLineups(const std::vector<int>& matchdays, Pass pass) {
    std::vector<std::string_view> texts;
    for (int day : matchdays) {
        const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(day)];
        for (int slot = 1; slot < lineupSlots; ++slot)
            texts.emplace_back(record.lineup[slot], lineupSlotWidth);
    }
    return NamedPlayers(texts, pass);
}

const NamedPlayers::Entry* NamedPlayers::entryOf(const NameKey& key) const {
    if (key.empty() || !key.fitsAName()) return nullptr;
    for (std::size_t slot = key.hash() & mask_; !entries_[slot].key.empty(); slot = (slot + 1) & mask_)
        if (entries_[slot].key == key) return &entries_[slot];
    return nullptr;
}

int NamedPlayers::byName(std::string_view text) const {
    const Entry* entry = entryOf(nameKeyOf(text));
    return entry == nullptr ? 0 : entry->first;
}

bool NamedPlayers::shared(std::string_view text) const {
    const Entry* entry = entryOf(nameKeyOf(text));
    return entry != nullptr && entry->count > 1;
}

std::vector<int> NamedPlayers::allNamed(std::string_view text) {
    std::vector<int> players;
    const NameKey key = nameKeyOf(text);
    if (key.empty() || !key.fitsAName()) return players;
    for (int i = 1; i <= squadSize(); ++i)
        if (playerNameKey(league.squad[static_cast<std::size_t>(i)]) == key) players.push_back(i);
    return players;
}
