// The checks of a league file: its version and length, then every field of its records.
#include "league/format/league_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "league/format/league_file.h"
#include "league/format/numbers.h"
#include "league/model/formations.h"
#include "league/model/league.h"
#include "league/model/name_key.h"
#include "league/model/record_text.h"
#include "league/scoring/goals.h"
#include "league/scoring/results.h"
#include "text/cp437.h"
#include "text/text_case.h"
#include "text/translate.h"

namespace {

// The first player of each name, matched as the lineup matches names: an open-addressed table of
// 4-byte slots, each a player in the low bits and as much of his key's hash as fits above them, so
// that a million names take 6 MB and most probes need no key but the one in hand.
class FirstOfNames {
  public:
    explicit FirstOfNames(int players)
        : players_(players),
          capacity_(std::max<std::size_t>(16, static_cast<std::size_t>(players) * 3 / 2)),
          playerBits_(static_cast<std::uint32_t>(std::bit_width(static_cast<std::uint32_t>(players)))),
          slots_(static_cast<std::uint32_t*>(std::calloc(capacity_, sizeof(std::uint32_t)))) {
        if (slots_ == nullptr) throw std::bad_alloc();
    }

    // Adds players 1..n in order, calling found(i, first player of i's name) for each (i itself for
    // the first of a name, and for a blank name, which no lineup finds), and handing each to
    // lineupPlayers when given.
    template <typename Found>
    void addEach(NamedPlayers* lineupPlayers, Found found) {
        // The keys are made a little ahead, and their slots fetched meanwhile: the slots lie all over
        // the table, and waiting for each in turn would be most of the pass.
        constexpr int ahead = 16;
        std::array<Ahead, ahead> ring;
        auto prepare = [&](int i) {
            if (i + ahead <= players_) __builtin_prefetch(&league.squad[static_cast<std::size_t>(i) + ahead]);
            Ahead& next = ring[static_cast<std::size_t>(i % ahead)];
            next.key = playerNameKey(league.squad[static_cast<std::size_t>(i)]);
            next.hash = next.key.hash();
            __builtin_prefetch(&slots_.get()[positionOf(next.hash)]);
        };
        for (int i = 1; i <= std::min(players_, ahead); ++i) prepare(i);
        for (int i = 1; i <= players_; ++i) {
            const Ahead here = ring[static_cast<std::size_t>(i % ahead)];
            if (i + ahead <= players_) prepare(i + ahead);
            if (lineupPlayers != nullptr) lineupPlayers->see(i, here.key, here.hash);
            found(i, here.key.empty() ? i : add(i, here.key, here.hash));
        }
    }
    // The first player of a key, 0 when none.
    int find(const NameKey& key) const {
        if (key.empty() || !key.fitsAName()) return 0;
        const std::uint64_t hash = key.hash();
        for (std::size_t at = positionOf(hash);; at = at + 1 == capacity_ ? 0 : at + 1) {
            const std::uint32_t slot = slots_.get()[at];
            if (slot == 0) return 0;
            if (matches(slot, key, hash)) return static_cast<int>(slot & playerMask());
        }
    }

  private:
    struct Ahead {
        NameKey key;
        std::uint64_t hash = 0;
    };
    struct Free {
        void operator()(std::uint32_t* slots) const { std::free(slots); }
    };
    std::size_t positionOf(std::uint64_t hash) const {
        return static_cast<std::size_t>(((hash >> 32) * capacity_) >> 32);
    }
    std::uint32_t playerMask() const { return playerBits_ >= 32 ? ~0u : (1u << playerBits_) - 1; }
    std::uint32_t tagOf(std::uint64_t hash) const {
        return playerBits_ >= 32 ? 0 : static_cast<std::uint32_t>(hash) & ~playerMask();
    }
    bool matches(std::uint32_t slot, const NameKey& key, std::uint64_t hash) const {
        return (slot & ~playerMask()) == tagOf(hash) &&
               playerNameKey(league.squad[slot & playerMask()]) == key;
    }
    int add(int player, const NameKey& key, std::uint64_t hash) {
        for (std::size_t at = positionOf(hash);; at = at + 1 == capacity_ ? 0 : at + 1) {
            std::uint32_t& slot = slots_.get()[at];
            if (slot == 0) {
                slot = tagOf(hash) | static_cast<std::uint32_t>(player);
                return player;
            }
            if (matches(slot, key, hash)) return static_cast<int>(slot & playerMask());
        }
    }

