// Reading a season page as text: the part of it that an element holds, and how often a piece of
// markup occurs there. Works on the page as written and on the DOM a browser gives back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pageText {

// From the first `from` to the first `to` after it (both included); empty when `from` is missing.
inline std::string_view between(std::string_view page, std::string_view from, std::string_view to) {
    const std::size_t start = page.find(from);
    if (start == std::string_view::npos) return {};
    const std::size_t end = page.find(to, start + from.size());
    return page.substr(start,
                       end == std::string_view::npos ? std::string_view::npos : end + to.size() - start);
}

inline int count(std::string_view text, std::string_view piece) {
    int found = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos;
         at = text.find(piece, at + piece.size()))
        ++found;
    return found;
}

// The element with this id, up to its closing tag.
inline std::string_view element(std::string_view page, std::string_view id, std::string_view closingTag) {
    return between(page, "id=\"" + std::string(id) + "\"", closingTag);
}

}  // namespace pageText
