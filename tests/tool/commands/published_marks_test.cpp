// marks import of a matchday's marks as the sports sites publish them: the same table as CSV, xlsx
// and ods into a 25-player season, under the default rulebook and under the league's own.
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

#include "support/spreadsheet_files.h"
#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The squad, in code page 437: ò is 0x95, á 0xA0, í 0xA1, Ç 0x80.
std::string squadSeason() {
    std::string file = season::leagueFile({{"Montip\x95", " 1", 'P'},
                                           {"Di Gregorio", "12", 'P'},
                                           {"Falcone", "22", 'P'},
                                           {"Theo Hern\xA0ndez", " 2", 'D'},
                                           {"Bastoni", " 3", 'D'},
                                           {"Di Lorenzo", " 4", 'D'},
                                           {"Dimarco", " 5", 'D'},
                                           {"Buongiorno", " 6", 'D'},
                                           {"Dawidowicz", "13", 'D'},
                                           {"Gatti", "14", 'D'},
                                           {"Luca Pellegrini", "26", 'D'},
                                           {"Nicol\x95 Barella", " 7", 'C'},
                                           {"\x80"
                                            "alhanoglu",
                                            " 8", 'C'},
                                           {"Koopmeiners", " 9", 'C'},
                                           {"Lorenzo Pellegrini", "10", 'C'},
                                           {"Frattesi", "15", 'C'},
                                           {"Zaccagni", "16", 'C'},
                                           {"Orsolini", "17", 'C'},
                                           {"Ricci", "18", 'C'},
                                           {"Lautaro Mart\xA1nez", "11", 'A'},
                                           {"Kean", "19", 'A'},
                                           {"Retegui", "20", 'A'},
                                           {"Marcus Thuram", "21", 'A'},
                                           {"Lookman", "23", 'A'},
                                           {"Dovbyk", "24", 'A'}});
    season::setMark(file, 7, 1, 128 + 60, 0, 0);    // Dimarco: fielded, 6.0 from an earlier import
    season::setMark(file, 10, 1, 128 + 60, 10, 0);  // Gatti: not in the file, stays
    season::setMark(file, 20, 2, 70, 30, 0);        // Lautaro: another matchday, stays
    return file;
}

const std::vector<std::string> headings{"Cod.", "Ruolo", "Nome", "Voto", "Gf",  "Gs",  "Rp",
                                        "Rs",   "Rf",    "Au",   "Amm",  "Esp", "Ass", "Gdv"};

// A player's row: role, name, vote (decimal point; empty for none) or its s.v. spelling, events.
struct Published {
    const char* role;
    const char* name;
    const char* vote;
    std::map<std::string, int> events;
};

// The clubs' blocks. Each squad player's line says what the default rulebook makes of it.
const std::vector<std::pair<std::string, std::vector<Published>>> clubs{
    {"Verona",
     {{"ALL", "ZANETTI", "", {}},
      {"P", "MONTIPO'", "6.5", {{"Gs", 2}}},    // 6.5, penalty 2
      {"D", "DAWIDOWICZ", "sv", {{"Esp", 1}}},  // sent off without a vote: 4, penalty 1
      {"A", "MARTINEZ J.", "6", {}}}},          // not Lautaro
    {"Inter",
     {{"ALL", "INZAGHI", "", {}},
      {"D", "Bastoni", "5.5", {{"Au", 1}, {"Amm", 1}}},      // 5.5, penalty 2.5
      {"D", "DIMARCO", "-", {}},                             // no vote, no event: no mark
      {"C", "BARELLA", "s.v.", {}},                          // no mark
      {"C", "ÇALHANOĞLU", "7", {{"Rf", 1}, {"Gdv", 1}}},     // 7, bonus 3 (Gdv has no value)
      {"A", "MARTINEZ L.", "7.5", {{"Gf", 2}, {"Ass", 1}}},  // 7.5, bonus 7
      {"A", "THURAM M.", "6", {{"Rs", 1}}}}},                // 6, penalty 3
    {"Juventus",
     {{"D", "HERNANDEZ T.", "6", {{"Amm", 1}}},      // 6, penalty 0.5
      {"C", "THURAM K.", "6.5", {}},                 // not Marcus
      {"C", "koopmeiners", "6*", {{"Ass", 1}}},      // an event without a vote: 6, bonus 1
      {"A", "KEAN", "8", {{"Gf", 1}, {"Rf", 1}}}}},  // 8, bonus 6
    {"Roma",
     {{"C", "PELLEGRINI LO.", "", {{"Gf", 1}}},             // empty vote, an event: 6, bonus 3
      {"D", "PELLEGRINI LU.", "5", {}},                     // 5
      {"P", "DI GREGORIO", "6", {{"Gs", 1}, {"Rp", 1}}}}},  // 6, bonus 3, penalty 1
};

