// import of a folder of export's CSV tables: a season the command made comes back byte for byte, with
// either separator and with names that repeat; a folder that lacks a table or holds a wrong row is
// refused with its place, and nothing is written.
#include <gmock/gmock.h>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

// A season as the README's steps make it: a squad, a matchday at home with its lineup, marks and the
// stored score, and the opponent of the next one.
void madeByTheCommand() {
    writeFile(
        "rosa.csv",
        "number,name,role,capped\n1,Bertolazzi,P,no\n12,Fumagalli,P,no\n2,Colombo,D,no\n3,Brambilla,D,no\n"
        "4,Oyelaran,D,yes\n5,Sangalli,D,no\n6,Quaglia,C,no\n7,Ravasi,C,no\n8,Terraneo,C,no\n"
        "14,Kowalczyk,C,yes\n10,Brivio,A,no\n11,Cattaneo,A,no\n16,Nicolò,A,no\n");
    ASSERT_EQ(runTool({"new", "MIA.QDL", "--squad", "rosa.csv"}).exitCode, 0);
    ASSERT_EQ(runTool({"matchday", "set", "MIA.QDL", "1", "--opponent", "Sporting Lambrate", "--home",
                       "--against", "66.5", "--date", "14-09-2026"})
                  .exitCode,
              0);
    const std::string starters =
        "Bertolazzi,Colombo,Brambilla,Oyelaran,Sangalli,Quaglia,Ravasi,Terraneo,Kowalczyk,Brivio,Cattaneo";
    ASSERT_EQ(runTool({"lineup", "set", "MIA.QDL", "1", "--formation", "442", "--starters", starters,
                       "--bench", "Fumagalli,Nicolò"})
                  .exitCode,
              0);
    writeFile("voti.csv",
              "player,mark,bonus,penalty\nBertolazzi,6.5,0,1\nColombo,6,0,0\nBrivio,7.5,6,0\n"
              "Nicolò,6,0,0\nQuaglia,7,3,0\n");
    ASSERT_EQ(runTool({"marks", "import", "MIA.QDL", "voti.csv", "--matchday", "1"}).exitCode, 0);
    ASSERT_EQ(runTool({"score", "MIA.QDL", "1", "--any-role", "--write"}).exitCode, 0);
    ASSERT_EQ(runTool({"matchday", "set", "MIA.QDL", "2", "--opponent", "Beta", "--away"}).exitCode, 0);
}

TEST_F(ToolTest, ASeasonComesBackFromItsCsvTablesByteForByte) {
    ASSERT_NO_FATAL_FAILURE(madeByTheCommand());
    for (const char* separator : {",", ";"}) {
        SCOPED_TRACE(separator);
        std::filesystem::remove_all("tables");
        std::filesystem::remove("BACK.QDL");
        ASSERT_EQ(runTool({"export", "MIA.QDL", "--out", "tables", "--sep", separator}).exitCode, 0);
        RunResult run = runTool({"import", "tables", "BACK.QDL", "--sep", separator});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(readFile("BACK.QDL"), readFile("MIA.QDL"));
    }
}

TEST_F(ToolTest, ASquadOfRepeatedNamesComesBackWithItsMarks) {
    std::string file = smallSeason();
    file.resize(season::playersStart + 14 * season::playerSize, '\0');
    file.replace(season::playerAt(14), season::playerSize,
                 season::leagueFile({{"Rossi", "14", 'C'}}).substr(season::playerAt(1), season::playerSize));
    season::setMark(file, 14, 1, 70, 30, 0);  // the other Rossi's mark, besides the first one's
    writeFile(leagueName, file);
    ASSERT_EQ(runTool({"export", leagueName, "--out", "tables"}).exitCode, 0);
    EXPECT_THAT(readFile("tables/marks.csv"), HasSubstr("1,14,7,3,0,no")) << "named by his list number";
    RunResult run = runTool({"import", "tables", "BACK.QDL"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFile("BACK.QDL"), file);
}

TEST_F(ToolTest, AFolderWithoutATableOrWithAWrongRowIsRefused) {
    ASSERT_EQ(runTool({"export", leagueName, "--out", "tables"}).exitCode, 0);
    std::filesystem::remove("tables/lineups.csv");
    RunResult missing = runTool({"import", "tables", "BACK.QDL"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.err, HasSubstr("tables/lineups.csv: is missing"));
    EXPECT_FALSE(std::filesystem::exists("BACK.QDL"));

    writeFile("tables/lineups.csv", "matchday,slot,player\n1,19,Rossi\n");
    writeFile("tables/marks.csv", "matchday,player,mark,bonus,penalty,fielded\n1,Nessuno,6,0,0,no\n");
    RunResult wrong = runTool({"import", "tables", "BACK.QDL"});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_THAT(wrong.err, HasSubstr("tables/lineups.csv:2: slot '19' is not a lineup slot from 1 to 18"));
    EXPECT_THAT(wrong.err, HasSubstr("tables/marks.csv:2: no player 'Nessuno' in the squad"));
    EXPECT_FALSE(std::filesystem::exists("BACK.QDL"));
}

}  // namespace
}  // namespace tool
