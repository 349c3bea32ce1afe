// The squad players that a few names stand for (a lineup's slots, or every lineup's), matched as the
// lineup matches names and found in one pass over the squad: a lineup of a squad of a million
// players needs no index of every name. Made from the league as it is; make it again after a change.
#pragma once

#include <string_view>
#include <vector>

#include "league/model/name_key.h"

class NamedPlayers {
  public:
    // The players of these record texts (blank ones are left out).
    explicit NamedPlayers(const std::vector<std::string_view>& texts);
    // The players of the lineup slots of these matchdays.
    static NamedPlayers ofLineups(const std::vector<int>& matchdays);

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
};
