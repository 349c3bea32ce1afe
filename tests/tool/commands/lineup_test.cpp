// lineup set and matchday set with formations as users write them, matchday set refusing points of 0,
// lineup set changing only the part it is given, and its note when the stored points of a matchday no
// longer follow its lineup.
#include <gmock/gmock.h>

#include "league/model/record_text.h"
#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

const std::string starters = "Rossi,Bianchi,Verdi,Neri,Gialli,Russo,Ferrari,Esposito,Romano,Colombo,Ricci";

std::string formationOf(const std::string& file, int day) {
    return file.substr(season::matchdayAt(day) + season::formation, 5);
}
std::string slotOf(const std::string& file, int day, int k) {
    return std::string(recordText(file.substr(season::matchdayAt(day) + season::slot(k), 20)));
}

TEST_F(ToolTest, FormationsAreStoredAsTheProgramWritesThem) {
    struct Case {
        std::vector<std::string> command;
        int exitCode;
        const char* stored;  // nullptr: the file stays as it was
    };
    const std::vector<std::string> lineup{"lineup", "set", leagueName, "2", "--formation"};
    const std::vector<std::string> matchday{"matchday", "set", leagueName, "2", "--formation"};
    auto with = [](std::vector<std::string> words, std::initializer_list<std::string> more) {
        words.insert(words.end(), more);
        return words;
    };
    for (const Case& c : {
             Case{with(lineup, {"4-4-2"}), 0, "4 4 2"},
             Case{with(lineup, {"352"}), 0, "3 5 2"},
             Case{with(matchday, {"4-3-3"}), 0, "4 3 3"},
             Case{with(lineup, {"4-2-4"}), 1, nullptr},
             Case{with(matchday, {"4 3 1 2"}), 1, nullptr},
             Case{with(lineup, {"4-2-4", "--force"}), 0, "4-2-4"},  // as typed
             Case{with(matchday, {"424", "--force"}), 0, "424  "},
         }) {
        SCOPED_TRACE(c.command[0] + " " + c.command.back());
        writeFile(leagueName, smallSeason());
        auto before = folderPicture();
        RunResult run = runTool(c.command);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.stored) {
            EXPECT_EQ(formationOf(league(), 2), c.stored);
        } else {
            EXPECT_EQ(folderPicture(), before);
            EXPECT_THAT(run.err, HasSubstr("is not one of the program's seven (4 4 2, 4 3 3"));
            EXPECT_THAT(run.err, HasSubstr("--force"));
        }
    }
}

TEST_F(ToolTest, CheckTellsOfAFormationTheProgramRefuses) {
    ASSERT_EQ(runTool({"lineup", "set", leagueName, "3", "--formation", "4-2-4", "--force"}).exitCode, 0);
    RunResult run = runTool({"check", leagueName});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out, HasSubstr("matchday 3 formation: '4-2-4' is not one of the program's seven"));
    ASSERT_EQ(runTool({"lineup", "set", leagueName, "3", "--formation", "4-4-2"}).exitCode, 0);
    EXPECT_THAT(runTool({"check", leagueName}).out, Not(HasSubstr("formation")));
}

TEST_F(ToolTest, MatchdaySetRefusesPointsOfZeroWithTheReason) {
    auto before = folderPicture();
    RunResult run = runTool({"matchday", "set", leagueName, "4", "--for", "0", "--against", "60"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("points for 0 would mark the matchday as not played"));
    EXPECT_EQ(folderPicture(), before);
    EXPECT_EQ(runTool({"matchday", "set", leagueName, "4", "--against", "0"}).exitCode, 0)
        << "the opponent's points may be 0";
}

TEST_F(ToolTest, LineupSetChangesOnlyThePartItIsGiven) {
    ASSERT_EQ(runTool({"lineup", "set", leagueName, "2", "--formation", "4 4 2", "--starters", starters,
                       "--bench", "Marino,Greco"})
                  .exitCode,
              0);
    RunResult run = runTool({"lineup", "set", leagueName, "2", "--starters",
                             "Marino,Bianchi,Verdi,Neri,Gialli,Russo,Ferrari,Esposito,Romano,Colombo,Ricci"});
    ASSERT_EQ(run.exitCode, 1) << "Marino is on the bench already";
    EXPECT_THAT(run.err, HasSubstr("'Marino' is in the lineup twice"));

    ASSERT_EQ(runTool({"lineup", "set", leagueName, "2", "--bench", "Greco"}).exitCode, 0);
    std::string file = league();
    EXPECT_EQ(slotOf(file, 2, 1), "Rossi") << "the starters stay";
    EXPECT_EQ(slotOf(file, 2, 12), "Greco");
    EXPECT_EQ(slotOf(file, 2, 13), "");
    EXPECT_EQ(formationOf(file, 2), "4 4 2");

    ASSERT_EQ(runTool({"lineup", "set", leagueName, "2", "--formation", "433"}).exitCode, 0);
    file = league();
    EXPECT_EQ(slotOf(file, 2, 11), "Ricci") << "a new formation keeps the players";
    EXPECT_EQ(slotOf(file, 2, 12), "Greco") << "and the bench";
    EXPECT_EQ(runTool({"lineup", "set", leagueName, "2", "--bench", ""}).exitCode, 0);
    EXPECT_EQ(slotOf(league(), 2, 12), "") << "an empty --bench empties it";
    EXPECT_EQ(runTool({"lineup", "set", leagueName, "2"}).exitCode, 2) << "nothing to set";
}

TEST_F(ToolTest, LineupSetSaysWhenStoredPointsNoLongerFollow) {
    std::string file = smallSeason();
    for (int player = 1; player <= 13; ++player) season::setMark(file, player, 1, 60, 0, 0);
    season::setMark(file, 12, 1, 70, 0, 0);  // Marino, the bench goalkeeper
    writeFile(leagueName, file);
    ASSERT_EQ(
        runTool({"lineup", "set", leagueName, "1", "--starters", starters, "--bench", "Marino"}).exitCode, 0);
    ASSERT_EQ(runTool({"score", leagueName, "1", "--write"}).exitCode, 0);

    RunResult same = runTool({"lineup", "set", leagueName, "1", "--bench", "Marino,Greco"});
    ASSERT_EQ(same.exitCode, 0) << same.err;
    EXPECT_THAT(same.out, Not(HasSubstr("note")))
        << "a bench that replaces nobody leaves the points as they are";

    RunResult changed = runTool(
        {"lineup", "set", leagueName, "1", "--starters",
         "Marino,Bianchi,Verdi,Neri,Gialli,Russo,Ferrari,Esposito,Romano,Colombo,Ricci", "--bench", "Greco"});
    ASSERT_EQ(changed.exitCode, 0) << changed.err;
    EXPECT_THAT(changed.out, HasSubstr("note: the stored points of matchday 1, 66.0, no longer follow its "
                                       "lineup, which now scores 67.0"));
    EXPECT_THAT(changed.out, HasSubstr("score SEASON.QDL 1 --write"));
    ASSERT_EQ(runTool({"score", leagueName, "1", "--write"}).exitCode, 0);
    EXPECT_THAT(runTool({"lineup", "set", leagueName, "1", "--formation", "4 4 2"}).out,
                Not(HasSubstr("note")));
}

}  // namespace
}  // namespace tool