// The other clubs' players that fill the table to 300 rows not of the squad.
std::vector<Published> otherPlayers() {
    std::vector<Published> others;
    for (int i = 1; i <= 298; ++i) others.push_back({"C", nullptr, "6", {{"Amm", i % 2}}});
    return others;
}

std::string otherName(int i) {
    return "ESTERNO " + std::to_string(i);
}

// The table as rows of cells: two title rows and a blank one, the header, then for each club its
// name alone, its players, and the header again before the next; the other players in a last club.
sheetfile::Rows publishedRows() {
    sheetfile::Rows rows{{"Voti Serie A 2026-27"}, {"Giornata 1"}, {}};
    auto header = [&] {
        std::vector<sheetfile::Cell> cells;
        cells.reserve(headings.size());
        for (const std::string& heading : headings) cells.emplace_back(heading);
        rows.push_back(cells);
    };
    int code = 100;
    auto player = [&](const Published& p, const std::string& name) {
        std::vector<sheetfile::Cell> cells{sheetfile::number(std::to_string(++code).c_str()), p.role, name};
        std::string vote = p.vote;
        bool isNumber = !vote.empty() && vote.find_first_not_of("0123456789.") == std::string::npos;
        cells.push_back(isNumber ? sheetfile::number(p.vote) : sheetfile::Cell(vote));
        for (std::size_t h = 4; h < headings.size(); ++h) {
            auto found = p.events.find(headings[h]);
            cells.push_back(
                sheetfile::number(std::to_string(found == p.events.end() ? 0 : found->second).c_str()));
        }
        rows.push_back(cells);
    };
    for (const auto& [club, players] : clubs) {
        header();
        rows.push_back({club});
        for (const Published& p : players) player(p, p.name);
    }
    header();
    rows.push_back({"Altri"});
    int i = 0;
    for (const Published& p : otherPlayers()) player(p, otherName(++i));
    return rows;
}

// The same rows as an Italian spreadsheet's CSV: semicolons, decimal commas, a byte-order mark and
// CR LF, a quoted name.
std::string publishedCsv() {
    std::string text = "\xEF\xBB\xBF";
    for (const auto& row : publishedRows()) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            std::string cell = row[c].text;
            if (row[c].number)
                for (char& ch : cell)
                    if (ch == '.') ch = ',';
            if (cell.find('\'') != std::string::npos) cell = "\"" + cell + "\"";
            text += (c ? ";" : "") + cell;
        }
        text += "\r\n";
    }
    return text;
}

