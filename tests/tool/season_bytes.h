// Version-260 league files for the season command's tests, built byte by byte from the record
// layouts (a 32-byte header, 40 matchday records of 429 bytes, player records of 203 bytes), with
// the offsets of the fields the tests read and write.
#pragma once

#include <cstddef>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace season {

inline constexpr std::size_t headerSize = 32;
inline constexpr std::size_t matchdaySize = 429;
inline constexpr std::size_t playerSize = 203;
inline constexpr std::size_t playersStart = headerSize + 40 * matchdaySize;  // 17192

inline constexpr std::size_t matchdayAt(int day) {
    return headerSize + static_cast<std::size_t>(day - 1) * matchdaySize;
}
inline constexpr std::size_t playerAt(int player) {
    return playersStart + static_cast<std::size_t>(player - 1) * playerSize;
}
// Offsets inside a matchday record.
inline constexpr std::size_t opponent = 0, venue = 19, pointsFor = 22, pointsAgainst = 25, goalsFor = 28,
                             goalsAgainst = 29, formation = 410, matchDate = 415;
inline constexpr std::size_t slot(int k) {
    return 30 + 20 * static_cast<std::size_t>(k);
}
// Offsets inside a player record; the mark entry of matchday k is 3 bytes at markAt(k).
inline constexpr std::size_t name = 0, quotaFlag = 19, number = 20, role = 22;
inline constexpr std::size_t markAt(int day) {
    return 23 + 3 * static_cast<std::size_t>(day - 1);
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
    std::string file(playersStart + players.size() * playerSize, '\0');
    file[0] = 4;
    file[1] = 1;
    put(file, 2, "Tavu software QUADRIVELLO 1.1b", 30);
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
