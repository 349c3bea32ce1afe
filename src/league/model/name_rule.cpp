// The rule of names: folding a name into comparable words, matching the words of a given name to a
// squad name's, and the word index that finds the candidates of a large squad.
#include "league/model/name_rule.h"

#include <algorithm>
#include <array>

#include "text/cp437.h"
#include "text/plain_letters.h"

namespace {

// The capitals of each code page 437 byte with its marks dropped: "è" is "E", "æ" is "AE"; a byte
// that is no letter stays itself.
struct FoldTable {
    std::array<std::string, 256> text;
    FoldTable() {
        for (int byte = 0; byte < 256; ++byte) {
            char32_t codePoint = cp437::toUnicode[static_cast<std::size_t>(byte)];
            std::string letters;
            if (byte < 128) {
                letters = std::string(1, static_cast<char>(byte));
            } else {
                letters = std::string(plain::lettersOf(codePoint));
                if (letters.empty()) letters = std::string(1, static_cast<char>(byte));
            }
            for (char& c : letters)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            text[static_cast<std::size_t>(byte)] = letters;
        }
    }
};

const FoldTable& foldTable() {
    static const FoldTable table;
    return table;
}

bool isBlank(unsigned char byte) {
    return byte == ' ' || byte == '\t' || byte == 0xFF;  // 0xFF: the no-break space
}

bool isVowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// An apostrophe (or a grave accent typed for one) after a vowel at the end of a word is its accent.
void endWord(std::string& folded, std::size_t wordStart) {
    std::size_t size = folded.size() - wordStart;
    if (size >= 2 && (folded.back() == '\'' || folded.back() == '`') && isVowel(folded[folded.size() - 2]))
        folded.pop_back();
}

constexpr std::size_t wordLimit = 32;  // a name of more words matches nobody

// The words of a folded name; false when there are more than wordLimit.
bool splitWords(std::string_view folded, std::array<std::string_view, wordLimit>& words, std::size_t& count) {
    count = 0;
    std::size_t start = 0;
    while (start < folded.size()) {
        std::size_t end = folded.find(' ', start);
        if (end == std::string_view::npos) end = folded.size();
        if (count == wordLimit) return false;
        words[count++] = folded.substr(start, end - start);
        start = end + 1;
    }
    return true;
}

// The start a word ending in full stops stands for ("LO." is "LO"); empty for a whole word.
std::string_view initialOf(std::string_view word) {
    if (word.empty() || word.back() != '.') return {};
    while (!word.empty() && word.back() == '.') word.remove_suffix(1);
    return word;
}

bool isInitial(std::string_view word) {
    return !word.empty() && word.back() == '.';
}

// Gives the initials still to place a squad word each, trying every free word in turn.
bool placeInitials(const std::array<std::string_view, wordLimit>& initials, std::size_t next,
                   std::size_t count, const std::array<std::string_view, wordLimit>& squad,
                   std::size_t squadCount, std::uint32_t used) {
    if (next == count) return true;
    for (std::size_t k = 0; k < squadCount; ++k) {
        if ((used >> k & 1u) != 0 || !squad[k].starts_with(initials[next])) continue;
        if (placeInitials(initials, next + 1, count, squad, squadCount, used | 1u << k)) return true;
    }
    return false;
}

std::uint64_t wordHash(std::string_view word) {
    return std::hash<std::string_view>{}(word);
}

}  // namespace

std::string foldedName(std::string_view cp437Name) {
    const FoldTable& table = foldTable();
    std::string folded;
    folded.reserve(cp437Name.size());
    std::size_t wordStart = 0;
    bool inWord = false;
    for (char c : cp437Name) {
        auto byte = static_cast<unsigned char>(c);
        if (byte == 0) break;
        if (isBlank(byte)) {
            if (inWord) endWord(folded, wordStart);
            inWord = false;
            continue;
        }
        if (!inWord) {
            if (!folded.empty()) folded += ' ';
            wordStart = folded.size();
            inWord = true;
        }
        folded += table.text[byte];
    }
    if (inWord) endWord(folded, wordStart);
    return folded;
}

