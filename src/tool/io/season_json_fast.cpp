// The one-pass reader of the season's JSON: simdjson's on-demand parser walks the text once and
// every value goes straight into its record field. It takes only what the full reader would take
// without a problem and fills the same bytes; at the first thing it does not take it gives up.
#include "tool/io/season_json_fast.h"

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "league/format/league_file.h"
#include "league/model/league.h"
#include "tool/io/utf8_text.h"

namespace {

namespace od = simdjson::ondemand;

// Slot 0 has a key of its own, starters fill slots 1 to 11 and the bench runs from slot 12 to
// lineupSlots - 1. Both lists take their bounds from this one number, so they can neither overlap
// nor leave a gap.
constexpr int benchFirstSlot = 12;

// The keys of one object seen so far: a key twice is left to the full reader.
class KeySet {
  public:
    // Sets the bit of the key and tells whether it was clear before. season() also uses it
    // afterwards as a presence test: a false answer there means the key came.
    bool firstTime(unsigned key) {
        const unsigned bit = 1u << key;
        if (seen_ & bit) return false;
        seen_ |= bit;
        return true;
    }

  private:
    // One bit per index in a names array, so an object can have no more keys than unsigned has
    // bits. The longest list here has 14, which uses bits 0 to 13.
    unsigned seen_ = 0;
};

// The index of key among names, or names.size() when it is none of them.
template <std::size_t N>
std::size_t keyIndex(std::string_view key, const std::array<std::string_view, N>& names) {
    std::size_t index = 0;
    while (index < N && names[index] != key) ++index;
    return index;
}

// Hands each field of object to take(the index of its key among names, its value), which says
// whether the value is sound; a key none of names or given twice fails. keys tells which came.
template <std::size_t N, typename Take>
bool eachField(od::object& object, const std::array<std::string_view, N>& names, KeySet& keys, Take take) {
    // The on-demand parser moves forward only, so take must read its value before the loop
    // advances. Keys may come in any order. A key that never comes is no failure here; callers
    // that need one must check for it themselves.
    for (auto entry : object) {
        od::field field;
        std::string_view key;
        // get() returns an error code, so true means failure, here and in the other reads.
        if (std::move(entry).get(field) || field.unescaped_key().get(key)) return false;
        const std::size_t index = keyIndex(key, names);
        // The test for an unknown key comes first, so that firstTime never marks a bit that
        // belongs to no name.
        if (index == names.size() || !keys.firstTime(static_cast<unsigned>(index))) return false;
        if (!take(index, field.value())) return false;
    }
    return true;
}

bool wholeNumber(od::value value, std::int64_t low, std::int64_t high, int& number) {
    std::int64_t read = 0;
    // get_int64 already refuses strings, fractions and numbers beyond 64 bits. The range test then
    // makes the cast to int lossless, and number stays untouched on failure.
    if (value.get_int64().get(read) || read < low || read > high) return false;
    number = static_cast<int>(read);
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Converts JSON values into record bytes, from season() or playerList() down to the single field.
// Each method returns false at the first value it does not take, and the callers pass that
// straight up. What was written until then is not rolled back.
class PlainReader {
  public:
    // A text field: null is all NULs, a string its code page 437 bytes padded with blanks.
    bool text(od::value value, char* field, std::size_t width) {
        bool isNull = false;
        // Telling null from a string matters, since they give different bytes: null fills the
        // field with NULs, while an empty string fills it with blanks.
        if (value.is_null().get(isNull)) return false;
        if (isNull) {
            std::memset(field, 0, width);
            return true;
        }
        std::string_view utf8;
        if (value.get_string().get(utf8)) return false;
        // Width is measured after the conversion, in code page bytes, because one character can
        // take several bytes in UTF-8. A text that is too long is refused, never cut.
        if (!cp437FromUtf8(utf8, bytes_, error_) || bytes_.size() > width) return false;
        // Blanks go in first and the text over them: "AB" in a field of 4 becomes A, B and two
        // blanks.
        std::memset(field, ' ', width);
        std::memcpy(field, bytes_.data(), bytes_.size());
        return true;
    }
    template <std::size_t N>
    bool text(od::value value, char (&field)[N]) {
        return text(value, field, N);
    }

    bool hex(od::value value, std::uint8_t* bytes, std::size_t size) {
        std::string_view digits;
        // The length must match exactly, two digits for each byte, so a short string cannot leave
        // part of the field unset.
        if (value.get_string().get(digits) || digits.size() != 2 * size) return false;
        for (std::size_t i = 0; i < size; ++i) {
            const int high = hexDigit(digits[2 * i]);
            const int low = hexDigit(digits[2 * i + 1]);
            if (high < 0 || low < 0) return false;
            // The high digit comes first: "1f" gives 1 * 16 + 15 = 31.
            bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
        }
        return true;
    }

    bool slots(od::value value, MatchdayRecord& record, int first, int last) {
        od::array slots;
        if (value.get_array().get(slots)) return false;
        int slot = first;
        for (auto element : slots) {
            od::value item;
            // The bound is tested before lineup is indexed, so an entry too many fails without
            // touching memory past the range.
            if (std::move(element).get(item) || slot > last || !text(item, record.lineup[slot])) return false;
            ++slot;
        }
        // The list must fill the range exactly. For starters, eleven entries leave slot at 12 and
        // pass; ten leave it at 11 and fail.
        return slot == last + 1;
    }

    bool matchday(od::value value, std::array<bool, matchdayCount + 1>& seen) {
        // The position of a name here is its case number in the switch below, so the two must
        // change together.
        static constexpr std::array<std::string_view, 14> names{
            "matchday", "opponent",  "venue",    "pointsFor", "pointsAgainst", "goalsFor",   "goalsAgainst",
            "date",     "formation", "starters", "bench",     "slot0",         "reserved20", "reserved425"};
        od::object object;
        if (value.get_object().get(object)) return false;
        // Starts zeroed, so a key left out, such as a reserved field, gives zero bytes. The record
        // is built locally and reaches league only when the whole object was good.
        MatchdayRecord record{};
        int number = 0;
        KeySet keys;
        const bool fieldsGood = eachField(object, names, keys, [&](std::size_t index, od::value item) {
            switch (index) {
                case 0:
                    return wholeNumber(item, 1, matchdayCount, number);
                case 1:
                    return text(item, record.opponent);
                case 2:
                    return text(item, &record.venue, 1);
                case 3:
                    return text(item, record.pointsFor);
                case 4:
                    return text(item, record.pointsAgainst);
                case 5:
                    return text(item, &record.goalsFor, 1);
                case 6:
                    return text(item, &record.goalsAgainst, 1);
                case 7:
                    return text(item, record.matchDate);
                case 8:
                    return text(item, record.formation);
                case 9:
                    return slots(item, record, 1, benchFirstSlot - 1);
                case 10:
                    return slots(item, record, benchFirstSlot, lineupSlots - 1);
                case 11:
                    return text(item, record.lineup[0]);
                case 12:
                    return hex(item, record.reserved1, sizeof record.reserved1);
                default:
                    return hex(item, record.reserved2, sizeof record.reserved2);
            }
        });
        if (!fieldsGood) return false;
        // Still 0 means the matchday key never came, since wholeNumber takes nothing below 1 for
        // it. The same matchday given twice fails too.
        if (number == 0 || seen[static_cast<std::size_t>(number)]) return false;
        seen[static_cast<std::size_t>(number)] = true;
        league.matchdays[static_cast<std::size_t>(number)] = record;
        return true;
    }

    // One mark entry; its matchday may come after the other keys.
    bool markEntry(od::value value, std::uint64_t& daysSeen, PlayerRecord& player) {
        static constexpr std::array<std::string_view, 5> names{"matchday", "mark", "fielded", "bonus",
                                                               "penalty"};
        od::object object;
        if (value.get_object().get(object)) return false;
        // Values are gathered here first because the entry's place is known only once the matchday
        // has been read. Keys left out count as 0 or false.
        int day = 0, mark = 0, bonus = 0, penalty = 0;
        bool fielded = false;
        KeySet keys;
        const bool fieldsGood = eachField(object, names, keys, [&](std::size_t index, od::value item) {
            switch (index) {
                case 0:
                    return wholeNumber(item, 1, marksPerPlayer, day);
                case 1:
                    return wholeNumber(item, 0, 127, mark);
                case 2:
                    // The result says whether a boolean was read, not what it was: a fielded of
                    // false is still a sound value.
                    return !item.get_bool().get(fielded);
                case 3:
                    return wholeNumber(item, 0, 255, bonus);
                default:
                    return wholeNumber(item, 0, 255, penalty);
            }
        });
        if (!fieldsGood) return false;
        // Bit 0 stays unused, as matchdays start at 1. The 64-bit mask requires marksPerPlayer to
        // stay below 64.
        const std::uint64_t bit = std::uint64_t{1} << day;
        if (day == 0 || (daysSeen & bit)) return false;
        daysSeen |= bit;
        // Matchday 3 is marked as bit 3 but stored in marks[2], as the array counts from 0.
        player.marks[day - 1] = makeMarkEntry(mark, fielded, bonus, penalty);
        return true;
    }

    bool player(od::value value, PlayerRecord& player) {
        // No key is required: a field without one keeps what the record held when players()
        // appended it.
        static constexpr std::array<std::string_view, 5> names{"name", "number", "role", "quotaFlag",
                                                               "marks"};
        od::object object;
        if (value.get_object().get(object)) return false;
        KeySet keys;
        const bool fieldsGood = eachField(object, names, keys, [&](std::size_t index, od::value item) {
            switch (index) {
                case 0:
                    return text(item, player.name);
                case 1:
                    return text(item, player.number);
                case 2:
                    return text(item, &player.role, 1);
                case 3:
                    return text(item, &player.quotaFlag, 1);
                default:
                    return marks(item, player);
            }
        });
        if (!fieldsGood) return false;
        return true;
    }

    bool marks(od::value value, PlayerRecord& player) {
        od::array entries;
        if (value.get_array().get(entries)) return false;
        // Starts anew for each player, so a matchday may not repeat within one list but may appear
        // for every player.
        std::uint64_t daysSeen = 0;
        for (auto element : entries) {
            od::value entry;
            if (std::move(element).get(entry) || !markEntry(entry, daysSeen, player)) return false;
        }
        return true;
    }

    bool matchdays(od::value value) {
        od::array list;
        if (value.get_array().get(list)) return false;
        // Indexed by matchday number, hence the extra entry. Matchdays missing from the list are
        // accepted and keep what league already held.
        std::array<bool, matchdayCount + 1> seen{};
        for (auto element : list) {
            od::value item;
            if (std::move(element).get(item) || !matchday(item, seen)) return false;
        }
        return true;
    }

    bool squad(od::value value, Squad& squad) {
        od::array list;
        return !value.get_array().get(list) && players(list, squad);
    }

    // The players of a list, each appended to squad.
    bool players(od::array list, Squad& squad) {
        for (auto element : list) {
            od::value item;
            if (std::move(element).get(item)) return false;
            // The record is appended first and filled in place. After a failure the squad
            // therefore still holds the players read so far, including the unfinished one.
            squad.emplace_back();
            if (!player(item, squad.back())) return false;
        }
        return true;
    }

    bool season(od::document& document, char (&signature)[leagueHeaderBytes - 2]) {
        static constexpr std::array<std::string_view, 4> names{"version", "signature", "matchdays", "squad"};
        od::object top;
        if (document.get_object().get(top)) return false;
        KeySet keys;
        const bool fieldsGood = eachField(top, names, keys, [&](std::size_t index, od::value item) {
            int version = 0;
            switch (index) {
                case 0:
                    // Equal bounds allow just one version; the number itself is not kept.
                    return wholeNumber(item, leagueFileVersion, leagueFileVersion, version);
                case 1:
                    // Without this key the array keeps what the caller put there beforehand.
                    return text(item, signature);
                case 2:
                    return matchdays(item);
                default:
                    return squad(item, league.squad);
            }
        });
        if (!fieldsGood) return false;
        // The version, the matchdays and the squad must be there, the signature may be left out, and
        // nothing may follow the object.
        return !keys.firstTime(0) && !keys.firstTime(2) && !keys.firstTime(3) && atEnd(document);
    }

    // A list of players alone, appended to squad; nothing may follow it.
    bool playerList(od::document& document, Squad& squad) {
        od::array list;
        return !document.get_array().get(list) && players(list, squad) && atEnd(document);
    }

  private:
    static bool atEnd(od::document& document) {
        const char* after = nullptr;
        // After the top value has been read through, simdjson reports OUT_OF_BOUNDS only when no
        // further token follows. Asked earlier, the test would fail.
        return document.current_location().get(after) == simdjson::OUT_OF_BOUNDS;
    }

    // Scratch space for text(), overwritten by each string that is converted.
    std::string bytes_;
    std::string error_;
};

}  // namespace

// The number of bytes a caller must have allocated beyond the end of its text, since simdjson
// reads in blocks that may run past it.
std::size_t seasonJsonPadding() {
    return simdjson::SIMDJSON_PADDING;
}

bool readPlainSeasonJson(std::string_view text, std::size_t capacity, std::string& signature) {
    if (capacity < text.size() + simdjson::SIMDJSON_PADDING) return false;
    od::parser parser;
    od::document document;
    if (parser.iterate(simdjson::padded_string_view(text.data(), text.size(), capacity)).get(document))
        return false;
    // League is cleared only once the parser has accepted the text for reading. A false from
    // before this point leaves it as it was; a later one can leave it partly filled.
    resetLeague();
    char field[leagueHeaderBytes - 2];
    // The default for a text without a signature. The array is not NUL-terminated, so its length
    // goes along wherever it is used.
    std::memcpy(field, leagueFileSignature.data(), sizeof field);
    PlainReader reader;
    if (!reader.season(document, field)) return false;
    // Reached only on success, so the caller's signature survives a failure. The explicit length
    // keeps NULs and trailing blanks.
    signature.assign(field, sizeof field);
    return true;
}

// Kept from one read to the next, so the parser's buffers and the scratch strings are reused.
struct PlainSquadReader::Parser {
    od::parser parser;
    PlainReader reader;
};

PlainSquadReader::PlainSquadReader() : parser_(std::make_unique<Parser>()) {}

// Defaulted here, where Parser is complete, because unique_ptr needs the full type to delete it.
PlainSquadReader::~PlainSquadReader() = default;

// Appends to squad without clearing it, and leaves league alone. The text must stay in place until
// the call returns, as the parser works directly on it; the records hold copies.
bool PlainSquadReader::read(std::string_view text, std::size_t capacity, Squad& squad) {
    if (capacity < text.size() + simdjson::SIMDJSON_PADDING) return false;
    od::document document;
    return !parser_->parser.iterate(simdjson::padded_string_view(text.data(), text.size(), capacity))
                .get(document) &&
           parser_->reader.playerList(document, squad);
}
