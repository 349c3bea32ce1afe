// The test folder, the league it reopens, and the runs of the program on the scripted console.
#include "main_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "vividav/vividav.h"
#include "win10/win10.h"

using namespace vividav;

namespace mainTest {

namespace fs = std::filesystem;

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
    win10::highlightOn = false;  // a run that ran out of script may have left a bar painted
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
