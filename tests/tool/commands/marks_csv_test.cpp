// The marks CSV: exported marks imported into the same squad give back every mark entry of matchdays
// 1 to 40, with the comma or the Italian semicolon and decimal comma; a spreadsheet's quoting, byte
// order mark and line ends are read as such.
#include <gmock/gmock.h>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

// Marks on many matchdays: fielded or not, the fielded bit without a mark, bonus and penalty up to
// 12.7, and two players of the same name (the export names them by number).
std::string markedSeason() {
    std::string file = smallSeason();
    season::put(file, season::playerAt(12) + season::name, "ROSSI", 19);
    season::put(file, season::playerAt(13) + season::number, "13", 2);
    for (int p = 1; p <= 13; ++p) {
        for (int day = 1; day <= 40; day += 1 + p % 3) {
            int mark = (p * 7 + day * 3) % 128;
            season::setMark(file, p, day, mark + (day % 2 ? 128 : 0), (p + day) % 128, (p * day) % 128);
        }
    }
    season::setMark(file, 3, 40, 128, 0, 0);
    season::setMark(file, 3, 41, 99, 99, 99);  // beyond matchday 40: carried, never exported
    return file;
}

// The same file with every mark entry of matchdays 1 to 40 emptied.
std::string withoutMarks(std::string file) {
    for (int p = 1; p <= 13; ++p)
        for (int day = 1; day <= 40; ++day) season::setMark(file, p, day, 0, 0, 0);
    return file;
}

class MarksCsvTest : public ToolTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MarksCsvTest, ExportThenImportGivesBackTheMarks) {
    const std::string separator = GetParam();
    const std::string marked = markedSeason();
    writeFile(leagueName, marked);
    ASSERT_EQ(runTool({"export", leagueName, "--out", "out", "--sep", separator}).exitCode, 0);
    writeFile("EMPTY.QDL", withoutMarks(marked));
    RunResult run = runTool({"marks", "import", "EMPTY.QDL", "out/marks.csv", "--sep", separator});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFile("EMPTY.QDL"), marked);
}

INSTANTIATE_TEST_SUITE_P(Separators, MarksCsvTest, ::testing::Values(",", ";"), [](const auto& info) {
    return std::string(info.param) == "," ? "comma" : "semicolon";
});

TEST_F(ToolTest, ItalianSpreadsheetMarksUseTheDecimalComma) {
    writeFile(leagueName, markedSeason());
    ASSERT_EQ(runTool({"export", leagueName, "--sep", ";"}).exitCode, 0);
    std::string marks = readFile("marks.csv");
    EXPECT_THAT(marks, HasSubstr("matchday;player;mark;bonus;penalty;fielded\n"));
    // Player 1 on matchday 1: mark (7 + 3) = 1.0, bonus 2 = 0.2, penalty 1 = 0.1, fielded; the second
    // ROSSI goes by his number.
    EXPECT_THAT(marks, HasSubstr("\n1;1;1;0,2;0,1;yes\n"));
    EXPECT_THAT(marks, HasSubstr("\n1;12;"));
}

TEST_F(ToolTest, SpreadsheetCsvIsReadAsCsv) {
    // A byte-order mark, CR LF line ends, quotes around a field with the separator in it, a player by
    // number and by name in another case, "*" for fielded.
    writeFile("marks.csv",
              "\xEF\xBB\xBFmatchday,player,mark,bonus,penalty,fielded\r\n"
              "2,\"bianchi\",\"6,5\",3,,*\r\n"
              "2,3,7,,\"0.5\",no\r\n");
    RunResult run = runTool({"marks", "import", leagueName, "marks.csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string file = league();
    EXPECT_EQ(file.substr(season::playerAt(2) + season::markAt(2), 3), std::string("\xC1\x1E\x00", 3));
    EXPECT_EQ(file.substr(season::playerAt(3) + season::markAt(2), 3), std::string("\x46\x00\x05", 3));
    EXPECT_EQ(file.substr(season::playerAt(1) + season::markAt(1), 3), std::string("\xC1\x00\x0A", 3))
        << "entries of other players and matchdays stay";
}

TEST_F(ToolTest, AnUnquotedDecimalCommaInACommaFileIsRefused) {
    writeFile("marks.csv", "player,mark,bonus,penalty\nRossi,6,5,0,0\nVerdi,7,0,0\n");
    const std::string before = league();
    RunResult run = runTool({"marks", "import", leagueName, "marks.csv", "--matchday", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("marks.csv:2: 5 fields, but the header names 4 columns"));
    EXPECT_THAT(run.err, HasSubstr("must be quoted"));
    EXPECT_EQ(league(), before);
}

TEST_F(ToolTest, DryRunTellsTheChangesAndWritesNothing) {
    writeFile("marks.csv", "player,mark,fielded\nRossi,7,yes\nVerdi,0,no\n");
    const std::string before = league();
    RunResult run = runTool({"marks", "import", leagueName, "marks.csv", "--matchday", "1", "--dry-run"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "matchday 1, Rossi: 6.5 +0 -1 fielded -> 7 +0 -0 fielded\n"
              "1 mark entry would change; nothing written\n");
    EXPECT_EQ(league(), before);
}

TEST_F(ToolTest, MatchdayOptionPicksItsRowsOfAWholeSeason) {
    writeFile("marks.csv", "matchday,player,mark\n1,Rossi,7\n2,Rossi,8\n");
    ASSERT_EQ(runTool({"marks", "import", leagueName, "marks.csv", "--matchday", "2"}).exitCode, 0);
    std::string file = league();
    EXPECT_EQ(file[season::playerAt(1) + season::markAt(1)], static_cast<char>(65 + 128));
    EXPECT_EQ(file[season::playerAt(1) + season::markAt(2)], 80);
}

}  // namespace
}  // namespace tool
