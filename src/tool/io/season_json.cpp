// The lossless JSON of a season, written one record a line and read back with every field checked.
#include "tool/io/season_json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <nlohmann/json.hpp>

#include "league/format/league_file.h"
#include "league/model/league.h"
#include "text/translate.h"
#include "tool/io/season_json_fast.h"
#include "tool/io/utf8_text.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr int benchFirstSlot = 12;

template <std::size_t N>
bool allZero(const char (&field)[N]) {
    for (char c : field)
        if (c != 0) return false;
    return true;
}

Json textJson(std::string_view field) {
    bool zero = true;
    for (char c : field)
        if (c != 0) zero = false;
    if (zero) return nullptr;
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    return exactUtf8(field);
}

template <std::size_t N>
Json textJson(const char (&field)[N]) {
    return textJson(std::string_view(field, N));
}

std::string hexText(const std::uint8_t* bytes, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < size; ++i) {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 15];
    }
    return hex;
}

bool anyByte(const std::uint8_t* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        if (bytes[i] != 0) return true;
    return false;
}

Json matchdayJson(int day) {
    const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(day)];
    Json json;
    json["matchday"] = day;
    json["opponent"] = textJson(record.opponent);
    json["venue"] = textJson(std::string_view(&record.venue, 1));
    json["pointsFor"] = textJson(record.pointsFor);
    json["pointsAgainst"] = textJson(record.pointsAgainst);
    json["goalsFor"] = textJson(std::string_view(&record.goalsFor, 1));
    json["goalsAgainst"] = textJson(std::string_view(&record.goalsAgainst, 1));
    json["date"] = textJson(record.matchDate);
    json["formation"] = textJson(record.formation);
    Json starters = Json::array();
    Json bench = Json::array();
    for (int slot = 1; slot < lineupSlots; ++slot)
        (slot < benchFirstSlot ? starters : bench).push_back(textJson(record.lineup[slot]));
    json["starters"] = starters;
    json["bench"] = bench;
    if (!allZero(record.lineup[0])) json["slot0"] = textJson(record.lineup[0]);
    if (anyByte(record.reserved1, sizeof record.reserved1))
        json["reserved20"] = hexText(record.reserved1, sizeof record.reserved1);
    if (anyByte(record.reserved2, sizeof record.reserved2))
        json["reserved425"] = hexText(record.reserved2, sizeof record.reserved2);
    return json;
}

// A record field as textJson gives it, written straight into out as JSON: null for a field of NULs,
// else a string of its glyphs without the trailing blanks, the quote, the backslash and the control
// codes escaped as JSON asks.
void appendFieldJson(std::string& out, std::string_view field) {
    bool zero = true;
    for (char c : field)
        if (c != 0) zero = false;
    if (zero) {
        out += "null";
        return;
    }
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    static constexpr char digits[] = "0123456789abcdef";
    out += '"';
    auto plain = [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\';
    };
    // The plain ASCII a field begins with (most often all of it) goes in as it is.
    std::size_t run = 0;
    while (run < field.size() && plain(field[run])) ++run;
    out.append(field.data(), run);
    for (char c : field.substr(run)) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += digits[byte >> 4];
            out += digits[byte & 15];
        } else if (byte < 0x7F) {
            out += c;
        } else {
            out += exactUtf8(std::string_view(&c, 1));
        }
    }
    out += '"';
}

void appendNumber(std::string& out, int value) {
    char digits[16];
    // As a count, not a range of pointers: a range goes through the string's general replace.
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}

// Room enough for the squad's lines, so that the text is never copied as it grows: a player's line
// holds his texts and at most 80 bytes a mark.
std::size_t squadJsonRoom() {
    std::size_t room = 0;
    for (int i = 1; i <= squadSize(); ++i) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        std::size_t entries = 0;
        for (const MarkEntry& entry : player.marks)
            entries += entry.markByte != 0 || entry.bonus != 0 || entry.penalty != 0;
        room += 120 + 6 * (sizeof player.name + sizeof player.number) + 80 * entries;
    }
    return room;
}

