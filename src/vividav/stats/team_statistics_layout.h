// The team statistics window's own texts and where they stand, kept together so that they can be
// checked at a glance.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/cp437.h"
#include "win10/key_legend.h"

namespace vividav::stats {

namespace teamStatisticsText {

constexpr std::string_view title = " Statistiche in numeri ";

// The key legend on row 22 from column 17: key names and the words after them.
constexpr int legendRow = 22;
constexpr int legendColumn = 17;
constexpr std::array<win10::KeyLegendItem, 3> legend = {{
    {"[CR] ", "o "},
    {"[ESC] ", "esci              "},
    {"[F12] ", "stampa"},
}};

// The labels of the seven figures, each at column 15 of its row; the value follows directly.
constexpr int labelColumn = 15;
constexpr int wonRow = 8, lostRow = 9, drawnRow = 10;  // row 11 stays empty
constexpr int pointsAverageRow = 12, englishAverageRow = 13, bestPlayerRow = 14, mostPresentRow = 15;
constexpr std::string_view won = "Numero partite vinte:       ";
constexpr std::string_view lost = "Numero partite perse:       ";
constexpr std::string_view drawn = "Numero partite pareggiate:  ";
constexpr std::string_view pointsAverage = "Media per partita:        ";
constexpr std::string_view englishAverage = "Media inglese:            ";
constexpr std::string_view bestPlayer = "Giocatore migliore:       ";
inline const std::string mostPresent = "Giocatore più presente:   "_cp;

constexpr std::string_view helpTopic = "TEAM_STAT";

}  // namespace teamStatisticsText

}  // namespace vividav::stats
