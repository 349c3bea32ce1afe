// The rule of names: when a name as a marks file spells it (MARTINEZ L., MONTIPO') is a squad
// player's name (Lautaro Martínez, Montipò), and when two squad names are too alike to be told apart.
// Names are code page 437 texts, as the records hold them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A name's words as the rule compares them, one blank between them: accents dropped (è and E' are
// E), in capitals, an apostrophe after a vowel at a word's end dropped (MONTIPO' is MONTIPO); a word
// ending in a full stop keeps it, as it is the start of a word (L. is any word in L).
std::string foldedName(std::string_view cp437Name);

// Whether every word of the folded name `given` is a word of the folded name `squad`, each word of
// the squad name standing for one word at most, a word ending in a full stop standing for any word
// it starts. The order of the words does not matter.
bool foldedNamesMatch(std::string_view given, std::string_view squad);

// The rule on names as typed or stored: given names the squad player of squadName.
bool sameName(std::string_view givenCp437, std::string_view squadCp437);

// Two squad names that one given name could both mean: one of them matches the other.
bool namesTooAlike(std::string_view a, std::string_view b);

// The players 1..n whose names a given name matches by the rule, found without walking the squad:
// the players are listed under each whole word of their folded names, and a given name is tried
// against the players of its rarest word alone. A given name of initials only matches nobody here.
class NameWordIndex {
  public:
    using NameOf = std::function<std::string_view(int)>;  // player -> code page 437 name

    void build(int players, NameOf nameOf);
    // The players the given name matches, in squad order, at most limit of them.
    std::vector<int> matches(std::string_view givenCp437, std::size_t limit) const;
    // The players listed under the whole words of a folded name: those that may hold one of its
    // words (each at most once, in squad order); every player a name could be too alike with.
    std::vector<int> sharingAWord(std::string_view folded) const;

  private:
    struct Posting {
        std::uint64_t hash;
        int player;
        bool operator<(const Posting& other) const {
            return hash != other.hash ? hash < other.hash : player < other.player;
        }
    };
    // Where the players of one word hash lie in postings_.
    struct List {
        std::uint64_t hash = 0;
        std::uint32_t start = 0;
        std::uint32_t count = 0;  // 0: an empty slot
    };
    std::pair<const Posting*, const Posting*> listOf(std::string_view word) const;
    NameOf nameOf_;
    std::vector<Posting> postings_;  // sorted by word hash, then player
    std::vector<List> lists_;        // open addressing by hash, a power of two long
};
