// A version-260 league file written field by field from its layout: a 32-byte header, 40 matchday
// records of 429 bytes and player records of 203 bytes, each field put at its offset. The layout's
// offsets are named here once, for the tests that build a league and for those that tell where two
// files differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace leagueLayout {

constexpr std::size_t headerSize = 32;
constexpr std::size_t matchdaySize = 429;
constexpr std::size_t playerSize = 203;
constexpr int matchdays = 40;
constexpr std::size_t playersStart = headerSize + matchdays * matchdaySize;

// Offsets inside a matchday record.
namespace matchdayField {
constexpr std::size_t opponent = 0;  // 19 characters
constexpr std::size_t venue = 19;
constexpr std::size_t reserved = 20;  // 2 bytes
constexpr std::size_t pointsFor = 22;
constexpr std::size_t pointsAgainst = 25;
constexpr std::size_t goalsFor = 28;
constexpr std::size_t goalsAgainst = 29;
constexpr std::size_t formation = 410;
constexpr std::size_t matchDate = 415;
constexpr std::size_t reservedEnd = 425;  // 4 bytes
// Lineup slot k (1..18), 20 characters.
constexpr std::size_t slot(int k) {
    return 30 + 20 * static_cast<std::size_t>(k);
}
}  // namespace matchdayField

// Offsets inside a player record.
namespace playerField {
constexpr std::size_t name = 0;  // 19 characters
constexpr std::size_t quotaFlag = 19;
constexpr std::size_t number = 20;  // 2 characters
constexpr std::size_t role = 22;
constexpr std::size_t marks = 23;  // 40 entries of mark, bonus, penalty
}  // namespace playerField

constexpr std::size_t matchdayAt(int m) {
    return headerSize + static_cast<std::size_t>(m - 1) * matchdaySize;
}
constexpr std::size_t playerAt(int i) {
    return playersStart + static_cast<std::size_t>(i - 1) * playerSize;
}
// The three bytes of player i's mark entry of matchday k.
constexpr std::size_t markEntryAt(int i, int k) {
    return playerAt(i) + playerField::marks + 3 * static_cast<std::size_t>(k - 1);
}

}  // namespace leagueLayout

class LeagueFileImage {
  public:
    // The header and 40 matchday records of NUL bytes, no player.
    LeagueFileImage();
    // Texts are code page 437 bytes and fill their field from its start; the rest stays as it was.
    LeagueFileImage& matchday(int number, std::string_view opponent, char venue, std::string_view pointsFor,
                              std::string_view pointsAgainst, char goalsFor, char goalsAgainst,
                              std::string_view date);
    // A player record of NULs with his name blank-padded to 19 characters; returns his index.
    int player(std::string_view name, char quotaFlag, std::string_view number, char role);
    LeagueFileImage& mark(int player, int matchday, std::uint8_t markByte, std::uint8_t bonus = 0,
                          std::uint8_t penalty = 0);
    // n players "Giocatore 1".."Giocatore n" numbered 1..n, without marks.
    LeagueFileImage& players(int count);
    // Bytes put at a file offset (leagueLayout gives them).
    LeagueFileImage& put(std::size_t offset, std::string_view bytes);

    const std::string& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }
    void write(const std::filesystem::path& path) const;

  private:
    std::string bytes_;
};
