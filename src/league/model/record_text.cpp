// The rule of record texts, and the texts shown and trimmed by it.
#include "league/model/record_text.h"

#include "text/cp437.h"
#include "text/text_case.h"

std::string_view recordText(std::string_view field) {
    field = field.substr(0, field.find('\0'));
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    return field;
}

bool sameRecordName(std::string_view a, std::string_view b) {
    return textcase::equalIgnoringCase(recordText(a), recordText(b));
}

std::string recordNameKey(std::string_view field) {
    return textcase::inCapitals(recordText(field));
}

std::string textBeforeNul(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

std::string shownText(std::string_view field) {
    return cp437::toUtf8Text(recordText(field));
}

std::string shownPadded(std::string_view field, std::size_t width) {
    std::string text(recordText(field));
    if (text.size() < width) text.append(width - text.size(), ' ');
    return cp437::toUtf8Text(text);
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}
