// Reading regolamento.toml: each section a table of its keys and their readers, every value checked
// for its type and for the limits of the records, every problem placed at its line.
#include "tool/io/rulebook_toml.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "disk/files.h"
#include "disk/whole_files.h"
#include "text/text_case.h"
#include "text/translate.h"
#include "tool/io/values.h"

namespace {

using rules::Rulebook;

constexpr int mostReplacements = 11;
constexpr int fewestModifierDefenders = 3;  // the average takes the three best defenders
constexpr int mostModifierDefenders = 10;
constexpr int mostTeamTenths = 999;  // the points of a matchday: 99.9

// What the reader of one value knows: where it stands and where its problems go.
struct Context {
    const std::string& file;
    Problems& problems;
    Rulebook& rulebook;
    std::string where;  // "[bonus] Gf"

    void refuse(const toml::source_region& source, std::string_view what) {
        problems.addAt(file, static_cast<long>(source.begin.line), where + ": " + std::string(what));
    }
};

const char* typeName(const toml::node& node) {
    switch (node.type()) {
        case toml::node_type::table:
            return trLater("a table");
        case toml::node_type::array:
            return trLater("an array");
        case toml::node_type::string:
            return trLater("a text");
        case toml::node_type::integer:
            return trLater("a whole number");
        case toml::node_type::floating_point:
            return trLater("a number with a point");
        case toml::node_type::boolean:
            return trLater("true or false");
        default:
            return trLater("a date or time");
    }
}

void wrongType(Context& context, const toml::node& node, std::string_view wanted) {
    context.refuse(node.source(),
                   tr("{1} where {2} belongs", tr(typeName(node)), tr(std::string(wanted).c_str())));
}

// A number of points (3, 3.0, -0.5) as tenths from lowest to highest.
std::optional<int> tenthsOf(Context& context, const toml::node& node, int lowest, int highest) {
    double tenths = 0;
    if (auto whole = node.value_exact<std::int64_t>()) {
        tenths = static_cast<double>(*whole) * 10;
    } else if (auto real = node.value_exact<double>()) {
        tenths = *real * 10;
    } else {
        wrongType(context, node, trLater("a number of points"));
        return std::nullopt;
    }
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", tenths / 10);
    if (!(tenths >= lowest && tenths <= highest)) {  // NaN too
        bool recordLimit = highest == rules::bonusPenaltyLimitTenths || highest == rules::markLimitTenths;
        context.refuse(
            node.source(),
            recordLimit ? tr("{1} is not from {2} to {3}, the most the file can hold", shown,
                             pointsText(lowest), pointsText(highest))
                        : tr("{1} is not from {2} to {3}", shown, pointsText(lowest), pointsText(highest)));
        return std::nullopt;
    }
    if (std::abs(tenths - std::round(tenths)) > 1e-6) {
        context.refuse(node.source(), tr("{1} has more than one decimal place", shown));
        return std::nullopt;
    }
    return static_cast<int>(std::round(tenths));
}

std::optional<int> wholeOf(Context& context, const toml::node& node, int lowest, int highest) {
    auto whole = node.value_exact<std::int64_t>();
    if (!whole) {
        wrongType(context, node, trLater("a whole number"));
        return std::nullopt;
    }
    if (*whole < lowest || *whole > highest) {
        context.refuse(node.source(), tr("{1} is not from {2} to {3}", *whole, lowest, highest));
        return std::nullopt;
    }
    return static_cast<int>(*whole);
}

std::optional<bool> flagOf(Context& context, const toml::node& node) {
    auto flag = node.value_exact<bool>();
    if (!flag) wrongType(context, node, trLater("true or false"));
    return flag;
}

std::optional<std::string> textOf(Context& context, const toml::node& node) {
    auto text = node.value_exact<std::string>();
    if (!text) wrongType(context, node, trLater("a text in quotes"));
    return text;
}

// The entries of a table in the order the file writes them (toml++ keeps them by key).
std::vector<std::pair<const toml::key*, const toml::node*>> inFileOrder(const toml::table& table) {
    std::vector<std::pair<const toml::key*, const toml::node*>> entries;
    for (auto&& [key, node] : table) entries.emplace_back(&key, &node);
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const toml::source_position& first = a.first->source().begin;
        const toml::source_position& second = b.first->source().begin;
        return first.line != second.line ? first.line < second.line : first.column < second.column;
    });
    return entries;
}

template <typename T>
void assign(T& field, std::optional<T> value) {
    if (value) field = *value;
}

