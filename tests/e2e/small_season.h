// A small season for the end-to-end tests of the dialogs and statistics windows, written field by
// field in the league file's layout (the image and the offsets of tests/support), the last-file
// memory that names it, and two helpers over it: the screen text that stands for an expected text, and the
// first difference between two league files told as the field it falls in.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "harness/pty_session.h"
#include "support/league_image.h"

namespace e2e::season {

using namespace leagueLayout;

inline std::string padded(std::string_view text, std::size_t width) {
    std::string result(text.substr(0, width));
    result.resize(width, ' ');
    return result;
}

inline void put(std::string& bytes, std::size_t offset, std::string_view text) {
    bytes.replace(offset, text.size(), text);
}

inline void putMarkEntry(std::string& league, int player, int matchday, int mark, int bonus, int penalty) {
    const std::size_t at = markEntryAt(player, matchday);
    league[at] = static_cast<char>(mark);
    league[at + 1] = static_cast<char>(bonus);
    league[at + 2] = static_cast<char>(penalty);
}

struct Played {
    std::string_view opponent, venue, pointsFor, pointsAgainst, goalsFor, goalsAgainst, date;
};

struct Entry {
    int matchday, mark, bonus, penalty;  // mark with 128 added when fielded
};

struct Player {
    std::string_view name, quota, number, role;
    std::vector<Entry> entries;
};

// Won at home, lost away, drawn at home, won away; matchdays 5 to 40 not played.
inline const std::array<Played, 4> playedMatchdays{{
    {"JUVENTUS", "C", "725", "650", "2", "0", "05-10-1997"},
    {"MILAN", "T", "640", "700", "0", "1", "12-10-1997"},
    {"INTER", "C", "680", "690", "1", "1", "19-10-1997"},
    {"LAZIO", "T", "790", "655", "3", "0", "26-10-1997"},
}};

// Two goalkeepers, five defenders, four midfielders, three forwards; GALLO is of the capped
// category. Complete averages (mark + bonus - penalty): BIANCHI 65.0 beats ROSSI 55.0, ESPOSITO
// 96.0 leads the defenders and BRUNO 55.0 trails them, FONTANA 58.0 trails the forwards. Goals
// (bonus / 30): GALLO 3, ESPOSITO 1, COSTA 1; ROSSI has conceded 2.
inline const std::array<Player, 14> squad{{
    {"ROSSI", " ", "01", "P", {{1, 188, 0, 0}, {2, 188, 0, 10}, {3, 188, 0, 10}, {4, 188, 0, 0}}},
    {"BIANCHI", " ", "12", "P", {{1, 65, 0, 0}}},
    {"VERDI", " ", "02", "D", {{1, 190, 0, 0}, {2, 190, 0, 0}}},
    {"NERI", " ", "03", "D", {{3, 192, 0, 0}}},
    {"GIALLI", " ", "04", "D", {{1, 186, 0, 0}, {4, 188, 0, 0}}},
    {"BRUNO", " ", "05", "D", {{2, 183, 0, 0}}},
    {"ESPOSITO", " ", "06", "D", {{1, 194, 30, 0}}},
    {"RICCI", " ", "07", "C", {{1, 198, 0, 0}}},
    {"MARINO", " ", "08", "C", {{2, 196, 0, 0}}},
    {"GRECO", " ", "09", "C", {{3, 189, 0, 0}, {4, 191, 0, 0}}},
    {"CONTI", " ", "10", "C", {{4, 188, 0, 0}}},
    {"GALLO", "S", "11", "A", {{1, 198, 60, 0}, {3, 193, 30, 0}}},
    {"COSTA", " ", "13", "A", {{2, 188, 30, 0}}},
    {"FONTANA", " ", "14", "A", {{2, 58, 0, 0}}},
}};

inline std::string nameOf(int player) {
    return padded(squad[static_cast<std::size_t>(player - 1)].name, 19);
}

// Matchday 5, not played yet: its texts still NULs, reserved bytes that must survive any save,
// blank lineup slots but for "fontana" in lower case on the bench (slot 12).
inline void putFifthMatchday(LeagueFileImage& image) {
    const std::size_t at = matchdayAt(5);
    image.put(at + matchdayField::reserved, "\x11\x22");
    for (int slot = 1; slot <= 18; ++slot) image.put(at + matchdayField::slot(slot), std::string(20, ' '));
    image.put(at + matchdayField::slot(12), padded("fontana", 20));
    image.put(at + matchdayField::reservedEnd, "\x01\x02\x03\x04");
}

inline std::string leagueBytes() {
    LeagueFileImage image;
    int number = 0;
    for (const Played& played : playedMatchdays) {
        image.matchday(++number, padded(played.opponent, 19), played.venue[0], played.pointsFor,
                       played.pointsAgainst, played.goalsFor[0], played.goalsAgainst[0], played.date);
    }
    putFifthMatchday(image);
    for (const Player& player : squad) {
        const int index = image.player(player.name, player.quota[0], player.number, player.role[0]);
        for (const Entry& entry : player.entries) {
            image.mark(index, entry.matchday, static_cast<std::uint8_t>(entry.mark),
                       static_cast<std::uint8_t>(entry.bonus), static_cast<std::uint8_t>(entry.penalty));
        }
    }
    return image.bytes();
}

inline constexpr std::string_view leagueName = "LEGA.QDL";

// The league and a last-file memory naming it with presence weight 0 and complete averages.
inline void writeSeason(const std::filesystem::path& folder, const std::string& league) {
    std::ofstream(folder / std::string(leagueName), std::ios::binary) << league;
    std::ofstream(folder / "Files.dat", std::ios::binary) << leagueName << "\r\n 0\r\n-1 \r\n";
}

// The number of screen cells a UTF-8 text covers.
inline int cellsOf(std::string_view text) {
    int cells = 0;
    for (const char c : text) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return cells;
}

// The screen's text at row, column over as many cells as wanted covers.
inline std::string textAt(const PtySession& session, int row, int column, std::string_view wanted) {
    return session.text(row, column, cellsOf(wanted));
}

// The first offset at which two files differ, told as the field it falls in.
inline std::string firstDifference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return "none";
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    std::string where = "offset " + std::to_string(at);
    if (at >= headerSize && at < playersStart) {
        where += " (matchday " + std::to_string((at - headerSize) / matchdaySize + 1) + ", byte " +
                 std::to_string((at - headerSize) % matchdaySize) + ")";
    } else if (at >= playersStart) {
        where += " (player " + std::to_string((at - playersStart) / playerSize + 1) + ", byte " +
                 std::to_string((at - playersStart) % playerSize) + ")";
    }
    auto byteAt = [at](const std::string& bytes) {
        return at < bytes.size() ? std::to_string(static_cast<unsigned char>(bytes[at])) : "end";
    };
    return where + ": expected " + byteAt(expected) + ", found " + byteAt(actual) + "; sizes " +
           std::to_string(expected.size()) + " and " + std::to_string(actual.size());
}

}  // namespace e2e::season
