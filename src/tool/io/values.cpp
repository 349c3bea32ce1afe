// Strict readers of typed values, with messages that state the record's limits.
#include "tool/io/values.h"

#include <cctype>

#include "league/model/formations.h"
#include "text/cp437.h"
#include "text/text_case.h"
#include "text/translate.h"
#include "tool/io/utf8_text.h"

namespace {

// A value as a message quotes it: whole when short, else its start and its length, so that a field of
// a million characters gives a message of one line.
std::string quoted(std::string_view value) {
    constexpr std::size_t shown = 40;
    if (value.size() <= shown + 20) return "'" + std::string(value) + "'";
    std::size_t cut = shown;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return tr("'{1}...' ({2} bytes)", value.substr(0, cut), value.size());
}

// The name of a value in a message (what the caller marked with trLater), in the user's language.
std::string named(std::string_view what) {
    return tr(std::string(what).c_str());
}

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::optional<int> readPoints(std::string_view text, int limit, std::string_view what, std::string& error) {
    std::string_view value = trimmed(text);
    std::string_view whole = value;
    std::string_view tenths;
    if (std::size_t point = value.find_first_of(".,"); point != std::string_view::npos) {
        whole = value.substr(0, point);
        tenths = value.substr(point + 1);
        if (whole.empty()) whole = "0";
    }
    // A point or comma alone is no number: it must not pass for 0.
    const bool anyDigit = value.find_first_of("0123456789") != std::string_view::npos;
    bool wellFormed =
        anyDigit && allDigits(whole) && whole.size() <= 4 && (tenths.empty() || allDigits(tenths));
    if (!wellFormed) {
        error = tr("{1} {2} is not a number of points (6.5 or 6,5)", named(what), quoted(value));
        return std::nullopt;
    }
    if (tenths.size() > 1) {
        error = tr("{1} {2} has more than one decimal place", named(what), quoted(value));
        return std::nullopt;
    }
    int result = std::stoi(std::string(whole)) * 10 + (tenths.empty() ? 0 : tenths[0] - '0');
    if (result > limit) {
        error =
            tr("{1} {2} is above {3}, the most the file can hold", named(what), value, shownPoints(limit));
        return std::nullopt;
    }
    return result;
}

std::string pointsText(int tenths, bool decimalComma) {
    if (tenths < 0) return "-" + pointsText(-tenths, decimalComma);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += decimalComma ? ',' : '.';
        text += static_cast<char>('0' + tenths % 10);
    }
    return text;
}

std::string shownPoints(int tenths) {
    return pointsText(tenths, usesDecimalComma());
}

std::optional<bool> readFlag(std::string_view text, std::string& error) {
    std::string value = textcase::inCapitals(trimmed(text));
    // Italian as well: sì (si, SÌ) and no.
    if (value == "YES" || value == "1" || value == "*" || value == "SI" || value == "Sì" || value == "SÌ")
        return true;
    if (value == "NO" || value == "0" || value.empty()) return false;
    error = tr("'{1}' is not yes, no, 1, 0 or *", trimmed(text));
    return std::nullopt;
}

std::optional<int> readMatchday(std::string_view text, std::string& error) {
    std::string_view value = trimmed(text);
    if (!allDigits(value) || value.size() > 3) {
        error = tr("matchday {1} is not a number from 1 to 40", quoted(value));
        return std::nullopt;
    }
    int matchday = std::stoi(std::string(value));
    if (!matchdayInRange(matchday, error)) return std::nullopt;
    return matchday;
}

bool matchdayInRange(int matchday, std::string& error) {
    if (matchday >= firstMatchday && matchday <= lastMatchday) return true;
    error = tr("matchday {1} is outside 1 to 40", matchday);
    return false;
}

std::optional<char> readRole(std::string_view text, std::string& error) {
    std::string value = textcase::inCapitals(trimmed(text));
    if (value == "P" || value == "D" || value == "C" || value == "A") return value[0];
    error = tr("role '{1}' is not P, D, C or A", trimmed(text));
    return std::nullopt;
}

std::optional<std::string> readRecordText(std::string_view utf8, int width, std::string_view what,
                                          std::string& error) {
    std::string bytes;
    std::string why;
    if (!cp437FromUtf8(utf8, bytes, why)) {
        error = named(what) + " " + quoted(utf8) + ": " + why;
        return std::nullopt;
    }
    if (cp437::hasControl(bytes) || bytes.find('\0') != std::string::npos) {
        error = tr("{1} {2} holds a control character", named(what), quoted(utf8));
        return std::nullopt;
    }
    if (bytes.size() > static_cast<std::size_t>(width)) {
        error = tr("{1} {2} is longer than {3} characters", named(what), quoted(utf8), width);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> readListNumber(std::string_view text, std::string& error) {
    std::string_view value = trimmed(text);
    if (value.size() > static_cast<std::size_t>(numberWidth)) {
        error = tr("list number {1} is longer than 2 characters", quoted(value));
        return std::nullopt;
    }
    bool plain = !value.empty();
    for (char c : value)
        if (!std::isalnum(static_cast<unsigned char>(c))) plain = false;
    if (!plain) {
        error = tr("list number '{1}' is not one or two letters or digits", value);
        return std::nullopt;
    }
    return value.size() == 1 ? " " + std::string(value) : std::string(value);
}

std::optional<std::string> optionText(const std::optional<std::string>& value, int width,
                                      std::string_view what, Problems& problems) {
    if (!value) return std::nullopt;
    std::string error;
    auto text = readRecordText(*value, width, what, error);
    if (!text) problems.add("", error);
    return text;
}

std::optional<std::string> readFormation(std::string_view utf8, bool force, std::string& error) {
    if (const Formation* known = typedFormation(utf8)) return std::string(known->name);
    if (!force) {
        error =
            tr("formation {1} is not one of the program's seven ({2}), whose ideal lineup (F10) refuses "
               "any other; give --force to store it as typed",
               quoted(trimmed(utf8)), standardFormationList());
        return std::nullopt;
    }
    return readRecordText(trimmed(utf8), formationWidth, "formation", error);
}
