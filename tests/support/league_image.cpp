// The version-260 league file image, field by field.
#include "support/league_image.h"

#include <fstream>

#include "support/league_bytes.h"

using namespace leagueLayout;

namespace {

std::string padded(std::string_view text, std::size_t width) {
    std::string result(text.substr(0, width));
    result.resize(width, ' ');
    return result;
}

}  // namespace

LeagueFileImage::LeagueFileImage() : bytes_(playersStart, '\0') {
    const Bytes header = headerBytes(260);
    bytes_.replace(0, header.size(), std::string(header.begin(), header.end()));
}

LeagueFileImage& LeagueFileImage::put(std::size_t offset, std::string_view bytes) {
    bytes_.replace(offset, bytes.size(), bytes);
    return *this;
}

LeagueFileImage& LeagueFileImage::matchday(int number, std::string_view opponent, char venue,
                                           std::string_view pointsFor, std::string_view pointsAgainst,
                                           char goalsFor, char goalsAgainst, std::string_view date) {
    const std::size_t at = matchdayAt(number);
    put(at + matchdayField::opponent, opponent);
    bytes_[at + matchdayField::venue] = venue;
    put(at + matchdayField::pointsFor, pointsFor);
    put(at + matchdayField::pointsAgainst, pointsAgainst);
    bytes_[at + matchdayField::goalsFor] = goalsFor;
    bytes_[at + matchdayField::goalsAgainst] = goalsAgainst;
    put(at + matchdayField::matchDate, date);
    return *this;
}

int LeagueFileImage::player(std::string_view name, char quotaFlag, std::string_view number, char role) {
    bytes_.append(playerSize, '\0');
    const int index = static_cast<int>((bytes_.size() - playersStart) / playerSize);
    const std::size_t at = playerAt(index);
    put(at + playerField::name, padded(name, 19));
    bytes_[at + playerField::quotaFlag] = quotaFlag;
    put(at + playerField::number, number);
    bytes_[at + playerField::role] = role;
    return index;
}

LeagueFileImage& LeagueFileImage::mark(int player, int matchday, std::uint8_t markByte, std::uint8_t bonus,
                                       std::uint8_t penalty) {
    const std::size_t at = markEntryAt(player, matchday);
    bytes_[at] = static_cast<char>(markByte);
    bytes_[at + 1] = static_cast<char>(bonus);
    bytes_[at + 2] = static_cast<char>(penalty);
    return *this;
}

LeagueFileImage& LeagueFileImage::players(int count) {
    for (int i = 1; i <= count; ++i) {
        const std::string number = (i < 10 ? " " : "") + std::to_string(i % 100);
        player("Giocatore " + std::to_string(i), 'N', number, 'C');
    }
    return *this;
}

void LeagueFileImage::write(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
}
