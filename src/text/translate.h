// The season command's messages in the user's language, through gettext: Italian under an Italian
// locale (LANG=it_IT.UTF-8, or LANGUAGE=it), English, as written in the sources, otherwise. Numbers
// shown to a person follow the messages' language (a decimal comma in Italian); numbers written into
// files (CSV, JSON) never go through here. The full-screen program never sets a language up, so every
// text here stays as the source writes it there.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace language {

// The catalogue's name: LOCALEDIR/LANG/LC_MESSAGES/vividav-league.mo.
inline constexpr const char* domain = "vividav-league";

// Takes the messages' language from the environment and binds the catalogue of localeFolder; numbers
// keep the C formatting. Called once, at start-up, by the season command.
void setUp(const char* localeFolder);

// The argument of a message's placeholder as text.
inline std::string argumentText(std::string_view text) {
    return std::string(text);
}
inline std::string argumentText(const char* text) {
    return text;
}
template <std::integral Number>
std::string argumentText(Number number) {
    return std::to_string(number);
}

// message with {1}, {2}, ... replaced by the arguments (any other brace stays as it is).
std::string fillIn(std::string_view message, std::initializer_list<std::string> arguments);

const char* translated(const char* msgid);
const char* translatedPlural(const char* singular, const char* plural, unsigned long count);
const char* translatedIn(const char* context, const char* msgid);

}  // namespace language

// A message in the user's language; placeholders {1}, {2}, ... take the arguments in order, so that a
// translation may put them where its sentence wants them.
template <typename... Arguments>
std::string tr(const char* msgid, const Arguments&... arguments) {
    return language::fillIn(language::translated(msgid), {language::argumentText(arguments)...});
}

// A message whose words follow a count (1 player, 2 players); count is also the placeholder {1}
// unless other arguments are given.
template <typename... Arguments>
std::string trn(const char* singular, const char* plural, long count, const Arguments&... arguments) {
    const char* message = language::translatedPlural(singular, plural, static_cast<unsigned long>(count));
    if constexpr (sizeof...(Arguments) == 0)
        return language::fillIn(message, {std::to_string(count)});
    else
        return language::fillIn(message, {language::argumentText(arguments)...});
}

// A message whose English alone cannot tell the translator what it means (a column's heading, a
// single letter): context says it, and is not shown.
inline std::string trc(const char* context, const char* msgid) {
    return language::translatedIn(context, msgid);
}

// A message kept in a table, marked for the catalogue where it is written and translated with tr()
// where it is shown.
constexpr const char* trLater(const char* msgid) {
    return msgid;
}

// Whether numbers shown to a person take a decimal comma (Italian) instead of the point.
bool usesDecimalComma();
// A number as a person reads it, with the given decimals: "76.5" in English, "76,5" in Italian.
std::string shownDecimal(double value, int decimals);
// Tenths of a point (765) as points with one decimal (76.5).
std::string shownTenths(long tenths);