// One player as one line of JSON. Written here field by field rather than through a JSON object,
// since a squad may hold a million players; a JSON reader reads it as the same object.
void appendPlayerJson(std::string& out, const PlayerRecord& player) {
    out += "{\"name\":";
    appendFieldJson(out, std::string_view(player.name, sizeof player.name));
    out += ",\"number\":";
    appendFieldJson(out, std::string_view(player.number, sizeof player.number));
    out += ",\"role\":";
    appendFieldJson(out, std::string_view(&player.role, 1));
    out += ",\"quotaFlag\":";
    appendFieldJson(out, std::string_view(&player.quotaFlag, 1));
    out += ",\"marks\":[";
    bool first = true;
    for (int k = 0; k < marksPerPlayer; ++k) {
        const MarkEntry& entry = player.marks[k];
        if (entry.markByte == 0 && entry.bonus == 0 && entry.penalty == 0) continue;
        out += first ? "" : ",";
        first = false;
        out += "{\"matchday\":";
        appendNumber(out, k + 1);
        out += ",\"mark\":";
        appendNumber(out, markOf(entry));
        out += isFielded(entry) ? ",\"fielded\":true,\"bonus\":" : ",\"fielded\":false,\"bonus\":";
        appendNumber(out, entry.bonus);
        out += ",\"penalty\":";
        appendNumber(out, entry.penalty);
        out += '}';
    }
    out += "]}";
}

}  // namespace

void seasonJson(const std::string& signature, disk::OutputBuffer& out) {
    std::string& text = out.text();
    text += "{\n";
    text += "\"version\": " + std::to_string(leagueFileVersion) + ",\n";
    text += "\"signature\": " + Json(textJson(signature)).dump() + ",\n";
    text += "\"matchdays\": [\n";
    for (int day = 1; day <= matchdayCount; ++day) {
        text += matchdayJson(day).dump(-1, ' ', false, Json::error_handler_t::strict);
        text += day < matchdayCount ? ",\n" : "\n";
        out.boundary();
    }
    text += "],\n\"squad\": [";
    for (int i = 1; i <= squadSize(); ++i) {
        text += i > 1 ? ",\n" : "\n";
        appendPlayerJson(text, league.squad[static_cast<std::size_t>(i)]);
        out.boundary();
    }
    text += "\n]\n}\n";
}

std::string seasonJson(const std::string& signature) {
    std::string text;
    text.reserve((std::size_t{1} << 17) + squadJsonRoom());  // the matchdays' lines and the squad's
    disk::OutputBuffer out(text);
    seasonJson(signature, out);
    return text;
}

namespace {

// Reads the JSON of a whole league, noting every problem at the path of its value.
class SeasonReader {
  public:
    SeasonReader(const std::string& source, Problems& problems) : source_(source), problems_(problems) {}

    void problem(const std::string& path, const std::string& what) {
        problems_.add(source_ + ": " + path, what);
    }

    // A text field from a string or null, exactly width bytes once padded with blanks.
    template <std::size_t N>
    void text(const Json& object, const char* key, const std::string& path, char (&field)[N]) {
        readText(object, key, path, field, N);
    }
    void readText(const Json& object, const char* key, const std::string& path, char* field,
                  std::size_t width) {
        std::memset(field, 0, width);
        auto found = object.find(key);
        if (found == object.end() || found->is_null()) return;
        if (!found->is_string()) {
            problem(path + "." + key, tr("is not a text or null"));
            return;
        }
        std::string bytes;
        std::string error;
        if (!cp437FromUtf8(found->get_ref<const std::string&>(), bytes, error)) {
            problem(path + "." + key, error);
            return;
        }
        if (bytes.size() > width) {
            problem(path + "." + key, tr("is longer than {1} characters", width));
            return;
        }
        // A record text: blank-padded to its width, with no NUL after it.
        std::memset(field, ' ', width);
        bytes.copy(field, bytes.size());
    }

    void hex(const Json& object, const char* key, const std::string& path, std::uint8_t* bytes,
             std::size_t size) {
        std::memset(bytes, 0, size);
        auto found = object.find(key);
        if (found == object.end()) return;
        const std::string* text = found->is_string() ? &found->get_ref<const std::string&>() : nullptr;
        bool good = text != nullptr && text->size() == size * 2;
        for (std::size_t i = 0; good && i < size; ++i) {
            unsigned value = 0;
            good =
                std::sscanf(text->c_str() + 2 * i, "%2x", &value) == 1 && std::isxdigit((*text)[2 * i + 1]);
            bytes[i] = static_cast<std::uint8_t>(value);
        }
        if (!good) problem(path + "." + key, tr("is not {1} hex digits", size * 2));
    }

    void knownKeys(const Json& object, const std::string& path, std::initializer_list<const char*> keys) {
        for (const auto& item : object.items()) {
            bool known = false;
            for (const char* key : keys) known = known || item.key() == key;
            if (!known) problem(path, tr("unknown key '{1}'", item.key()));
        }
    }