// An average of marks (6, 6.25) as hundredths from 0 to highest.
std::optional<int> hundredthsOf(Context& context, const toml::node& node, int highest) {
    auto number = node.value<double>();
    if (!number || !(node.is_integer() || node.is_floating_point())) {
        wrongType(context, node, trLater("an average of marks"));
        return std::nullopt;
    }
    double hundredths = *number * 100;
    if (!(hundredths >= 0 && hundredths <= highest)) {
        context.refuse(node.source(), tr("an average is from 0 to {1}", rules::averageText(highest * 10)));
        return std::nullopt;
    }
    if (std::abs(hundredths - std::round(hundredths)) > 1e-6) {
        context.refuse(node.source(), tr("an average has at most two decimal places"));
        return std::nullopt;
    }
    return static_cast<int>(std::round(hundredths));
}

// [modificatore_difesa] fasce: [[average from, points], ...], the averages rising.
void readBands(Context& context, const toml::node& node, rules::DefenceModifier& modifier) {
    const toml::array* bands = node.as_array();
    if (bands == nullptr) {
        wrongType(context, node, trLater("an array of [average from, points]"));
        return;
    }
    modifier.bands.clear();
    for (const toml::node& band : *bands) {
        const toml::array* pair = band.as_array();
        if (pair == nullptr || pair->size() != 2) {
            context.refuse(band.source(), tr("each band is [average from, points], two numbers"));
            continue;
        }
        auto from = hundredthsOf(context, *pair->get(0), rules::markLimitTenths * 10);
        auto points = tenthsOf(context, *pair->get(1), -mostTeamTenths, mostTeamTenths);
        if (!from || !points) continue;
        if (!modifier.bands.empty() && *from <= modifier.bands.back().fromHundredths) {
            context.refuse(band.source(), tr("the band from {1} must start above the one before ({2})",
                                             rules::averageText(*from * 10),
                                             rules::averageText(modifier.bands.back().fromHundredths * 10)));
            continue;
        }
        modifier.bands.push_back(rules::DefenceBand{*from, *points});
    }
}

rules::DefenceModifier& defence(Context& context) {
    return *context.rulebook.defence;
}

// One key of a section with a fixed set of keys.
struct KeyReader {
    std::string_view key;
    void (*read)(Context& context, const toml::node& node);
};

constexpr KeyReader seasonKeys[] = {
    {"squadra", [](Context& c, const toml::node& n) { assign(c.rulebook.teamName, textOf(c, n)); }},
    {"titolo", [](Context& c, const toml::node& n) { assign(c.rulebook.title, textOf(c, n)); }},
    {"giornate_giocatore",
     [](Context& c, const toml::node& n) {
         assign(c.rulebook.playerMatchdays, wholeOf(c, n, firstMatchday, lastMatchday));
     }},
};
constexpr KeyReader noVoteKeys[] = {
    {"con_evento",
     [](Context& c, const toml::node& n) {
         assign(c.rulebook.markWithEvent, tenthsOf(c, n, 0, rules::markLimitTenths));
     }},
    {"espulso",
     [](Context& c, const toml::node& n) {
         assign(c.rulebook.markSentOff, tenthsOf(c, n, 0, rules::markLimitTenths));
     }},
};
constexpr KeyReader replacementKeys[] = {
    {"massimo",
     [](Context& c, const toml::node& n) {
         assign(c.rulebook.maxReplacements, wholeOf(c, n, 0, mostReplacements));
     }},
    {"stesso_ruolo", [](Context& c, const toml::node& n) { assign(c.rulebook.sameRole, flagOf(c, n)); }},
};
constexpr KeyReader homeKeys[] = {
    {"casa",
     [](Context& c, const toml::node& n) {
         assign(c.rulebook.homeTenths, tenthsOf(c, n, -mostTeamTenths, mostTeamTenths));
     }},
};
constexpr KeyReader modifierKeys[] = {
    {"difensori",
     [](Context& c, const toml::node& n) {
         assign(defence(c).defenders, wholeOf(c, n, fewestModifierDefenders, mostModifierDefenders));
     }},
    {"fasce", [](Context& c, const toml::node& n) { readBands(c, n, defence(c)); }},
};

void readKeys(Context& context, const std::string& section, const toml::table& table,
              std::span<const KeyReader> readers) {
    for (auto [key, node] : inFileOrder(table)) {
        context.where = "[" + section + "] " + std::string(key->str());
        const KeyReader* reader = nullptr;
        for (const KeyReader& candidate : readers)
            if (candidate.key == key->str()) reader = &candidate;
        if (reader != nullptr) {
            reader->read(context, *node);
            continue;
        }
        std::string known;
        for (const KeyReader& candidate : readers)
            known += (known.empty() ? "" : ", ") + std::string(candidate.key);
        context.refuse(key->source(), tr("unknown key; [{1}] has {2}", section, known));
    }
}

