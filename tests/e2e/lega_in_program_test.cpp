// A whole league made and played with `vividav-league lega`, then one team's file opened by
// `vividav FILE` in a terminal: its matchday list shows its calendar (the rest, the matchdays ahead)
// and its results.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness/pty_session.h"
#include "run_plain.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class LegaInProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vividav-lega-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        session_.kill();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    void league(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), VIVIDAV_LEAGUE);
        std::string out;
        ASSERT_EQ(e2e::runPlain(arguments, folder_, out), 0) << out;
    }

    fs::path folder_;
    e2e::PtySession session_;
};

// Three teams of eleven: Alfa rests on matchday 1, plays at Gamma on matchday 2 and Beta at home on
// matchday 3. Matchdays 1 and 2 are played, every mark 7 for Alfa and 6 for the others.
TEST_F(LegaInProgramTest, ATeamsFileShowsItsCalendarAndResults) {
    const char* roles = "PDDDDCCCCAA";
    std::string rose = "team,number,name,role,capped\n";
    std::string lineups = "team,formation,starters,bench\n";
    std::string marks = "player,mark\n";
    for (const std::string team : {"Alfa", "Beta", "Gamma"}) {
        lineups += team + ",4 4 2,";
        for (int k = 0; k < 11; ++k) {
            std::string name = team + std::to_string(k + 1);
            rose += team + "," + std::to_string(k + 1) + "," + name + "," + roles[k] + ",no\n";
            lineups += (k ? "|" : "") + name;
            marks += name + "," + (team == "Alfa" ? "7" : "6") + "\n";
        }
        lineups += ",\n";
    }
    std::ofstream(folder_ / "rose.csv") << rose;
    std::ofstream(folder_ / "formazioni.csv") << lineups;
    std::ofstream(folder_ / "voti.csv") << marks;
    league({"lega", "new", "L", "--squads", "rose.csv", "--matchdays", "6"});
    for (const char* day : {"1", "2"})
        league({"lega", "matchday", "L", day, "--marks", "voti.csv", "--lineups", "formazioni.csv"});

    ASSERT_TRUE(
        session_.start({{VIVIDAV_PROGRAM, "ALFA.QDL"}, (folder_ / "L").string(), {{"SHELL", "/bin/sh"}}}))
        << session_.errorText();
    // Matchday 2 at Gamma: 77.0 to 66.0 points, 2 goals to 1, won.
    ASSERT_TRUE(
        session_.waitForText(13, 1, "║  2   Gamma                F    770    660    2   1   Vittoria", 10s))
        << session_.screenDump();
    EXPECT_EQ(session_.text(12, 1, 30), "║  1   Riposo                 ") << session_.screenDump();
    EXPECT_EQ(session_.text(14, 1, 60), "║  3   Beta                 C" + std::string(31, ' '))
        << "the matchday ahead: its opponent and venue only\n"
        << session_.screenDump();
    EXPECT_EQ(session_.text(15, 1, 30), "║  4   Riposo                 ") << "the second round";
}

}  // namespace