// The season after the import under the default rulebook: each squad player of the table with the
// entry worked out by hand above, fielded flags as they were, every other byte as it was.
std::string expectedSeason() {
    std::string file = squadSeason();
    season::setMark(file, 1, 1, 65, 0, 20);   // Montipò
    season::setMark(file, 9, 1, 40, 0, 10);   // Dawidowicz
    season::setMark(file, 5, 1, 55, 0, 25);   // Bastoni
    season::setMark(file, 7, 1, 128, 0, 0);   // Dimarco: no mark, still fielded
    season::setMark(file, 12, 1, 0, 0, 0);    // Barella
    season::setMark(file, 13, 1, 70, 30, 0);  // Çalhanoglu
    season::setMark(file, 20, 1, 75, 70, 0);  // Lautaro Martínez
    season::setMark(file, 23, 1, 60, 0, 30);  // Marcus Thuram
    season::setMark(file, 4, 1, 60, 0, 5);    // Theo Hernández
    season::setMark(file, 14, 1, 60, 10, 0);  // Koopmeiners
    season::setMark(file, 21, 1, 80, 60, 0);  // Kean
    season::setMark(file, 15, 1, 60, 30, 0);  // Lorenzo Pellegrini
    season::setMark(file, 11, 1, 50, 0, 0);   // Luca Pellegrini
    season::setMark(file, 2, 1, 60, 30, 10);  // Di Gregorio
    return file;
}

class PublishedMarksTest : public ToolTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override { writeFile(leagueName, squadSeason()); }
};

