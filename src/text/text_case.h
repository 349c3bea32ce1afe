// Upper case as the records and the file names know it: the letters a to z only, whatever the
// locale; the accented letters of code page 437 stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace textcase {

constexpr char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

inline std::string inCapitals(std::string_view text) {
    std::string capitals(text);
    for (char& c : capitals) c = upperAscii(c);
    return capitals;
}

}  // namespace textcase
