// A part of the screen as a picture: its rows of text, and beside them a grid of one letter a cell
// naming each cell's colour from a legend the test gives. A test compares the whole picture, and a
// failure prints both grids row by row.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/script_console.h"

struct ScreenPicture {
    std::vector<std::string> text;     // UTF-8
    std::vector<std::string> colours;  // one letter a cell
    bool operator==(const ScreenPicture&) const = default;
};

// The letter of each attribute; an attribute the legend lacks shows as '?'.
using ColourLegend = std::map<std::uint8_t, char>;

// The rectangle of height rows from row top and width cells from column left.
inline ScreenPicture screenPicture(int top, int left, int width, int height, const ColourLegend& legend) {
    ScreenPicture picture;
    for (int row = top; row < top + height; ++row) {
        picture.text.push_back(platform::screenText(row, left, width));
        std::string letters;
        for (int column = left; column < left + width; ++column) {
            const auto found = legend.find(platform::attributeAt(row, column));
            letters += found == legend.end() ? '?' : found->second;
        }
        picture.colours.push_back(letters);
    }
    return picture;
}

// One row of width cells from (row, column).
inline ScreenPicture screenPicture(int row, int column, int width, const ColourLegend& legend) {
    return screenPicture(row, column, width, 1, legend);
}

inline void PrintTo(const ScreenPicture& picture, std::ostream* out) {
    *out << "\n";
    for (std::size_t i = 0; i < picture.text.size() || i < picture.colours.size(); ++i) {
        *out << "  |" << (i < picture.text.size() ? picture.text[i] : "") << "|  |"
             << (i < picture.colours.size() ? picture.colours[i] : "") << "|\n";
    }
}
