// The messages' language: the locale of messages taken from the environment, the catalogue bound,
// the lookups, the placeholders and the decimal separator.
#include "text/translate.h"

#include <libintl.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace language {

namespace {

// The first of LC_ALL, LC_MESSAGES, LANG that is set: the locale the user asked for.
const char* askedLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return nullptr;
}

bool isPlainC(const char* locale) {
    return locale == nullptr || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

}  // namespace

void setUp(const char* localeFolder) {
    const char* chosen = std::setlocale(LC_MESSAGES, "");
    if (chosen == nullptr) {
        // The locale asked for is not generated on this machine: its language can still be had from
        // the catalogue, through LANGUAGE, under the C locale with UTF-8.
        const char* asked = askedLocale();
        if (asked != nullptr && !isPlainC(asked)) setenv("LANGUAGE", asked, 0);
        chosen = std::setlocale(LC_MESSAGES, "C.UTF-8");
    } else if (isPlainC(chosen) && askedLocale() == nullptr) {
        // No locale asked for, only a language: gettext ignores LANGUAGE under the C locale, C.UTF-8
        // lets it choose. A C locale asked for (LC_ALL=C) keeps the messages as written.
        const char* wanted = std::getenv("LANGUAGE");
        if (wanted != nullptr && *wanted != '\0') std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    bindtextdomain(domain, localeFolder);
    bind_textdomain_codeset(domain, "UTF-8");
}

const char* translated(const char* msgid) {
    return dgettext(domain, msgid);
}

const char* translatedPlural(const char* singular, const char* plural, unsigned long count) {
    return dngettext(domain, singular, plural, count);
}

const char* translatedIn(const char* context, const char* msgid) {
    // gettext keeps a message with a context under "context\004msgid".
    std::string key = std::string(context) + '\004' + msgid;
    const char* found = dgettext(domain, key.c_str());
    return found == key.c_str() || std::strcmp(found, key.c_str()) == 0 ? msgid : found;
}

std::string fillIn(std::string_view message, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> values(arguments);
    std::string out;
    out.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        const bool placeholder = message[i] == '{' && i + 2 < message.size() && message[i + 1] >= '1' &&
                                 message[i + 1] <= '9' && message[i + 2] == '}';
        const std::size_t index = placeholder ? static_cast<std::size_t>(message[i + 1] - '1') : 0;
        if (placeholder && index < values.size()) {
            out += values[index];
            i += 2;
        } else {
            out += message[i];
        }
    }
    return out;
}

}  // namespace language

bool usesDecimalComma() {
    return trc("decimal separator", ".") == ",";
}

std::string shownDecimal(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string shown = text;
    const std::string separator = trc("decimal separator", ".");
    if (const std::size_t dot = shown.find('.'); dot != std::string::npos) shown.replace(dot, 1, separator);
    return shown;
}

std::string shownTenths(long tenths) {
    return shownDecimal(static_cast<double>(tenths) / 10.0, 1);
}
