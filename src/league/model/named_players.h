// The squad players that a few names stand for (a lineup's slots, or every lineup's), matched as the
// lineup matches names and found in one pass over the squad: a lineup of a squad of a million
// players needs no index of every name. Made from the league as it is; make it again after a change.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "league/model/name_key.h"

class NamedPlayers {
  public:
    // Whether the squad is gone through at once, or later by a pass that makes every player's key
    // anyway and hands each to see().
    enum class Pass { now, later };
    // The players of these record texts (blank ones are left out).
    explicit NamedPlayers(const std::vector<std::string_view>& texts, Pass pass = Pass::now);
    // The players of the lineup slots of these matchdays.
    static NamedPlayers ofLineups(const std::vector<int>& matchdays, Pass pass = Pass::now);
    // Player i of the squad, with his name's key and its hash: every player once, in squad order.
    void see(int player, const NameKey& key, std::uint64_t hash) {
        if (!any_) return;
        for (std::size_t slot = hash & mask_; !entries_[slot].key.empty(); slot = (slot + 1) & mask_) {
            Entry& entry = entries_[slot];
            if (!(entry.key == key)) continue;
            if (entry.count++ == 0) entry.first = player;
            return;
        }
    }

    // The first player whose name matches text, 0 when none or when text was not among those given.
    int byName(std::string_view text) const;
    // Whether more than one player has that name.
    bool shared(std::string_view text) const;
    // Every player of that name, in squad order (a pass of its own: for a name that is shared).
    static std::vector<int> allNamed(std::string_view text);

  private:
    struct Entry {
        NameKey key;
        int first = 0;
        int count = 0;
    };
    const Entry* entryOf(const NameKey& key) const;
    std::vector<Entry> entries_;  // open addressing; an entry of size 0 is free
    std::size_t mask_ = 0;
    bool any_ = false;  // a text that can be a name was given
};