bool foldedNamesMatch(std::string_view given, std::string_view squad) {
    std::array<std::string_view, wordLimit> givenWords;
    std::array<std::string_view, wordLimit> squadWords;
    std::size_t givenCount = 0;
    std::size_t squadCount = 0;
    if (!splitWords(given, givenWords, givenCount) || !splitWords(squad, squadWords, squadCount))
        return false;
    if (givenCount == 0 || givenCount > squadCount) return false;
    std::uint32_t used = 0;
    std::array<std::string_view, wordLimit> initials;
    std::size_t initialCount = 0;
    for (std::size_t i = 0; i < givenCount; ++i) {
        std::string_view word = givenWords[i];
        if (isInitial(word)) {
            std::string_view start = initialOf(word);
            if (!start.empty()) initials[initialCount++] = start;
            continue;
        }
        // Equal squad words are alike, so the first free one does.
        bool placed = false;
        for (std::size_t k = 0; k < squadCount && !placed; ++k) {
            if ((used >> k & 1u) != 0 || squadWords[k] != word) continue;
            used |= 1u << k;
            placed = true;
        }
        if (!placed) return false;
    }
    return placeInitials(initials, 0, initialCount, squadWords, squadCount, used);
}

bool sameName(std::string_view givenCp437, std::string_view squadCp437) {
    return foldedNamesMatch(foldedName(givenCp437), foldedName(squadCp437));
}

bool namesTooAlike(std::string_view a, std::string_view b) {
    std::string foldedA = foldedName(a);
    std::string foldedB = foldedName(b);
    return foldedNamesMatch(foldedA, foldedB) || foldedNamesMatch(foldedB, foldedA);
}

void NameWordIndex::build(int players, NameOf nameOf) {
    nameOf_ = std::move(nameOf);
    postings_.clear();
    postings_.reserve(static_cast<std::size_t>(players) * 2);
    std::array<std::string_view, wordLimit> words;
    for (int i = 1; i <= players; ++i) {
        std::string folded = foldedName(nameOf_(i));
        std::size_t count = 0;
        if (!splitWords(folded, words, count)) continue;  // it could match nothing
        for (std::size_t k = 0; k < count; ++k)
            if (!isInitial(words[k])) postings_.push_back(Posting{wordHash(words[k]), i});
    }
    std::sort(postings_.begin(), postings_.end());
    std::size_t capacity = 16;
    while (capacity < 2 * postings_.size()) capacity *= 2;
    lists_.assign(capacity, List{});
    for (std::size_t i = 0; i < postings_.size();) {
        std::size_t end = i;
        while (end < postings_.size() && postings_[end].hash == postings_[i].hash) ++end;
        std::size_t slot = postings_[i].hash & (capacity - 1);
        while (lists_[slot].count != 0) slot = (slot + 1) & (capacity - 1);
        lists_[slot] =
            List{postings_[i].hash, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(end - i)};
        i = end;
    }
}

std::pair<const NameWordIndex::Posting*, const NameWordIndex::Posting*> NameWordIndex::listOf(
    std::string_view word) const {
    if (lists_.empty()) return {nullptr, nullptr};
    const std::uint64_t hash = wordHash(word);
    const std::size_t mask = lists_.size() - 1;
    for (std::size_t slot = hash & mask; lists_[slot].count != 0; slot = (slot + 1) & mask) {
        if (lists_[slot].hash != hash) continue;
        const Posting* first = postings_.data() + lists_[slot].start;
        return {first, first + lists_[slot].count};
    }
    return {nullptr, nullptr};
}

std::vector<int> NameWordIndex::matches(std::string_view givenCp437, std::size_t limit) const {
    std::vector<int> found;
    const std::string given = foldedName(givenCp437);
    std::array<std::string_view, wordLimit> words;
    std::size_t count = 0;
    if (!splitWords(given, words, count)) return found;
    std::pair<const Posting*, const Posting*> rarest{nullptr, nullptr};
    bool any = false;
    for (std::size_t k = 0; k < count; ++k) {
        if (isInitial(words[k])) continue;
        auto list = listOf(words[k]);
        if (!any || list.second - list.first < rarest.second - rarest.first) rarest = list;
        any = true;
    }
    if (!any) return found;
    for (const Posting* p = rarest.first; p != rarest.second && found.size() < limit; ++p) {
        if (!found.empty() && found.back() == p->player) continue;  // a word twice in one name
        if (foldedNamesMatch(given, foldedName(nameOf_(p->player)))) found.push_back(p->player);
    }
    return found;
}

std::vector<int> NameWordIndex::sharingAWord(std::string_view folded) const {
    std::vector<int> players;
    std::array<std::string_view, wordLimit> words;
    std::size_t count = 0;
    if (!splitWords(folded, words, count)) return players;
    for (std::size_t k = 0; k < count; ++k) {
        if (isInitial(words[k])) continue;
        auto list = listOf(words[k]);
        for (const Posting* p = list.first; p != list.second; ++p) players.push_back(p->player);
    }
    std::sort(players.begin(), players.end());
    players.erase(std::unique(players.begin(), players.end()), players.end());
    return players;
}
