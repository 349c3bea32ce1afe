// Texts taken from fixed-width record fields: only what stands before the first NUL counts.
#include "league/model/record_text.h"

#include "text/cp437.h"

std::string textBeforeNul(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

namespace {

std::string cutText(std::string_view field) {
    std::string text = textBeforeNul(field);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string shownText(std::string_view field) {
    return cp437::toUtf8Text(cutText(field));
}

std::string shownPadded(std::string_view field, std::size_t width) {
    std::string text = cutText(field);
    if (text.size() < width) text.append(width - text.size(), ' ');
    return cp437::toUtf8Text(text);
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}
