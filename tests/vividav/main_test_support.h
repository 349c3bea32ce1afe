// Support for the main-screen tests: a folder of its own for each test, league files (the image of
// tests/support), and the program run on the scripted console until its script ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/league_image.h"
#include "support/scratch_folder.h"
#include "support/script_console.h"

namespace mainTest {

using ::LeagueFileImage;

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
