// `report` and `analyse` run end to end on the demo season in a scratch folder: the page written
// and the league untouched, the analyses' text, and the refusals with their exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "tool/run_tool.h"
#include "tool/season_report/page_text.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ReportCommands : public testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(VIVIDAV_BINARY_DIR) / "demo" / "DEMO.QDL",
                                   "DEMO.QDL");
        league = tool::readFile("DEMO.QDL");
        ASSERT_FALSE(league.empty());
    }
    ScratchFolder scratch;
    std::string league;
};

TEST_F(ReportCommands, ReportWritesThePageAndLeavesTheLeague) {
    const tool::RunResult run = tool::runTool({"report", "DEMO.QDL", "--html", "stagione.html"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string page = tool::readFile("stagione.html");
    EXPECT_THAT(page, StartsWith("<!DOCTYPE html>"));
    EXPECT_THAT(page, HasSubstr("<title>Il resoconto della stagione - DEMO.QDL</title>"));
    for (const char* id : {"stagione", "andamento", "marcatori", "rosa", "analisi"})
        EXPECT_EQ(pageText::count(page, std::string("<section id=\"") + id + "\""), 1) << id;
    EXPECT_EQ(pageText::count(pageText::element(page, "tabella-rosa", "</table>"), "<tr>"), 1 + 25);
    EXPECT_EQ(tool::readFile("DEMO.QDL"), league);
}

TEST_F(ReportCommands, AnalyseShowsTheAnalysesAndOneMatchdayInDetail) {
    const tool::RunResult run =
        tool::runToolUnder({"LANG=it_IT.UTF-8"}, {"analyse", "DEMO.QDL", "--matchday", "5"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // the demo's matchdays 16 to 20: 66.5-64.0, 66.0-68.5, 60.5-70.0, 71.0-71.0, 70.0-62.0
    EXPECT_THAT(run.out, StartsWith("Giornata 5: Olimpia Cantù, modulo 4 4 2\nSchierati\n"));
    // Matchday 5 of share/demo_season.txt, 4 4 2, fielded for 79.5: the best eleven is Bertolazzi 7;
    // Colombo 8.5, Oyelaran 7, Sangalli 7, Ravasi 6.5; Cattaneo 9, Quaglia 8.5, Zanetti 8, Ferreira Lima
    // 7 (capped); Villa 11, Van der Berg 10 (capped): 89.5, so 10.0 left on the bench.
    EXPECT_THAT(run.out, HasSubstr("Il miglior undici possibile\n  P Bertolazzi            7,0\n"));
    EXPECT_THAT(run.out, HasSubstr("  A Villa                11,0\n  A Van der Berg         10,0\n"));
    EXPECT_THAT(run.out, HasSubstr("Lasciati in panchina     10,0\n"));
    EXPECT_THAT(run.out, HasSubstr("\nForma: V N P N V\n"));
    EXPECT_THAT(run.out, HasSubstr("Punti lasciati in panchina (giornate 1-40"));
    EXPECT_THAT(run.out, HasSubstr("Medie per ruolo (giornate 1-30"));
    EXPECT_EQ(tool::runToolUnder({"LANG=it_IT.UTF-8"}, {"analyse", "DEMO.QDL"}).out,
              run.out.substr(run.out.find("Punti lasciati in panchina (")));
}

TEST_F(ReportCommands, ALongerSeasonCountsTheRulebooksMatchdaysAndSaysWhereTheProgramDiffers) {
    // Villa (9 presences, 3 goals in matchdays 1 to 30) gets 8.0 and a goal's bonus on matchday 35.
    tool::writeFile("m35.csv", "player,mark,bonus\nVilla,8,3\n");
    ASSERT_EQ(tool::runTool({"marks", "import", "DEMO.QDL", "m35.csv", "--matchday", "35"}).exitCode, 0);
    const auto villaRow = [](const std::string& page) {
        return std::string(pageText::between(page, "Villa</td>", "<svg"));
    };
    ASSERT_EQ(tool::runTool({"report", "DEMO.QDL", "--html", "30.html"}).exitCode, 0);
    const std::string programs = tool::readFile("30.html");
    EXPECT_THAT(villaRow(programs),
                HasSubstr("\"Presenze\">9</td><td data-voce=\"Media completa\">6,94</td><td "
                          "data-voce=\"Media netta\">5,94</td><td data-voce=\"Goal\">3</td>"));
    EXPECT_THAT(programs, HasSubstr("contano le giornate dalla 1 alla 30, come nel programma."));

    tool::writeFile("regolamento.toml",
                    "[stagione]\nsquadra = \"Atletico Brianza\"\ntitolo = \"Fantalega 2026-27\"\n"
                    "giornate_giocatore = 38\n");
    ASSERT_EQ(tool::runTool({"report", "DEMO.QDL", "--html", "38.html"}).exitCode, 0);
    const std::string longer = tool::readFile("38.html");
    EXPECT_THAT(
        longer,
        HasSubstr("<title>Il resoconto della stagione - Atletico Brianza - Fantalega 2026-27</title>"));
    EXPECT_THAT(villaRow(longer),
                HasSubstr("\"Presenze\">10</td><td data-voce=\"Media completa\">7,35</td><td "
                          "data-voce=\"Media netta\">6,15</td><td data-voce=\"Goal\">4</td>"));
    EXPECT_EQ(pageText::count(longer, "dalla 1 alla 38 (il programma conta solo dalla 1 alla 30)"), 4)
        << "the notes of the season, the scorers, the squad and the analyses";
    EXPECT_EQ(pageText::count(longer, "viewBox=\"0 0 166 30\""), 25)
        << "a mark chart of 38 matchdays a player";

    const tool::RunResult analyse = tool::runToolUnder({"LANG=it_IT.UTF-8"}, {"analyse", "DEMO.QDL"});
    EXPECT_THAT(analyse.out, HasSubstr("Medie per ruolo (giornate 1-38, nel programma 1-30; medie"));
    tool::writeFile("own.toml", "[stagione]\ngiornate_giocatore = 30\n");
    EXPECT_THAT(tool::runToolUnder({"LANG=it_IT.UTF-8"}, {"analyse", "DEMO.QDL", "--rules", "own.toml"}).out,
                HasSubstr("Medie per ruolo (giornate 1-30; medie"));
    tool::writeFile("wrong.toml", "[stagione]\ngiornate_giocatore = \"38\"\n");
    const tool::RunResult wrong =
        tool::runTool({"report", "DEMO.QDL", "--html", "w.html", "--rules", "wrong.toml"});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_THAT(wrong.err,
                HasSubstr("wrong.toml:2: [stagione] giornate_giocatore: a text where a whole number"));
    EXPECT_FALSE(std::filesystem::exists("w.html"));
}

TEST_F(ReportCommands, RefusalsWriteNothing) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"report", "DEMO.QDL"}, 2, "--html is required"},
        {{"report", "MISSING.QDL", "--html", "x.html"}, 1, "MISSING.QDL"},
        {{"report", "DEMO.QDL", "--html", "./DEMO.QDL"}, 1, "is the league file itself"},
        {{"report", "DEMO.QDL", "--html", "no-folder/x.html"}, 1, "no-folder/x.html"},
        {{"analyse", "DEMO.QDL", "--matchday", "41"}, 1, "matchday 41 is outside 1 to 40"},
        {{"analyse", "DEMO.QDL", "--matchday", "25"}, 1, "matchday 25 is not played"},
        {{"analyse", "MISSING.QDL"}, 1, "MISSING.QDL"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.arguments));
        const tool::RunResult run = tool::runTool(test.arguments);
        EXPECT_EQ(run.exitCode, test.exitCode);
        EXPECT_THAT(run.err, HasSubstr(test.message));
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(tool::readFile("DEMO.QDL"), league);
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            files.push_back(entry.path().filename());
        EXPECT_EQ(files, std::vector<std::string>{"DEMO.QDL"});
    }
}

}  // namespace