// The value of heading: the default of the same heading replaced, or a new one after the defaults.
void setEventValue(Rulebook& rulebook, std::string_view heading, int tenths) {
    for (rules::EventValue& value : rulebook.events) {
        if (!textcase::equalIgnoringCase(value.heading, heading)) continue;
        value.tenths = tenths;
        return;
    }
    rulebook.events.push_back(rules::EventValue{std::string(heading), tenths});
}

// [bonus]: any heading, each at most once whatever its case.
void readBonus(Context& context, const toml::table& table) {
    std::vector<std::string_view> given;
    for (auto [key, node] : inFileOrder(table)) {
        context.where = "[bonus] " + std::string(key->str());
        auto tenths =
            tenthsOf(context, *node, -rules::bonusPenaltyLimitTenths, rules::bonusPenaltyLimitTenths);
        bool twice = false;
        for (std::string_view earlier : given)
            twice = twice || textcase::equalIgnoringCase(earlier, key->str());
        given.push_back(key->str());
        if (twice)
            context.refuse(key->source(), tr("given twice (headings are matched without regard to case)"));
        if (!tenths || twice) continue;
        setEventValue(context.rulebook, key->str(), *tenths);
    }
}

// [nomi]: "published name" = "squad name".
void readNames(Context& context, const toml::table& table) {
    for (auto [key, node] : inFileOrder(table)) {
        context.where = "[nomi] \"" + std::string(key->str()) + "\"";
        auto squadName = textOf(context, *node);
        if (!squadName) continue;
        if (trimmed(key->str()).empty() || trimmed(*squadName).empty()) {
            context.refuse(key->source(), tr("a published name and a squad name, neither of them empty"));
            continue;
        }
        context.rulebook.aliases.push_back(rules::NameAlias{std::string(key->str()), *squadName});
    }
}

constexpr std::string_view sectionList =
    "[stagione], [bonus], [senza_voto], [sostituzioni], [fattore_campo], [modificatore_difesa], [nomi]";

void readSection(Context& context, std::string_view section, const toml::table& table) {
    const std::string name(section);
    if (section == "stagione")
        readKeys(context, name, table, seasonKeys);
    else if (section == "bonus")
        readBonus(context, table);
    else if (section == "senza_voto")
        readKeys(context, name, table, noVoteKeys);
    else if (section == "sostituzioni")
        readKeys(context, name, table, replacementKeys);
    else if (section == "fattore_campo")
        readKeys(context, name, table, homeKeys);
    else if (section == "nomi")
        readNames(context, table);
    else if (section == "modificatore_difesa") {
        context.rulebook.defence = rules::DefenceModifier{};
        readKeys(context, name, table, modifierKeys);
    } else {
        context.where = "[" + name + "]";
        context.refuse(table.source(), tr("unknown section; the sections are {1}", sectionList));
    }
}

}  // namespace

bool parseRulebook(std::string_view text, const std::string& name, rules::Rulebook& rulebook,
                   Problems& problems) {
    toml::table document;
    try {
        document = toml::parse(text, name);
    } catch (const toml::parse_error& error) {
        problems.addAt(name, static_cast<long>(error.source().begin.line), std::string(error.description()));
        return false;
    }
    const std::size_t earlier = problems.lines().size();
    Context context{name, problems, rulebook, ""};
    for (auto [key, node] : inFileOrder(document)) {
        if (const toml::table* section = node->as_table()) {
            readSection(context, key->str(), *section);
            continue;
        }
        problems.addAt(name, static_cast<long>(key->source().begin.line),
                       tr("{1}: a key outside every section; the sections are {2}", key->str(), sectionList));
    }
    return problems.lines().size() == earlier;
}

bool loadRulebook(const std::string& rulesOption, const std::string& leagueFile, rules::Rulebook& rulebook,
                  Problems& problems) {
    std::string path;
    if (!rulesOption.empty()) {
        path = disk::resolveFileName(rulesOption);
    } else {
        std::filesystem::path folder = std::filesystem::path(leagueFile).parent_path();
        path = disk::resolveFileName((folder / rulebookFileName).string());
        if (!fileExists(path)) return true;
    }
    std::string text;
    std::string error;
    if (!disk::readWholeFile(path, text, error)) {
        problems.add(path, error);
        return false;
    }
    return parseRulebook(text, path, rulebook, problems);
}
