// A season made with vividav-league as the README tells a new user (a squad CSV, one matchday with
// its lineup, marks and score), then opened by `vividav FILE` in a terminal; and vividav's --help and
// --version, which answer without one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "run_plain.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using e2e::readFile;
using e2e::runPlain;

class SeasonCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vividav-season-XXXXXX").string();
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
        ASSERT_EQ(runPlain(arguments, folder_, out), 0) << out;
    }

    fs::path folder_;
    e2e::PtySession session_;
};

TEST_F(SeasonCommandTest, ASeasonMadeByTheCommandOpensInTheProgram) {
    std::ofstream(folder_ / "rosa.csv")
        << "number,name,role,capped\n1,Bertolazzi,P,no\n12,Fumagalli,P,no\n"
           "2,Colombo,D,no\n3,Brambilla,D,no\n4,Oyelaran,D,yes\n5,Sangalli,D,no\n"
           "13,Pozzoli,D,no\n6,Quaglia,C,no\n7,Ravasi,C,no\n8,Terraneo,C,no\n"
           "14,Kowalczyk,C,yes\n9,Nyquist,A,yes\n10,Brivio,A,no\n11,Cattaneo,A,no\n";
    std::ofstream(folder_ / "voti1.csv")
        << "player,mark,bonus,penalty\nBertolazzi,6.5,0,1\nColombo,6,0,0\n"
           "Brambilla,5.5,0,0.5\nOyelaran,6.5,0,0\nQuaglia,7,3,0\nRavasi,6,0,0\n"
           "Terraneo,6.5,0,0\nKowalczyk,6,0,0\nBrivio,7.5,6,0\nCattaneo,5.5,0,0\n"
           "Pozzoli,6,0,0\n";
    league({"new", "MIA.QDL", "--squad", "rosa.csv"});
    league({"matchday", "set", "MIA.QDL", "1", "--opponent", "Sporting Lambrate", "--home", "--against",
            "66.5", "--date", "14-09-2026"});
    league(
        {"lineup", "set", "MIA.QDL", "1", "--formation", "4 4 2", "--starters",
         "Bertolazzi,Colombo,Brambilla,Oyelaran,Sangalli,Quaglia,Ravasi,Terraneo,Kowalczyk,Brivio,Cattaneo",
         "--bench", "Fumagalli,Pozzoli,Nyquist"});
    league({"marks", "import", "MIA.QDL", "voti1.csv", "--matchday", "1"});
    league({"score", "MIA.QDL", "1", "--write"});
    // Files.dat names another league, which the named file takes the place of.
    std::ofstream(folder_ / "Files.dat", std::ios::binary) << "ALTRO.QDL\r\n 50\r\n 0 \r\n";

    ASSERT_TRUE(session_.start({{VIVIDAV_PROGRAM, "MIA.QDL"}, folder_.string(), {{"SHELL", "/bin/sh"}}}))
        << session_.errorText();
    // The matchday list: number, opponent, venue, points for and against, goals, result, date.
    ASSERT_TRUE(session_.waitForText(
        12, 1, "║  1   Sporting Lambrate    C    765    665    2   1   Vittoria     14-09-2026", 10s))
        << session_.screenDump();
    // The squad list: Bertolazzi fielded on matchday 1 ("*"), one presence, and the average of net
    // marks, which the Files.dat asked for: 65.00.
    EXPECT_EQ(session_.text(2, 1, 78),
              "║   1  Bertolazzi           P      *                               1   65.00  ")
        << session_.screenDump();
    EXPECT_NE(session_.screenDump().find("Medie nette"), std::string::npos)
        << "the settings still come from Files.dat";
    session_.kill();
    EXPECT_EQ(readFile(folder_ / "Files.dat").substr(0, 9), "MIA.QDL\r\n") << "the last-file memory names it";
}

// Past the file-size limit (4 KB here, an empty season is 17) a write fails: the command says so and
// exits 1, the league file stays as it was and no temporary is left, whether it creates or replaces.
TEST_F(SeasonCommandTest, AWritePastTheFileSizeLimitExitsOneWithAMessage) {
    std::ofstream(folder_ / "rosa.csv") << "number,name,role,capped\n1,Rossi,P,no\n";
    league({"new", "MIA.QDL", "--squad", "rosa.csv"});
    const std::string season = readFile(folder_ / "MIA.QDL");
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        const char* file;
    };
    const Case cases[] = {
        {"a new season", {"new", "NUOVA.QDL", "--squad", "rosa.csv"}, "NUOVA.QDL"},
        {"a change of the season",
         {"squad", "add", "MIA.QDL", "--number", "2", "--name", "Bianchi", "--role", "D"},
         "MIA.QDL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> words{"/bin/sh", "-c", "ulimit -f 8 && exec \"$0\" \"$@\"", VIVIDAV_LEAGUE};
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());
        std::string out;
        EXPECT_EQ(runPlain(words, folder_, out), 1) << out;
        EXPECT_NE(out.find(std::string(c.file) + ": cannot be written: File too large"), std::string::npos)
            << out;
        std::vector<std::string> entries;
        for (const auto& entry : fs::directory_iterator(folder_)) entries.push_back(entry.path().filename());
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, (std::vector<std::string>{"MIA.QDL", "rosa.csv"}));
        EXPECT_EQ(readFile(folder_ / "MIA.QDL"), season);
    }
}

TEST_F(SeasonCommandTest, HelpAndVersionAnswerWithoutATerminal) {
    std::string out;
    EXPECT_EQ(runPlain({VIVIDAV_PROGRAM, "--version"}, folder_, out), 0);
    EXPECT_EQ(out, "vividav 1.4\n");
    EXPECT_EQ(runPlain({VIVIDAV_PROGRAM, "--help"}, folder_, out), 0);
    EXPECT_NE(out.find("Usage: vividav [OPTIONS] [FILE]"), std::string::npos) << out;
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << "no terminal sequence";
    EXPECT_EQ(runPlain({VIVIDAV_PROGRAM, "A.QDL", "B.QDL"}, folder_, out), 2) << out;
    EXPECT_EQ(runPlain({VIVIDAV_LEAGUE, "--version"}, folder_, out), 0);
    EXPECT_EQ(out, "vividav-league 1.4\n");
    EXPECT_FALSE(fs::exists(folder_ / "Files.dat"));
}

}  // namespace
