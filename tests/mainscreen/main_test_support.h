// Support for the main-screen tests: a folder of its own for each test, league files written byte by
// byte from the record layouts, and the program run on the scripted console until its script ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/scratch_folder.h"
#include "support/script_console.h"

namespace mainTest {

// The byte image of a version-260 league file: the 32-byte header, 40 matchday records of 429 bytes
// and the player records of 203 bytes, each field put at its offset.
class LeagueFileImage {
  public:
    LeagueFileImage();
    // Texts are code page 437 bytes and fill their field from its start; the rest stays 0.
    LeagueFileImage& matchday(int number, std::string_view opponent, char venue, std::string_view pointsFor,
                              std::string_view pointsAgainst, char goalsFor, char goalsAgainst,
                              std::string_view date);
    int player(std::string_view name, char quotaFlag, std::string_view number, char role);  // returns i
    LeagueFileImage& mark(int player, int matchday, std::uint8_t markByte, std::uint8_t bonus = 0,
                          std::uint8_t penalty = 0);
    // n players "Giocatore 1".."Giocatore n" numbered 1..n, without marks.
    LeagueFileImage& players(int count);
    void write(const std::filesystem::path& path) const;
    std::size_t size() const { return bytes_.size(); }

  private:
    void put(std::size_t offset, std::string_view text);
    std::string bytes_;
};

// "Files.dat" naming a league file, with presenceWeight 0 and the given averageMode (-1 or 0).
void writeLastFileMemory(std::string_view leagueFile, int averageMode = -1);
std::string readWholeFile(const std::filesystem::path& path);

// Each test in an empty folder of its own, on a fresh scripted console.
class MainScreenTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The program from its start until the script runs out; a test fails when it ends otherwise.
    void runUntilScriptEnds();
    // The program from its start; a test fails unless it ends by itself (the exit command).
    void runUntilProgramEnds();
    // A new scripted console for a further run within the same test.
    void freshConsole();
    // A league file "STAGIONE.QDL" named by "Files.dat", reopened at start.
    void installLeague(const LeagueFileImage& image, int averageMode = -1);

    ScratchFolder scratch_;
    std::filesystem::path folder = scratch_.path();
    std::unique_ptr<platform::ScriptConsole> console;
};

// A league of n players without marks and no matchday played.
LeagueFileImage squadOf(int count);

}  // namespace mainTest
