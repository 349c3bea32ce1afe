// League file images, the test folder and the runs of the program on the scripted console.
#include "main_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "vividav/vividav.h"
#include "win10/win10.h"

namespace mainTest {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t headerSize = 32;
constexpr std::size_t matchdaySize = 429;
constexpr std::size_t playerSize = 203;
constexpr std::size_t playersStart = headerSize + 40 * matchdaySize;

std::size_t matchdayOffset(int number) {
    return headerSize + (number - 1) * matchdaySize;
}
std::size_t playerOffset(int player) {
    return playersStart + (player - 1) * playerSize;
}

}  // namespace

LeagueFileImage::LeagueFileImage() : bytes_(playersStart, '\0') {
    bytes_[0] = 0x04;  // version 260, little-endian
    bytes_[1] = 0x01;
    put(2, "Tavu software QUADRIVELLO 1.1b");
}

void LeagueFileImage::put(std::size_t offset, std::string_view text) {
    bytes_.replace(offset, text.size(), text);
}

LeagueFileImage& LeagueFileImage::matchday(int number, std::string_view opponent, char venue,
                                           std::string_view pointsFor, std::string_view pointsAgainst,
                                           char goalsFor, char goalsAgainst, std::string_view date) {
    const std::size_t at = matchdayOffset(number);
    put(at + 0, opponent);
    bytes_[at + 19] = venue;
    put(at + 22, pointsFor);
    put(at + 25, pointsAgainst);
    bytes_[at + 28] = goalsFor;
    bytes_[at + 29] = goalsAgainst;
    put(at + 415, date);
    return *this;
}

int LeagueFileImage::player(std::string_view name, char quotaFlag, std::string_view number, char role) {
    bytes_.append(playerSize, '\0');
    const int index = static_cast<int>((bytes_.size() - playersStart) / playerSize);
    const std::size_t at = playerOffset(index);
    put(at + 0, std::string(name) + std::string(19 - name.size(), ' '));
    bytes_[at + 19] = quotaFlag;
    put(at + 20, number);
    bytes_[at + 22] = role;
    return index;
}

LeagueFileImage& LeagueFileImage::mark(int player, int matchday, std::uint8_t markByte, std::uint8_t bonus,
                                       std::uint8_t penalty) {
    const std::size_t at = playerOffset(player) + 23 + 3 * static_cast<std::size_t>(matchday - 1);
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

void LeagueFileImage::write(const fs::path& path) const {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
}

LeagueFileImage squadOf(int count) {
    LeagueFileImage image;
    image.players(count);
    return image;
}

void writeLastFileMemory(std::string_view leagueFile, int averageMode) {
    std::ofstream out("Files.dat", std::ios::binary);
    out << leagueFile << "\r\n 0\r\n" << (averageMode < 0 ? "-1 " : " 0 ") << "\r\n";
}

std::string readWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void MainScreenTest::SetUp() {
    freshConsole();
}

void MainScreenTest::freshConsole() {
    console.reset();  // first, so that the new console is the one installed
    console = std::make_unique<platform::ScriptConsole>();
    highlightOn = false;  // a run that ran out of script may have left a bar painted
}

void MainScreenTest::TearDown() {
    console.reset();
}

void MainScreenTest::runUntilScriptEnds() {
    const std::string why = platform::runScript([] {
        startUp();
        runMainLoop();
    });
    EXPECT_EQ(why.rfind("the script ran out", 0), 0u) << (why.empty() ? "the program ended" : why);
}

void MainScreenTest::runUntilProgramEnds() {
    EXPECT_SCRIPT_RUNS({
        startUp();
        runMainLoop();
    });
}

void MainScreenTest::installLeague(const LeagueFileImage& image, int averageMode) {
    image.write("STAGIONE.QDL");
    writeLastFileMemory("STAGIONE.QDL", averageMode);
}

}  // namespace mainTest
