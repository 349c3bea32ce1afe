// The texts of the player and team graphs, their key legends and help topics, kept together so
// that they can be checked at a glance.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/cp437.h"
#include "win10/key_legend.h"

namespace vividav::stats {

namespace graphText {

// A legend is written piece by piece on row 22 from column 20: key names in yellow, words in white.
using Legend = std::array<win10::KeyLegendItem, 3>;

// Shared by both graphs: the axes and the labels of matchdays 1 to 30 (the last digit of each).
inline const std::string verticalAxis = "│"_cp;
// "─┼" from column 9, then "─" up to column 71.
inline const std::string horizontalAxis = "─┼"_cp + std::string(61, "─"_cp[0]);
constexpr std::string_view matchdayLabels = " 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0";

namespace player {
constexpr std::string_view title = "Voti totalizzati per giornata di campionato";
constexpr std::string_view nameLabel = " Giocatore: ";
constexpr Legend legend = {{
    {"[CR] ", "o "},
    {"[ESC] ", "esci        "},
    {"[F12] ", "stampa"},
}};
constexpr std::string_view helpTopic = "PLAYER_STAT";
}  // namespace player

namespace team {
constexpr std::string_view title = "Grafico andamento squadra";
constexpr Legend legend = {{
    {"[CR] ", "o "},
    {"[ESC] ", "esci   "},
    {"[F12] ", "stampa"},
}};
constexpr std::string_view helpTopic = "TEAM_STAT";
}  // namespace team

}  // namespace graphText

}  // namespace vividav::stats