    int players_;
    std::size_t capacity_;
    std::uint32_t playerBits_;
    std::unique_ptr<std::uint32_t[], Free> slots_;  // calloc'd: the zero pages come as the kernel's
};

// Whether a player may have anything to say but his name's namesake: a control code in his name
// before its NUL or in his number, a role other than P, D, C, A in either case, a bonus or penalty
// byte above 127 on matchdays 1 to 40. Words at a time; checkPlayer says what exactly.
bool mayHaveFindings(const PlayerRecord& player) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    constexpr std::uint64_t lows = 0x7F7F7F7F7F7F7F7Full;
    auto zeroBytes = [&](std::uint64_t word) { return ~(((word & lows) + lows) | word) & highs; };
    auto controlBytes = [&](std::uint64_t word) {  // 1 to 31 and 127
        const std::uint64_t below32 = ~(((word & lows) + 0x60 * ones) | word) & highs;
        return (below32 & ~zeroBytes(word)) | zeroBytes(word ^ (0x7F * ones));
    };
    std::array<std::uint64_t, 3> name{};  // 0 past the field, as a NUL
    std::memcpy(name.data(), player.name, sizeof player.name);
    for (std::uint64_t word : name) {
        const std::uint64_t zeros = zeroBytes(word);
        const std::uint64_t before = zeros == 0 ? ~0ull : (zeros & (0 - zeros)) - 1;  // below the first
        if ((controlBytes(word) & before) != 0) return true;
        if (zeros != 0) break;
    }
    for (char c : player.number)
        if (c == '\0')
            break;
        else if (cp437::isControl(static_cast<unsigned char>(c)))
            return true;
    const char role = textcase::upperAscii(player.role);
    if (role != 'P' && role != 'D' && role != 'C' && role != 'A') return true;
    // The bonus and penalty bytes of matchdays 1 to 40: every byte but each entry's first.
    constexpr std::size_t markBytes = matchdayCount * sizeof(MarkEntry);
    static_assert(markBytes % 24 == 0);
    constexpr std::uint64_t bonusAndPenalty[3] = {0xFF00FFFF00FFFF00ull, 0x00FFFF00FFFF00FFull,
                                                  0xFFFF00FFFF00FFFFull};
    std::uint64_t high = 0;
    const auto* marks = reinterpret_cast<const unsigned char*>(player.marks);
    for (std::size_t at = 0; at < markBytes; at += sizeof bonusAndPenalty) {
        std::uint64_t words[3];
        std::memcpy(words, marks + at, sizeof words);
        for (std::size_t w = 0; w < 3; ++w) high |= words[w] & bonusAndPenalty[w];
    }
    return (high & highs) != 0;
}

class Findings {
  public:
    void add(const std::string& where, const std::string& what) { texts.push_back(where + ": " + what); }
    std::vector<std::string> texts;
};

std::string versionText(int version) {
    return std::to_string(versionMajor(version)) + "." + std::to_string(versionMinor(version));
}

void checkLength(std::uint64_t size, int version, Findings& findings) {
    DiskLayout layout = layoutOf(version);
    std::size_t matchdaysEnd =
        leagueHeaderBytes + static_cast<std::size_t>(layout.matchdays) * layout.matchdayBytes;
    if (size < matchdaysEnd) return;  // decoding reports it
    std::uint64_t tail = (size - matchdaysEnd) % layout.playerBytes;
    if (tail == 0) return;
    findings.add(tr("length"),
                 tail == 1
                     ? tr("{1} bytes is not a whole number of {2}-byte player records: {3} byte is ignored",
                          size, layout.playerBytes, tail)
                     : tr("{1} bytes is not a whole number of {2}-byte player records: {3} bytes make a last "
                          "player padded with 0",
                          size, layout.playerBytes, tail));
}

// A text field shown on screen or paper: control characters show as graphics or reach the printer.
// The place is put together only for a finding: a squad of a million players has few.
void checkText(std::string_view field, std::string_view at, std::string_view what, Findings& findings) {
    if (cp437::hasControl(field.substr(0, field.find('\0'))))
        findings.add(std::string(at) + " " + tr(std::string(what).c_str()),
                     tr("'{1}' holds a control character", shownText(field)));
}

// A points text: digits with blanks around, as the matchday entry stores them.
void checkPoints(std::string_view field, const std::string& where, Findings& findings) {
    std::string text = textBeforeNul(field);
    bool digitsOnly = true;
    for (char c : text)
        if (c != ' ' && (c < '0' || c > '9')) digitsOnly = false;
    if (!digitsOnly)
        findings.add(where, tr("'{1}' is not a whole number of tenths (reads as {2})", shownText(field),
                               formatFree(readNumber(text))));
}

