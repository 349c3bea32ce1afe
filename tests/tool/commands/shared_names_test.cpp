// Names that repeat in a squad: every lookup by a name two players share is refused with their list
// numbers, a lineup or a score that would name one of them is refused, and squad add and edit keep
// list numbers apart unless told otherwise.
#include <gmock/gmock.h>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

// The small season with a second Rossi, list number 14.
std::string twoRossi() {
    std::string file = smallSeason();
    file.resize(season::playersStart + 14 * season::playerSize, '\0');
    std::string second =
        season::leagueFile({{"ROSSI", "14", 'C'}}).substr(season::playerAt(1), season::playerSize);
    file.replace(season::playerAt(14), season::playerSize, second);
    return file;
}

TEST_F(ToolTest, EveryLookupByASharedNameIsRefusedWithTheirNumbers) {
    writeFile(leagueName, twoRossi());
    writeFile("marks.csv", "player,mark\nRossi,6\n");
    const char* numbers = "'Rossi' is the name of more than one player (list numbers 1, 14)";
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"marks", "import", leagueName, "marks.csv", "--matchday", "2"},
             {"squad", "edit", leagueName, "Rossi", "--role", "A"},
             {"squad", "remove", leagueName, "Rossi", "--force"},
             {"print", leagueName, "player", "--player", "Rossi"},
         }) {
        SCOPED_TRACE(command[0] + " " + command[1]);
        auto before = folderPicture();
        RunResult run = runTool(command);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr(numbers));
        EXPECT_EQ(folderPicture(), before);
    }
    RunResult byNumber = runTool({"squad", "edit", leagueName, "14", "--name", "Bruni"});
    ASSERT_EQ(byNumber.exitCode, 0) << byNumber.err;
    EXPECT_EQ(runTool({"marks", "import", leagueName, "marks.csv", "--matchday", "2"}).exitCode, 0)
        << "once renamed, the name is his alone";
}

TEST_F(ToolTest, ALineupAndAScoreNeverNameAPlayerTheyCannotTellApart) {
    writeFile(leagueName, twoRossi());
    RunResult lineup = runTool({"lineup", "set", leagueName, "1", "--starters", "14,2,3,4,5,6,7,8,9,10,11"});
    EXPECT_EQ(lineup.exitCode, 1);
    EXPECT_THAT(lineup.err,
                HasSubstr("starter 1: 'ROSSI' is the name of more than one player (list numbers 1, "
                          "14): a lineup slot holds his name"));

    std::string file = twoRossi();
    const char* starters[] = {"Rossi",   "Bianchi",  "Verdi",  "Neri",    "Gialli", "Russo",
                              "Ferrari", "Esposito", "Romano", "Colombo", "Ricci"};
    for (int k = 1; k <= 11; ++k) season::setSlot(file, 1, k, starters[k - 1]);
    writeFile(leagueName, file);
    RunResult score = runTool({"score", leagueName, "1"});
    EXPECT_EQ(score.exitCode, 1);
    EXPECT_THAT(score.err, HasSubstr("matchday 1 slot 1: 'Rossi' is the name of more than one player (list "
                                     "numbers 1, 14): the slot cannot tell which"));
}

TEST_F(ToolTest, SquadAddAndEditKeepListNumbersApartUnlessForced) {
    auto before = folderPicture();
    RunResult add = runTool({"squad", "add", leagueName, "--name", "Nuovo", "--number", "7", "--role", "C"});
    EXPECT_EQ(add.exitCode, 1);
    EXPECT_THAT(add.err, HasSubstr("list number 7 is Ferrari's already; give --force"));
    EXPECT_EQ(folderPicture(), before);
    RunResult edit = runTool({"squad", "edit", leagueName, "Nuovo", "--number", "7"});
    EXPECT_EQ(edit.exitCode, 1);
    ASSERT_EQ(
        runTool({"squad", "add", leagueName, "--name", "Nuovo", "--number", "7", "--role", "C", "--force"})
            .exitCode,
        0);
    EXPECT_EQ(league().substr(season::playerAt(14), 23), "Nuovo" + std::string(15, ' ') + " 7C");
    EXPECT_EQ(runTool({"squad", "edit", leagueName, "Ferrari", "--number", "8"}).exitCode, 1) << "Esposito's";
    EXPECT_EQ(runTool({"squad", "edit", leagueName, "Esposito", "--number", "8"}).exitCode, 0)
        << "a player keeps his own number";
}

TEST_F(ToolTest, CappedIsGivenAlikeInSquadAddAndEdit) {
    struct Case {
        std::vector<std::string> command;
        char flag;
    };
    for (const Case& c : {
             Case{{"squad", "add", leagueName, "--name", "Uno", "--number", "31", "--role", "A", "--capped"},
                  'S'},
             Case{{"squad", "add", leagueName, "--name", "Due", "--number", "32", "--role", "A", "--capped",
                   "yes"},
                  'S'},
             Case{{"squad", "add", leagueName, "--name", "Tre", "--number", "33", "--role", "A", "--capped",
                   "no"},
                  ' '},
             Case{{"squad", "add", leagueName, "--name", "Quattro", "--number", "34", "--role", "A"}, ' '},
             Case{{"squad", "edit", leagueName, "Rossi", "--capped"}, 'S'},
             Case{{"squad", "edit", leagueName, "Rossi", "--capped", "no"}, ' '},
         }) {
        SCOPED_TRACE(c.command[1] + " " + c.command[c.command[1] == "add" ? 4 : 3]);
        RunResult run = runTool(c.command);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::string file = league();
        int player = c.command[1] == "add" ? (static_cast<int>(file.size() - season::playersStart) /
                                              static_cast<int>(season::playerSize))
                                           : 1;
        EXPECT_EQ(file[season::playerAt(player) + season::quotaFlag], c.flag);
    }
    RunResult wrong = runTool({"squad", "add", leagueName, "--name", "Cinque", "--number", "35", "--role",
                               "A", "--capped", "forse"});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_THAT(wrong.err, HasSubstr("capped 'forse' is not yes, no"));
}

}  // namespace
}  // namespace tool