    void matchday(const Json& json, const std::string& path, std::vector<bool>& seen) {
        if (!json.is_object()) return problem(path, tr("is not an object"));
        knownKeys(json, path,
                  {"matchday", "opponent", "venue", "pointsFor", "pointsAgainst", "goalsFor", "goalsAgainst",
                   "date", "formation", "starters", "bench", "slot0", "reserved20", "reserved425"});
        auto day = json.find("matchday");
        if (day == json.end() || !day->is_number_integer() || *day < 1 || *day > matchdayCount)
            return problem(path + ".matchday", tr("is not a matchday number from 1 to 40"));
        int number = day->get<int>();
        if (seen[static_cast<std::size_t>(number)])
            return problem(path + ".matchday", tr("matchday {1} is there twice", number));
        seen[static_cast<std::size_t>(number)] = true;
        MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(number)];
        text(json, "opponent", path, record.opponent);
        readText(json, "venue", path, &record.venue, 1);
        text(json, "pointsFor", path, record.pointsFor);
        text(json, "pointsAgainst", path, record.pointsAgainst);
        readText(json, "goalsFor", path, &record.goalsFor, 1);
        readText(json, "goalsAgainst", path, &record.goalsAgainst, 1);
        text(json, "date", path, record.matchDate);
        text(json, "formation", path, record.formation);
        text(json, "slot0", path, record.lineup[0]);
        slots(json, "starters", path, record, 1, benchFirstSlot - 1);
        slots(json, "bench", path, record, benchFirstSlot, lineupSlots - 1);
        hex(json, "reserved20", path, record.reserved1, sizeof record.reserved1);
        hex(json, "reserved425", path, record.reserved2, sizeof record.reserved2);
    }

    void slots(const Json& json, const char* key, const std::string& path, MatchdayRecord& record, int first,
               int last) {
        for (int slot = first; slot <= last; ++slot) std::memset(record.lineup[slot], 0, lineupSlotWidth);
        auto found = json.find(key);
        if (found == json.end()) return;
        std::size_t wanted = static_cast<std::size_t>(last - first) + 1;
        if (!found->is_array() || found->size() != wanted)
            return problem(path + "." + key, tr("is not a list of {1} texts or nulls", wanted));
        for (std::size_t k = 0; k < wanted; ++k) {
            Json holder{{"slot", (*found)[k]}};
            readText(holder, "slot", path + "." + key + "[" + std::to_string(k) + "]",
                     record.lineup[first + static_cast<int>(k)], lineupSlotWidth);
        }
    }

    int byteValue(const Json& entry, const char* key, const std::string& path, int limit) {
        auto found = entry.find(key);
        if (found == entry.end()) return 0;
        if (!found->is_number_integer() || *found < 0 || *found > limit) {
            problem(path + "." + key, tr("is not a whole number from 0 to {1}", limit));
            return 0;
        }
        return found->get<int>();
    }

    void player(const Json& json, const std::string& path, PlayerRecord& player) {
        if (!json.is_object()) return problem(path, tr("is not an object"));
        knownKeys(json, path, {"name", "number", "role", "quotaFlag", "marks"});
        text(json, "name", path, player.name);
        text(json, "number", path, player.number);
        readText(json, "role", path, &player.role, 1);
        readText(json, "quotaFlag", path, &player.quotaFlag, 1);
        auto marks = json.find("marks");
        if (marks == json.end()) return;
        if (!marks->is_array()) return problem(path + ".marks", tr("is not a list"));
        std::vector<bool> seen(marksPerPlayer + 1, false);
        for (std::size_t k = 0; k < marks->size(); ++k) {
            const Json& entry = (*marks)[k];
            std::string at = path + ".marks[" + std::to_string(k) + "]";
            if (!entry.is_object()) {
                problem(at, tr("is not an object"));
                continue;
            }
            knownKeys(entry, at, {"matchday", "mark", "fielded", "bonus", "penalty"});
            int day = byteValue(entry, "matchday", at, marksPerPlayer);
            if (day == 0) {
                problem(at + ".matchday", tr("is not a matchday number from 1 to 60"));
                continue;
            }
            if (seen[static_cast<std::size_t>(day)])
                problem(at + ".matchday", tr("matchday {1} is there twice", day));
            seen[static_cast<std::size_t>(day)] = true;
            auto fielded = entry.find("fielded");
            if (fielded != entry.end() && !fielded->is_boolean())
                problem(at + ".fielded", tr("is not true or false"));
            bool isFieldedEntry = fielded != entry.end() && fielded->is_boolean() && fielded->get<bool>();
            player.marks[day - 1] =
                makeMarkEntry(byteValue(entry, "mark", at, 127), isFieldedEntry,
                              byteValue(entry, "bonus", at, 255), byteValue(entry, "penalty", at, 255));
        }
    }