// A formation the lineup dialog's ideal lineup (F10) looks up as it stands, without its trailing blanks.
void checkFormation(std::string_view field, const std::string& where, Findings& findings) {
    std::string_view text = recordText(field);
    if (!text.empty() && findFormation(text) == nullptr)
        findings.add(where, tr("'{1}' is not one of the program's seven formations ({2}): its ideal lineup "
                               "(F10) refuses it and its diagram shows no players",
                               shownText(field), standardFormationList()));
}

void checkMatchday(int day, const FirstOfNames& names, Findings& findings) {
    const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(day)];
    const std::string at = tr("matchday {1}", day);
    checkText(std::string_view(record.opponent, sizeof record.opponent), at, trLater("opponent"), findings);
    checkText(std::string_view(record.matchDate, sizeof record.matchDate), at, trLater("date"), findings);
    checkText(std::string_view(record.formation, sizeof record.formation), at, trLater("formation"),
              findings);
    checkFormation(std::string_view(record.formation, sizeof record.formation), at + " " + tr("formation"),
                   findings);
    checkPoints(std::string_view(record.pointsFor, sizeof record.pointsFor), at + " " + tr("points for"),
                findings);
    checkPoints(std::string_view(record.pointsAgainst, sizeof record.pointsAgainst),
                at + " " + tr("points against"), findings);
    auto checkGoals = [&](char stored, const char(&points)[3], const char* what) {
        std::string derived = goalsFromPoints(std::string_view(points, 3));
        if (stored != derived[0])
            findings.add(at + " " + tr(what), tr("the goal digit '{1}' is not the {2} its points give",
                                                 shownText(std::string_view(&stored, 1)), derived));
    };
    if (isPlayed(day)) {
        checkGoals(record.goalsFor, record.pointsFor, trLater("goals for"));
        checkGoals(record.goalsAgainst, record.pointsAgainst, trLater("goals against"));
    }
    for (int slot = 1; slot < lineupSlots; ++slot) {
        std::string_view text(record.lineup[slot], lineupSlotWidth);
        const std::string what = tr("slot {1}", slot);
        checkText(text, at, what, findings);
        if (!recordText(text).empty() && names.find(nameKeyOf(text)) == 0)
            findings.add(at + " " + what, tr("'{1}' is no squad player", shownText(text)));
    }
}

// A name several players share is found at the first of them.
void checkPlayer(int i, int firstOfName, Findings& findings) {
    const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
    const std::string at = tr("player {1}", i);
    std::string_view name(player.name, sizeof player.name);
    checkText(name, at, trLater("name"), findings);
    checkText(std::string_view(player.number, sizeof player.number), at, trLater("number"), findings);
    if (recordText(name).empty())
        findings.add(at + " " + tr("name"), tr("is empty"));
    else if (firstOfName != i)
        findings.add(at + " " + tr("name"), tr("'{1}' is also player {2}'s; lineups find only the first",
                                               shownText(name), firstOfName));
    char role = textcase::upperAscii(player.role);
    if (role != 'P' && role != 'D' && role != 'C' && role != 'A')
        findings.add(at + " " + tr("role"),
                     tr("'{1}' is not P, D, C or A", shownText(std::string_view(&player.role, 1))));
    for (int day = 1; day <= matchdayCount; ++day) {
        const MarkEntry& entry = player.marks[day - 1];
        auto high = [&](std::uint8_t value, const char* what) {
            if (value > 127)
                findings.add(
                    at + " " + tr("matchday {1}", day),
                    tr("{1} byte {2} is above 127: the scoring reads {3}, the marks report prints {2}",
                       tr(what), value, value & 127));
        };
        high(entry.bonus, trLater("bonus"));
        high(entry.penalty, trLater("penalty"));
    }
}

}  // namespace

std::vector<std::string> checkLeague(std::uint64_t fileSize, int version, NamedPlayers* lineupPlayers) {
    Findings findings;
    if (version < leagueFileVersion)
        findings.add(tr("version"), tr("the file is of the old version {1}: the program asks to convert it "
                                       "(vividav-league convert does it)",
                                       versionText(version)));
    checkLength(fileSize, version, findings);
    // One pass over the squad finds each player's first namesake and anything to say of him; the
    // matchdays, told first, then look their lineup names up in the names it gathered.
    Findings players;
    FirstOfNames names(squadSize());
    names.addEach(lineupPlayers, [&](int i, int firstOfName) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        if (firstOfName != i || mayHaveFindings(player)) checkPlayer(i, firstOfName, players);
    });
    for (int day = 1; day <= matchdayCount; ++day) checkMatchday(day, names, findings);
    for (std::string& text : players.texts) findings.texts.push_back(std::move(text));
    return findings.texts;
}
