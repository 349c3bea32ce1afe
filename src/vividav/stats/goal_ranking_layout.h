// The goal-scorer ranking's own texts and where they stand, kept together so that they can be
// checked at a glance.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/cp437.h"
#include "win10/key_legend.h"

namespace vividav::stats {

namespace goalRankingText {

constexpr std::string_view title = " Classifaica GOLEADOR ";  // spelled so
constexpr std::string_view waitMessage = " Attendere prego...";
constexpr int waitMessageLength = 19;  // the blanks that erase it

// The key legend on row 20 from column 17: key names and the words between them.
constexpr int legendRow = 20;
constexpr int legendColumn = 17;
constexpr std::array<win10::KeyLegendItem, 3> legend = {{
    {"[CR]", " o "},
    {"[ESC]", " esci              "},
    {"[F12]", " stampa"},
}};

// The column headings, on the inner frame's top border.
struct Heading {
    std::string text;
    int column;
};
constexpr int headingRow = 5;
inline const std::array<Heading, 4> headings = {{
    {"N°"_cp, 14},
    {"Nome", 19},
    {"Ru", 48},
    {"Goal", 59},
}};

constexpr std::string_view helpTopic = "CLASSIFICA_GOAL";

}  // namespace goalRankingText

}  // namespace vividav::stats
