// A text made of one piece written several times: a run of frame glyphs, blanks or screen texts.
#pragma once

#include <string>
#include <string_view>

inline std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}
