// A transfer that keeps the past: squad sell (or squad edit --sold) keeps the player, his marks and his
// past lineups and no longer offers him later on, in a place of his record that the program never
// reads; squad remove says what it would lose.
#include <gmock/gmock.h>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

const std::string starters = "Rossi,Bianchi,Verdi,Neri,Gialli,Russo,Ferrari,Esposito,Romano,Colombo,Ricci";
const std::string withMarino = "Marino,Bianchi,Verdi,Neri,Gialli,Russo,Ferrari,Esposito,Romano,Colombo,Ricci";

// The small season with matchday 1 played by Rossi and the others.
std::string playedSeason() {
    std::string file = smallSeason();
    for (int k = 1; k <= 11; ++k)
        season::setSlot(
            file, 1, k,
            std::array{"Rossi", "Bianchi", "Verdi", "Neri", "Gialli", "Russo", "Ferrari", "Esposito",
                       "Romano", "Colombo", "Ricci"}[static_cast<std::size_t>(k - 1)]);
    for (int player = 2; player <= 11; ++player) season::setMark(file, player, 1, 60 + 128, 0, 0);
    file.replace(season::matchdayAt(1) + season::pointsFor, 3, "665");
    return file;
}

TEST_F(ToolTest, ASoldPlayerKeepsHisPastAndIsRefusedLater) {
    writeFile(leagueName, playedSeason());
    const std::string before = league();
    RunResult sold = runTool({"squad", "sell", leagueName, "Rossi"});
    ASSERT_EQ(sold.exitCode, 0) << sold.err;
    EXPECT_THAT(sold.out, HasSubstr("after matchday 1"));
    const std::string after = league();
    ASSERT_EQ(after.size(), before.size()) << "he stays in the squad";
    std::size_t entry60 = season::playerAt(1) + season::markAt(60);
    EXPECT_EQ(after.substr(entry60, 3), std::string("\0V\1", 3)) << "the sale, in the entry of matchday 60";
    EXPECT_EQ(after.substr(0, entry60) + after.substr(entry60 + 3),
              before.substr(0, entry60) + before.substr(entry60 + 3))
        << "every other byte as it was: his marks, the lineup of matchday 1";

    EXPECT_THAT(runTool({"squad", "list", leagueName}).out, HasSubstr("sold after matchday 1"));
    EXPECT_EQ(runTool({"score", leagueName, "1"}).exitCode, 0) << "the past still scores";
    RunResult later = runTool({"lineup", "set", leagueName, "2", "--starters", starters});
    EXPECT_EQ(later.exitCode, 1);
    EXPECT_THAT(later.err, HasSubstr("starter 1: 'Rossi' was sold after matchday 1"));
    std::string file = league();
    season::setSlot(file, 2, 12, "Rossi");  // a lineup written by the program
    for (int k = 1; k <= 11; ++k) season::setSlot(file, 2, k, k == 1 ? "Marino" : "Bianchi");
    writeFile(leagueName, file);
    EXPECT_THAT(runTool({"score", leagueName, "2"}).err,
                HasSubstr("slot 12: 'Rossi' was sold after matchday 1"));

    ASSERT_EQ(runTool({"squad", "edit", leagueName, "Rossi", "--sold", "no"}).exitCode, 0);
    EXPECT_EQ(league().substr(entry60, 3), std::string(3, '\0')) << "the sale taken back";
}

TEST_F(ToolTest, TheSaleSurvivesTheJsonRoundTrip) {
    writeFile(leagueName, playedSeason());
    ASSERT_EQ(runTool({"squad", "edit", leagueName, "Verdi", "--sold", "yes"}).exitCode, 0);
    ASSERT_EQ(runTool({"export", leagueName, "--format", "json", "--out", "out"}).exitCode, 0);
    ASSERT_EQ(runTool({"import", "out/season.json", "BACK.QDL"}).exitCode, 0);
    EXPECT_EQ(readFile("BACK.QDL"), league());
    RunResult list = runTool({"squad", "list", "BACK.QDL"});
    EXPECT_THAT(list.out, HasSubstr("sold after matchday 1"));
}

TEST_F(ToolTest, SellingIsRefusedWhileALaterLineupNamesHim) {
    writeFile(leagueName, playedSeason());
    ASSERT_EQ(runTool({"lineup", "set", leagueName, "3", "--starters", starters}).exitCode, 0);
    auto before = folderPicture();
    RunResult run = runTool({"squad", "sell", leagueName, "Rossi"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("he is in the lineups of matchdays 3, after matchday 1"));
    EXPECT_EQ(folderPicture(), before);
    EXPECT_EQ(runTool({"squad", "sell", leagueName, "Rossi", "--after", "3"}).exitCode, 0);
    EXPECT_EQ(runTool({"lineup", "set", leagueName, "3", "--starters", withMarino}).exitCode, 0);
}

TEST_F(ToolTest, RemoveSaysWhatItWouldLose) {
    writeFile(leagueName, playedSeason());
    auto before = folderPicture();
    RunResult run = runTool({"squad", "remove", leagueName, "Bianchi"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("his marks of 1 matchday (1) go with him; the lineups of matchdays 1 keep "
                                   "his name, which then names no squad player"));
    EXPECT_THAT(run.err, HasSubstr("squad sell"));
    EXPECT_EQ(folderPicture(), before);
    RunResult forced = runTool({"squad", "remove", leagueName, "Bianchi", "--force"});
    ASSERT_EQ(forced.exitCode, 0);
    EXPECT_THAT(forced.out, HasSubstr("his marks of 1 matchday (1) go with him"));
    EXPECT_EQ(runTool({"squad", "remove", leagueName, "Greco"}).exitCode, 0) << "no past: nothing to lose";
}

}  // namespace
}  // namespace tool