TEST_P(PublishedMarksTest, OneCommandGivesEveryMarkBonusAndPenaltyAndTouchesNothingElse) {
    const std::string format = GetParam();
    const std::string file = "voti." + format;
    if (format == "csv") writeFile(file, publishedCsv());
    if (format == "xlsx") writeFile(file, sheetfile::xlsxOf({{"Giornata 1", publishedRows()}}));
    if (format == "ods") writeFile(file, sheetfile::odsOf({{"Giornata 1", publishedRows()}}));
    RunResult run = runTool({"marks", "import", leagueName, file, "--matchday", "1", "--verbose"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(league(), expectedSeason());
    EXPECT_THAT(run.out, HasSubstr("300 players not in the squad skipped"));
    EXPECT_THAT(run.out, HasSubstr("MARTINEZ J."));
    EXPECT_THAT(run.out, HasSubstr("ESTERNO 298"));
    EXPECT_THAT(run.out, Not(HasSubstr("INZAGHI")));  // a coach is no player
}

INSTANTIATE_TEST_SUITE_P(Formats, PublishedMarksTest, ::testing::Values("csv", "xlsx", "ods"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(PublishedMarksTest, TheLeaguesRulebookAndItsNames) {
    writeFile("voti.csv",
              "Cod.;Ruolo;Nome;Voto;Gf;Gdv;Ass\n"
              "1;C;PELLEGRINI;s.v.;1;1;0\n"
              "2;A;TUCU;6,5;0;0;1\n");
    const std::string before = league();
    // Without names for them, PELLEGRINI names two squad players and TUCU nobody.
    RunResult run = runTool({"marks", "import", leagueName, "voti.csv", "--matchday", "3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("voti.csv:2: 'PELLEGRINI' may be Luca Pellegrini or Lorenzo Pellegrini"));
    EXPECT_EQ(league(), before);
    writeFile("regolamento.toml",
              "[bonus]\nGf = 4.0\nGdv = 1.0\n[senza_voto]\ncon_evento = 5.5\n"
              "[nomi]\n\"PELLEGRINI\" = \"Lorenzo Pellegrini\"\n\"Tucu\" = \"Retegui\"\n");
    run = runTool({"marks", "import", leagueName, "voti.csv", "--matchday", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string expected = before;
    season::setMark(expected, 15, 3, 55, 50, 0);  // 5.5 without a vote, Gf 4 + Gdv 1
    season::setMark(expected, 22, 3, 65, 10, 0);
    EXPECT_EQ(league(), expected);
}

TEST_F(PublishedMarksTest, WrongRowsAreRefusedAndNothingIsWritten) {
    struct Case {
        const char* row;
        const char* problem;
    };
    const Case cases[] = {
        {"1;A;KEAN;sei;0;x", "voti.csv:2: Voto 'sei' is not a number of points"},
        {"1;A;KEAN;6;x;0", "voti.csv:2: Gf 'x' is not a count of events"},
        {"1;A;KEAN;6;5;0", "voti.csv:2: bonus 15 is above 12.7, the most the file can hold"},
        {"1;A;KEAN;6;1;0;2", "voti.csv:2: 7 fields, but the header names 6 columns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        writeFile("voti.csv", std::string("Cod.;Ruolo;Nome;Voto;Gf;Gdv\n") + c.row + "\n");
        const auto before = folderPicture();
        RunResult run = runTool({"marks", "import", leagueName, "voti.csv", "--matchday", "1"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr(c.problem));
        EXPECT_EQ(folderPicture(), before);
    }
}

// A matchday whose stored points followed its lineup: a correction of its marks says they no longer
// do, and what score --write would store.
TEST_F(PublishedMarksTest, ChangedMarksOfStoredPointsAreTold) {
    writeFile("voti.csv", "Nome;Voto;Gf\nKEAN;6;1\nRETEGUI;7;0\n");
    ASSERT_EQ(runTool({"marks", "import", leagueName, "voti.csv", "--matchday", "4"}).exitCode, 0);
    ASSERT_EQ(
        runTool({"lineup", "set", leagueName, "4", "--formation", "4 4 2", "--starters",
                 "Montipò,Bastoni,Gatti,Dimarco,Buongiorno,Frattesi,Ricci,Zaccagni,Orsolini,Kean,Retegui"})
            .exitCode,
        0);
    RunResult run = runTool({"score", leagueName, "4", "--write"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    writeFile("voti.csv", "Nome;Voto;Gf\nKEAN;6;0\nRETEGUI;7;0\n");
    run = runTool({"marks", "import", leagueName, "voti.csv", "--matchday", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("matchday 4: points stored 16, now 13: score --write"));
    run = runTool({"score", leagueName, "4", "--write"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    run = runTool({"marks", "import", leagueName, "voti.csv", "--matchday", "4"});
    EXPECT_THAT(run.out, Not(HasSubstr("points stored")));
}

// The README's published file in share/ gives the README's squad the marks its own CSV gives.
TEST_F(ToolTest, TheSharedPublishedFileGivesTheReadmesMarks) {
    const char* source = std::getenv("VIVIDAV_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    writeFile(
        "rosa.csv",
        "number,name,role,capped\n1,Bertolazzi,P,no\n12,Fumagalli,P,no\n2,Colombo,D,no\n3,Brambilla,D,no\n"
        "4,Oyelaran,D,yes\n5,Sangalli,D,no\n13,Pozzoli,D,no\n6,Quaglia,C,no\n7,Ravasi,C,no\n"
        "8,Terraneo,C,no\n14,Kowalczyk,C,yes\n15,Galbiati,C,no\n17,Nicolò,C,no\n9,Nyquist,A,yes\n"
        "10,Brivio,A,no\n11,Cattaneo,A,no\n16,Mauri,A,no\n");
    writeFile("voti1.csv",
              "player,mark,bonus,penalty\nBertolazzi,6.5,0,1\nColombo,6,0,0\nBrambilla,5.5,0,0.5\n"
              "Oyelaran,6.5,0,0\nQuaglia,7,3,0\nRavasi,6,0,0\nTerraneo,6.5,0,0\nKowalczyk,6,0,0\n"
              "Brivio,7.5,6,0\nCattaneo,5.5,0,0\nPozzoli,6,0,0\nNyquist,6,0,0\n");
    for (const char* name : {"OWN.QDL", "PUBLISHED.QDL"})
        ASSERT_EQ(runTool({"new", name, "--squad", "rosa.csv"}).exitCode, 0);
    ASSERT_EQ(runTool({"marks", "import", "OWN.QDL", "voti1.csv", "--matchday", "1"}).exitCode, 0);
    RunResult run = runTool({"marks", "import", "PUBLISHED.QDL",
                             std::string(source) + "/share/voti_giornata_1.csv", "--matchday", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("12 mark entries changed"));
    EXPECT_THAT(run.out, HasSubstr("5 players not in the squad skipped"));
    EXPECT_EQ(readFile("PUBLISHED.QDL"), readFile("OWN.QDL"));
}

}  // namespace
}  // namespace tool
