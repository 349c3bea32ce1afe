// Builds the demo season: reads the readable season of demo_season.txt (its format is described at
// its top), fills the league records the way the program's dialogs would, and writes the league file
// DEMO.QDL and the last-file memory Files.dat naming it into the given folder.
//   make_demo <season text> <folder>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "league/format/last_file_text.h"
#include "league/format/league_file.h"
#include "league/model/league.h"
#include "text/cp437.h"

namespace {

constexpr const char* demoLeagueName = "DEMO.QDL";
constexpr std::int16_t demoPresenceWeight = 30;  // the ideal lineup weighs presences 30, marks 70

struct SeasonError {
    std::string what;
};

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// A text field: the code page 437 text, blank-padded; too long a text is an error of the season.
template <std::size_t N>
void setField(char (&field)[N], const std::string& utf8) {
    std::string text = cp437::fromUtf8(utf8);
    if (text.size() > N)
        throw SeasonError{"\"" + utf8 + "\" is longer than " + std::to_string(N) + " characters"};
    std::memset(field, ' ', N);
    std::memcpy(field, text.data(), text.size());
}

double number(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw SeasonError{"not a number: \"" + text + "\""};
    return value;
}

// Points, marks, bonus and penalty in tenths, within 0..limit.
int tenths(const std::string& text, int limit) {
    long value = std::lround(number(text) * 10);
    if (value < 0 || value > limit) throw SeasonError{"out of range: \"" + text + "\""};
    return static_cast<int>(value);
}

int matchdayNumber(const std::string& text) {
    double k = number(text);
    if (k < 1 || k > matchdayCount || k != std::floor(k)) throw SeasonError{"no matchday " + text};
    return static_cast<int>(k);
}

int playerIndex(const std::string& name) {
    std::string text = cp437::fromUtf8(name);
    text.resize(sizeof(PlayerRecord::name), ' ');
    for (int p = 1; p <= squadSize(); ++p)
        if (fieldText(league.squad[p].name) == text) return p;
    throw SeasonError{"no player named \"" + name + "\""};
}

// The goal digit of a points text, as the matchday entry derives it: 66 points one goal, every
// further 6 points one more, at most 6.
char goalsFromTenths(int points) {
    if (points < 660) return '0';
    return static_cast<char>('0' + std::min(6, 1 + (points - 660) / 60));
}

void addPlayer(const std::vector<std::string>& f) {
    if (f.size() != 5) throw SeasonError{"giocatore needs 4 fields"};
    PlayerRecord player{};
    std::string number = f[1].size() < 2 ? " " + f[1] : f[1];
    setField(player.number, number);
    if (f[2].size() != 1 || std::string("PDCA").find(f[2]) == std::string::npos)
        throw SeasonError{"no role " + f[2]};
    player.role = f[2][0];
    player.quotaFlag = f[3] == "S" ? 'S' : ' ';
    setField(player.name, f[4]);
    league.squad.push_back(player);
}

void setPoints(char (&field)[3], char& goals, const std::string& text) {
    int points = tenths(text, 999);
    setField(field, std::to_string(points));
    goals = goalsFromTenths(points);
}

void addMatchday(const std::vector<std::string>& f) {
    if (f.size() != 8) throw SeasonError{"giornata needs 7 fields"};
    MatchdayRecord& record = league.matchdays[matchdayNumber(f[1])];
    setField(record.opponent, f[2]);
    if (f[3] != "C" && f[3] != "T") throw SeasonError{"venue is C or T"};
    record.venue = f[3][0];
    setPoints(record.pointsFor, record.goalsFor, f[4]);
    setPoints(record.pointsAgainst, record.goalsAgainst, f[5]);
    setField(record.matchDate, f[6]);
    setField(record.formation, f[7]);
}

void setLineup(const std::vector<std::string>& f, int firstSlot, std::size_t count) {
    if (f.size() != 3) throw SeasonError{"a lineup needs 2 fields"};
    std::vector<std::string> names = split(f[2], ',');
    if (names.size() != count) throw SeasonError{"a lineup of " + std::to_string(count) + " names expected"};
    MatchdayRecord& record = league.matchdays[matchdayNumber(f[1])];
    for (std::size_t i = 0; i < count; ++i) {
        playerIndex(names[i]);  // only names of the squad
        setField(record.lineup[firstSlot + i], names[i]);
    }
}

void setMarks(const std::vector<std::string>& f) {
    if (f.size() != 7) throw SeasonError{"voto needs 6 fields"};
    MarkEntry& entry = league.squad[playerIndex(f[2])].marks[matchdayNumber(f[1]) - 1];
    if (f[6] != "*" && f[6] != "-") throw SeasonError{"fielded is * or -"};
    entry.markByte = static_cast<std::uint8_t>(tenths(f[3], 127) + (f[6] == "*" ? 128 : 0));
    entry.bonus = static_cast<std::uint8_t>(tenths(f[4], 255));
    entry.penalty = static_cast<std::uint8_t>(tenths(f[5], 255));
}

void readSeasonLine(const std::string& line) {
    if (line.empty() || line[0] == '#') return;
    std::vector<std::string> f = split(line, '|');
    if (f[0] == "giocatore") return addPlayer(f);
    if (f[0] == "giornata") return addMatchday(f);
    if (f[0] == "titolari") return setLineup(f, 1, 11);
    if (f[0] == "panchina") return setLineup(f, 12, 7);
    if (f[0] == "voto") return setMarks(f);
    throw SeasonError{"unknown record \"" + f[0] + "\""};
}

bool readSeason(const char* path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "make_demo: cannot read " << path << "\n";
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            readSeasonLine(line);
        } catch (const SeasonError& error) {
            std::cerr << path << ":" << number << ": " << error.what << "\n";
            return false;
        }
    }
    return true;
}

bool writeBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) return true;
    std::cerr << "make_demo: cannot write " << path << "\n";
    return false;
}

bool writeDemo(const std::string& folder) {
    std::vector<unsigned char> file = encodeLeague(league);
    std::string memory = lastFileMemoryText(demoLeagueName, demoPresenceWeight, -1);
    return writeBytes(folder + "/" + demoLeagueName,
                      std::string_view(reinterpret_cast<const char*>(file.data()), file.size())) &&
           writeBytes(folder + "/" + std::string(lastFileMemoryName), memory);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_demo <season text> <folder>\n";
        return 2;
    }
    resetLeague();
    return readSeason(argv[1]) && writeDemo(argv[2]) ? 0 : 1;
}
