// Version-260 league files for the season command's tests, built byte by byte from the record
// layouts that tests/support names once, with the offsets of the fields the tests read and write.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "support/league_image.h"

namespace season {

using leagueLayout::matchdayAt;
using leagueLayout::playerAt;
using leagueLayout::playerSize;
using leagueLayout::playersStart;
// Offsets inside a matchday record.
using leagueLayout::matchdayField::formation, leagueLayout::matchdayField::goalsAgainst,
    leagueLayout::matchdayField::goalsFor, leagueLayout::matchdayField::matchDate,
    leagueLayout::matchdayField::opponent, leagueLayout::matchdayField::pointsAgainst,
    leagueLayout::matchdayField::pointsFor, leagueLayout::matchdayField::slot,
    leagueLayout::matchdayField::venue;
// Offsets inside a player record; the mark entry of matchday k is 3 bytes at markAt(k).
using leagueLayout::playerField::name, leagueLayout::playerField::number,
    leagueLayout::playerField::quotaFlag, leagueLayout::playerField::role;
inline constexpr std::size_t markAt(int day) {
    return leagueLayout::playerField::marks + 3 * static_cast<std::size_t>(day - 1);
}

struct Player {
    std::string_view name;
    std::string_view number;  // as stored, 2 characters (" 7")
    char role;
    bool capped = false;
};

inline void put(std::string& file, std::size_t offset, std::string_view text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) file[offset + i] = i < text.size() ? text[i] : ' ';
}

// A file of the given players: every matchday byte 0, the header of version 260, each player's texts
// blank-padded and his marks 0.
inline std::string leagueFile(std::initializer_list<Player> players) {
    std::string file = LeagueFileImage().bytes();
    file.resize(playersStart + players.size() * playerSize, '\0');
    int p = 1;
    for (const Player& player : players) {
        std::size_t at = playerAt(p++);
        put(file, at + name, player.name, 19);
        file[at + quotaFlag] = player.capped ? 'S' : ' ';
        put(file, at + number, player.number, 2);
        file[at + role] = player.role;
    }
    return file;
}

inline void setMark(std::string& file, int player, int day, int markByte, int bonus, int penalty) {
    std::size_t at = playerAt(player) + markAt(day);
    file[at] = static_cast<char>(markByte);
    file[at + 1] = static_cast<char>(bonus);
    file[at + 2] = static_cast<char>(penalty);
}

inline void setSlot(std::string& file, int day, int k, std::string_view text) {
    put(file, matchdayAt(day) + slot(k), text, 20);
}

// A version-260 file of random bytes after its version: NULs in texts, reserved bytes, mark bytes
// above 127, anything a file can hold.
inline std::string randomLeagueFile(unsigned seed, std::size_t players) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string file(playersStart + players * playerSize, '\0');
    for (char& c : file) c = static_cast<char>(byte(random));
    file[0] = 4;
    file[1] = 1;
    return file;
}

}  // namespace season