  private:
    const std::string& source_;
    Problems& problems_;
};

}  // namespace

namespace {

// Where the parse is, a frame an open object or list: the path of a value as the problems name it
// ("squad[3].marks[0]"), and each object's keys so far, so that a key given twice is refused
// rather than the last one silently winning.
class KeyWatch {
  public:
    // Thrown out of the parse at the first key given twice, or an object of more keys than any
    // record has, which stops it there.
    struct Refused {
        std::string path;
        std::string what;
    };

    bool operator()(int, Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                frames_.push_back({event == Event::object_start, {}, 0});
                break;
            case Event::key:
                takeKey(parsed.get_ref<const std::string&>());
                break;
            case Event::object_end:
            case Event::array_end:
                frames_.pop_back();
                valueDone();
                break;
            case Event::value:
                valueDone();
                break;
        }
        return true;
    }

  private:
    static constexpr std::size_t keyLimit = 32;  // the largest record has 14

    struct Frame {
        bool object;
        std::vector<std::string> keys;  // an object's keys so far, the last one the current
        std::size_t index;              // a list's values so far
    };

    void takeKey(const std::string& key) {
        std::vector<std::string>& keys = frames_.back().keys;
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            throw Refused{path() + "." + key, tr("is given twice; each key may be given once")};
        if (keys.size() == keyLimit) throw Refused{path(), tr("has more than {1} keys", keyLimit)};
        keys.push_back(key);
    }

    void valueDone() {
        if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
    }

    std::string path() const {
        std::string text;
        for (std::size_t i = 1; i < frames_.size(); ++i) {  // frame 0 is the top level
            const Frame& outer = frames_[i - 1];
            if (outer.object)
                text += (text.empty() ? "" : ".") + outer.keys.back();
            else
                text += "[" + std::to_string(outer.index) + "]";
        }
        return text.empty() ? "top level" : text;
    }

    std::vector<Frame> frames_;
};

// The JSON of text, or false with its one problem: not JSON (a number no double can hold, 1e400,
// included), a key given twice, or more than memory holds. Nothing the parser throws gets past.
bool parseJson(const std::string& text, const std::string& source, Json& json, Problems& problems) {
    try {
        KeyWatch watch;
        json = Json::parse(text, std::ref(watch));
        return true;
    } catch (const KeyWatch::Refused& refused) {
        problems.add(source + ": " + refused.path, refused.what);
    } catch (const Json::exception& error) {
        problems.add(source, tr("is not JSON: {1}", error.what()));
    } catch (const std::bad_alloc&) {
        problems.add(source, tr("is too large to read in the memory of this machine"));
    }
    return false;
}

}  // namespace

bool readSeasonJson(const std::string& text, const std::string& source, std::string& signature,
                    Problems& problems) {
    // The season as export writes it is read in one pass; the tree below finds every problem.
    if (readPlainSeasonJson(text, text.capacity(), signature)) return true;
    Json json;
    if (!parseJson(text, source, json, problems)) return false;
    if (!json.is_object()) {
        problems.add(source, tr("is not a JSON object"));
        return false;
    }
    SeasonReader reader(source, problems);
    reader.knownKeys(json, "top level", {"version", "signature", "matchdays", "squad"});
    auto version = json.find("version");
    if (version == json.end() || *version != leagueFileVersion) reader.problem("version", tr("must be 260"));
    char signatureField[leagueHeaderBytes - 2];
    std::memcpy(signatureField, leagueFileSignature.data(), sizeof signatureField);
    if (json.contains("signature")) reader.text(json, "signature", "top level", signatureField);
    signature.assign(signatureField, sizeof signatureField);
    resetLeague();
    auto matchdays = json.find("matchdays");
    if (matchdays == json.end() || !matchdays->is_array()) {
        reader.problem("matchdays", tr("is not a list"));
    } else {
        std::vector<bool> seen(matchdayCount + 1, false);
        for (std::size_t k = 0; k < matchdays->size(); ++k)
            reader.matchday((*matchdays)[k], "matchdays[" + std::to_string(k) + "]", seen);
    }
    auto squad = json.find("squad");
    if (squad == json.end() || !squad->is_array()) {
        reader.problem("squad", tr("is not a list"));
    } else {
        league.squad.resize(squad->size() + 1);
        for (std::size_t k = 0; k < squad->size(); ++k)
            reader.player((*squad)[k], "squad[" + std::to_string(k) + "]", league.squad[k + 1]);
    }
    return !problems.any();
}
