// Finding a squad player from what a user typed: a name, matched as the lineup matches names
// (without regard to case, trailing blanks and whatever follows a NUL), or a list number; and, for
// a name that matches nobody, the closest names of the squad.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/model/league.h"
#include "league/model/name_rule.h"

// A player's name as typed text: cut at NUL, without trailing blanks (code page 437).
std::string playerName(const PlayerRecord& player);
std::string playerNumber(const PlayerRecord& player);  // the list number without blanks

// Short texts (names, list numbers) of players 1..n in a flat open-addressed table: each key finds
// the first player that has it, and a key several players share is known as such. Flat, so that a
// squad of a million players is indexed and searched without a node or a string for each.
class KeyTable {
  public:
    static constexpr std::size_t keyWidth = 19;
    using Key = std::string_view;  // at most keyWidth characters

    // keyOf(i, buffer) writes player i's key into buffer and gives its length.
    template <typename KeyOf>
    void build(int players, KeyOf keyOf);
    int find(Key key) const;  // the first player of that key, 0 when none
    // The same, trying player next first: a file that names the squad in its order is read without
    // a jump through memory for each of its rows.
    int find(Key key, int next) const;
    bool shared(int player) const { return shared_[static_cast<std::size_t>(player)]; }
    // Every player of player's key, in squad order (a walk of the squad: for a key that is shared).
    std::vector<int> sharers(int player) const;

  private:
    void insert(int player, std::uint64_t hash);
    static std::uint64_t hashOf(Key key) { return std::hash<std::string_view>{}(key); }
    std::size_t slotOf(Key key, std::uint64_t hash) const;
    static int playerIn(std::uint64_t slot) { return static_cast<int>(slot & 0xFFFFFFFFu); }
    Key keyOf(int player) const {
        const Stored& stored = keys_[static_cast<std::size_t>(player)];
        return Key(stored.text, stored.size);
    }
    struct Stored {
        char text[keyWidth];
        std::uint8_t size;
    };
    std::vector<Stored> keys_;  // by player
    std::vector<bool> shared_;  // by player: another player has his key
    // Each slot: the key's hash in the high 32 bits, so that most keys that differ are told apart
    // without reading them, and the player in the low 32 bits (0 for an empty slot).
    std::vector<std::uint64_t> slots_;
};

template <typename KeyOf>
void KeyTable::build(int players, KeyOf keyOf) {
    keys_.assign(static_cast<std::size_t>(players) + 1, Stored{});
    shared_.assign(static_cast<std::size_t>(players) + 1, false);
    std::size_t capacity = 16;
    while (capacity < 2 * static_cast<std::size_t>(players)) capacity *= 2;
    slots_.assign(capacity, 0);
    std::vector<std::uint64_t> hashes(static_cast<std::size_t>(players) + 1);
    for (int i = 1; i <= players; ++i) {
        Stored& stored = keys_[static_cast<std::size_t>(i)];
        stored.size = static_cast<std::uint8_t>(keyOf(i, stored.text));
        hashes[static_cast<std::size_t>(i)] = hashOf(this->keyOf(i));
    }
    // The slots of the players a little ahead are fetched while this one is placed: the slots lie
    // all over a large table, and waiting for each in turn is most of the time a large squad takes.
    constexpr int ahead = 16;
    for (int i = 1; i <= players; ++i) {
        if (i + ahead <= players)
            __builtin_prefetch(&slots_[hashes[static_cast<std::size_t>(i) + ahead] & (capacity - 1)]);
        insert(i, hashes[static_cast<std::size_t>(i)]);
    }
}

// The squad's names and numbers, indexed once so that a lookup does not walk the squad: a large
// import finds each of its players at once. Made from the league as it is; rebuild after a change.
class SquadIndex {
  public:
    SquadIndex();
    // Index 1..n of the first player whose name matches the code page 437 text, 0 when none.
    int byName(std::string_view cp437Name) const;
    // A player by the rule of names: the player of exactly that name, else the one squad player
    // the rule finds. 0 when none (candidates empty) or when several (candidates lists them, at
    // most candidateLimit; for a name several players have exactly, each of them).
    static constexpr std::size_t candidateLimit = 5;
    int byRule(std::string_view cp437Name, std::vector<int>& candidates) const;
    // A player by name (by the rule of names) or, when no name matches and text is the list number
    // of one player, by number. On failure returns 0 and sets error, naming the candidates of an
    // ambiguous name (with their list numbers, for a name several players have) or the closest
    // squad names.
    int find(std::string_view cp437Text, std::string& error) const;
    // Another player than except (0 for none) whose name is too alike to the given one by the rule
    // of names (a published name could mean either), but not the same name; 0 when none. It looks
    // both ways, through every player who shares a word with the name; holding, for a check of the
    // whole squad, which finds each pair from the side of the name whose words the other holds.
    int tooAlikeWith(std::string_view cp437Name, int except) const;
    int holdingTheWordsOf(std::string_view cp437Name, int except) const;
    // Whether another player has the name, or the list number, of player.
    bool nameShared(int player) const { return names_.shared(player); }
    bool numberShared(int player) const { return numbers().shared(player); }
    // The players who have player's name, himself among them, in squad order.
    std::vector<int> sameName(int player) const;

  private:
    static constexpr int suggestionLimit = 20;  // unknown names given the closest squad names
    mutable int lastNamed_ = 0;  // the player the last name found, whose successor is tried first
    mutable int suggestionsGiven_ = 0;
    KeyTable names_;
    // The words of the names are indexed at the first name that is not exact.
    const NameWordIndex& words() const;
    mutable NameWordIndex words_;
    mutable bool wordsBuilt_ = false;
    // The numbers are indexed at their first use: a file that names players by name never needs them.
    const KeyTable& numbers() const;
    mutable KeyTable numbers_;
    mutable bool numbersBuilt_ = false;
};

// "'PELLEGRINI' may be Luca Pellegrini or Lorenzo Pellegrini": the candidates of an ambiguous name;
// for players who all have the name given, "'Rossi' is the name of more than one player (list
// numbers 1 and 12)", with what to do.
std::string ambiguityText(std::string_view cp437Text, const std::vector<int>& candidates);
// The first part of that alone, for the players of one name: "'Rossi' is the name of more than one
// player (list numbers 1 and 12)".
std::string sharedNameText(std::string_view cp437Text, const std::vector<int>& players);

// Up to three squad names nearest to text by edit distance, nearest first.
std::vector<std::string> closestNames(std::string_view cp437Text);
