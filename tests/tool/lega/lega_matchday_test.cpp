// `lega matchday` over a whole league: four teams, five matchdays each scored from one marks file
// under a rulebook with a home factor, and the table worked out by hand; what is refused, and that
// nothing is written then.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <map>

#include "support/scratch_folder.h"
#include "support/spreadsheet_files.h"
#include "tool/run_tool.h"
#include "tool/season_bytes.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

const std::array<std::string, 4> teams{"Alfa", "Beta", "Gamma", "Delta"};
// Each team's players: the eleven starters of a 4 4 2, then a goalkeeper and a defender on the bench.
const std::array<std::pair<const char*, char>, 13> players{{{"P1", 'P'},
                                                            {"D1", 'D'},
                                                            {"D2", 'D'},
                                                            {"D3", 'D'},
                                                            {"D4", 'D'},
                                                            {"C1", 'C'},
                                                            {"C2", 'C'},
                                                            {"C3", 'C'},
                                                            {"C4", 'C'},
                                                            {"A1", 'A'},
                                                            {"A2", 'A'},
                                                            {"P2", 'P'},
                                                            {"D5", 'D'}}};

std::string roseCsv() {
    std::string csv = "team,number,name,role,capped\n";
    for (const std::string& team : teams)
        for (std::size_t k = 0; k < players.size(); ++k)
            csv += team + "," + std::to_string(k + 1) + "," + team + players[k].first + "," +
                   players[k].second + ",no\n";
    return csv;
}

std::string lineupsCsv() {
    std::string csv = "team,formation,starters,bench\n";
    for (const std::string& team : teams) {
        csv += team + ",4 4 2,";
        for (std::size_t k = 0; k < 11; ++k) csv += (k ? "|" : "") + team + players[k].first;
        csv += "," + team + "P2|" + team + "D5\n";
    }
    return csv;
}

// A team's matchday: every starter's mark, and the bonus of its two forwards (tenths).
struct TeamMarks {
    int mark;
    int bonusA1;
    int bonusA2 = 0;
};

// Matchday by matchday, Alfa, Beta, Gamma, Delta. With the home factor of 2 points the totals are
// (home team first):
//   1: Delta 74.5 - Alfa 66.0 (2-1),  Beta 80.0 - Gamma 60.5 (3-0)
//   2: Beta 68.0 - Delta 66.0 (1-1),  Gamma 73.0 - Alfa 72.0 (2-2)
//   3: Delta 62.5 - Gamma 65.5 (0-0), Alfa 86.0 - Beta 77.0 (4-2)
//   4: Alfa 68.0 - Delta 70.0 (1-1),  Gamma 92.0 - Beta 60.5 (5-0)
//   5: Delta 68.0 - Beta 71.5 (1-1),  Alfa 67.5 - Gamma 72.0 (1-2)
const std::array<std::array<TeamMarks, 4>, 5> season{{
    {{{60, 0}, {60, 120}, {55, 0}, {60, 65}}},
    {{{60, 60}, {60, 0}, {60, 50}, {60, 0}}},
    {{{60, 90, 90}, {60, 110}, {55, 50}, {55, 0}}},
    {{{60, 0}, {55, 0}, {60, 120, 120}, {60, 40}}},
    {{{55, 50}, {60, 55}, {60, 60}, {60, 0}}},
}};

// A team's league file, as `lega new` names it: the name in capitals.
std::string fileOf(const std::string& team) {
    std::string file = "L/";
    for (char c : team) file += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return file + ".QDL";
}

// The events that give a forward his bonus (tenths) under the default values: Gf 3, Ass 1, Amm -0.5.
struct Events {
    int goals = 0;
    int assists = 0;
    int yellow = 0;
};
Events eventsOf(int bonus) {
    const std::map<int, Events> events{{0, {}},         {40, {1, 1}},  {50, {1, 2}},
                                       {55, {2, 0, 1}}, {60, {2, 0}},  {65, {2, 1, 1}},
                                       {90, {3, 0}},    {110, {3, 2}}, {120, {4, 0}}};
    return events.at(bonus);
}

std::string decimalComma(int tenths) {
    return std::to_string(tenths / 10) + (tenths % 10 ? "," + std::to_string(tenths % 10) : "");
}

std::string capitals(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The marks file of a matchday as a sports site publishes it: title rows, a club's name on a row of
// its own, the header repeated for each club, names in capitals, a coach row, players of no team,
// decimal commas. Every team's players are a club; on matchday 1 Alfa's goalkeeper is s.v. without
// events (the bench goalkeeper comes on with the same mark).
std::string marksFile(int day) {
    const std::string header = "Cod.;Ruolo;Nome;Voto;Gf;Gs;Rp;Rs;Rf;Au;Amm;Esp;Ass\n";
    std::string csv = "Voti Fantacalcio - Giornata " + std::to_string(day) + "\n\nALTRI\n" + header +
                      "900;A;SCONOSCIUTO;7;1;0;0;0;0;0;0;0;0\n901;ALL;ALLENATORE ALTRI;6;0;0;0;0;0;0;0;0;0\n";
    for (std::size_t team = 0; team < teams.size(); ++team) {
        const TeamMarks& marks = season[static_cast<std::size_t>(day - 1)][team];
        csv += capitals(teams[team]) + "\n" + header;
        for (std::size_t k = 0; k < players.size(); ++k) {
            Events events = eventsOf(k == 9 ? marks.bonusA1 : k == 10 ? marks.bonusA2 : 0);
            std::string vote = day == 1 && team == 0 && k == 0 ? "s.v." : decimalComma(marks.mark);
            csv += std::to_string(100 * team + k) + ";" + std::string(1, players[k].second) + ";" +
                   capitals(teams[team] + players[k].first) + ";" + vote + ";" +
                   std::to_string(events.goals) + ";0;0;0;0;0;" + std::to_string(events.yellow) + ";0;" +
                   std::to_string(events.assists) + "\n";
        }
    }
    return csv;
}

std::string field(const std::string& file, std::size_t at, std::size_t width) {
    return file.substr(at, width);
}

class LegaMatchdayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeFile("rose.csv", roseCsv());
        writeFile("regole.toml", "[fattore_campo]\ncasa = 2.0\n");
        writeFile("formazioni.csv", lineupsCsv());
        RunResult run = runTool(
            {"lega", "new", "L", "--squads", "rose.csv", "--matchdays", "6", "--rules", "regole.toml"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    RunResult playMatchday(int day) {
        writeFile("voti" + std::to_string(day) + ".csv", marksFile(day));  // five published files
        return runTool({"lega", "matchday", "L", std::to_string(day), "--marks",
                        "voti" + std::to_string(day) + ".csv", "--lineups", "formazioni.csv"});
    }
    std::map<std::string, std::string> files() {
        std::map<std::string, std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator("L"))
            all[entry.path().filename().string()] = readFile(entry.path());
        return all;
    }
    ScratchFolder folder_;
};

TEST_F(LegaMatchdayTest, FiveMatchdaysGiveTheTableWorkedOutByHand) {
    for (int day = 1; day <= 5; ++day) {
        RunResult run = playMatchday(day);
        ASSERT_EQ(run.exitCode, 0) << "matchday " << day << ": " << run.err;
    }
    RunResult table = runTool({"lega", "table", "L"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_EQ(table.err, "") << "the files of every pairing agree";
    EXPECT_EQ(table.out,
              "Pos  Team                Pts   P   W   D   L  GF  GA   GD   Fantasy pts\n"
              "  1  Gamma                 8   5   2   2   1   9   6   +3         363.0\n"
              "  2  Delta                 7   5   1   4   0   5   4   +1         341.0\n"
              "  3  Alfa                  5   5   1   2   2   9   9    0         359.5\n"
              "  4  Beta                  5   5   1   2   2   7  11   -4         357.0\n");

    // Matchday 1 in the bytes of both files of Delta - Alfa, and the players who counted.
    std::string delta = readFile(fileOf("Delta"));
    std::string alfa = readFile(fileOf("Alfa"));
    std::size_t day = season::matchdayAt(1);
    EXPECT_EQ(field(delta, day, 30),
              "Alfa" + std::string(15, ' ') + "C" + std::string(2, '\0') + "745660" + "21");
    EXPECT_EQ(field(alfa, day, 30),
              "Delta" + std::string(14, ' ') + "F" + std::string(2, '\0') + "660745" + "12");
    EXPECT_EQ(field(alfa, day + season::slot(1), 20), "AlfaP1" + std::string(14, ' '));
    EXPECT_EQ(field(alfa, day + season::formation, 5), "4 4 2");
    auto markByte = [&](int player) {
        return static_cast<unsigned char>(alfa[season::playerAt(player) + season::markAt(1)]);
    };
    EXPECT_EQ(markByte(1), 0) << "the goalkeeper without a row";
    EXPECT_EQ(markByte(12), 60 + 128) << "the bench goalkeeper came on: fielded";
    EXPECT_EQ(markByte(2), 60 + 128);
    EXPECT_EQ(markByte(13), 60) << "a bench defender with a mark who did not come on";
    std::size_t deltaA1 = season::playerAt(10) + season::markAt(1);
    EXPECT_EQ(field(delta, deltaA1, 3), std::string("\xBC\x46\x05", 3))
        << "6 fielded; 2 goals and an assist 7.0 of bonus, a yellow card 0.5 of penalty";
}

TEST_F(LegaMatchdayTest, AnythingWrongForAnyTeamWritesNothing) {
    struct Case {
        const char* what;
        std::string marks;
        std::string lineups;
        std::vector<std::string> extra;
        const char* problem;
    };
    std::string badLineup = lineupsCsv();
    badLineup.replace(badLineup.find("GammaC2"), 7, "Nessuno");
    std::string shortLineup = lineupsCsv();
    shortLineup.replace(shortLineup.find("|DeltaA2"), 8, "");
    std::string withoutGamma = marksFile(1);
    withoutGamma.erase(withoutGamma.find("GAMMA\n"),
                       withoutGamma.find("DELTA\n") - withoutGamma.find("GAMMA\n"));
    const Case cases[] = {
        {"a lineup naming no player of the team", marksFile(1), badLineup, {}, "formazioni.csv:4: starter 7"},
        {"ten starters",
         marksFile(1),
         shortLineup,
         {},
         "formazioni.csv:5: the lineup needs 11 starters, not 10"},
        {"a team of no league", marksFile(1), lineupsCsv() + "Omega,4 4 2,,\n", {}, "'Omega' is no team"},
        {"a team none of whose players the file holds (its points would be 0, a matchday not played)",
         withoutGamma,
         lineupsCsv(),
         {},
         "Gamma: no player of its lineup has a mark in voti.csv: is it the file of matchday 1?"},
        {"a team whose points come to 0 (away at Beta: a mark of 1, two yellow cards)",
         withoutGamma +
             "GAMMA\nCod.;Ruolo;Nome;Voto;Gf;Gs;Rp;Rs;Rf;Au;Amm;Esp;Ass\n200;P;GAMMAP1;1;0;0;0;0;0;0;2;0;0\n",
         lineupsCsv(),
         {},
         "Gamma: its total is 0, which the full-screen program reads as a matchday not played"},
        {"a mark beyond the layout",
         marksFile(1) + "1;D;ALFAD5;13;0;0;0;0;0;0;0;0;0\n",
         lineupsCsv(),
         {},
         "voti.csv:"},
        {"a player in two rows",
         marksFile(1) + "2;D;BETAD5;6;0;0;0;0;0;0;0;0;0\n",
         lineupsCsv(),
         {},
         "Beta: BetaD5 is already on line"},
        {"a matchday beyond the league's",
         marksFile(1),
         lineupsCsv(),
         {"7"},
         "the league's matchdays are 1 to 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("voti.csv", c.marks);
        writeFile("formazioni.csv", c.lineups);
        const auto before = files();
        RunResult run = runTool({"lega", "matchday", "L", c.extra.empty() ? "1" : c.extra[0], "--marks",
                                 "voti.csv", "--lineups", "formazioni.csv"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr(c.problem));
        EXPECT_TRUE(files() == before) << "a file was written";
    }
}

// The same published table as an xlsx and as an ods sheet gives the same files as the CSV.
TEST_F(LegaMatchdayTest, ASpreadsheetServesAsTheCsvDoes) {
    ASSERT_EQ(playMatchday(1).exitCode, 0);
    const auto fromCsv = files();
    sheetfile::Rows rows;
    std::string text = marksFile(1);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        start = end + 1;
        std::vector<sheetfile::Cell> cells;
        for (std::size_t at = 0;;) {
            std::size_t semicolon = line.find(';', at);
            cells.emplace_back(line.substr(at, semicolon == std::string::npos ? semicolon : semicolon - at));
            if (semicolon == std::string::npos) break;
            at = semicolon + 1;
        }
        rows.push_back(cells);
    }
    for (const auto& [name, bytes] :
         {std::pair{std::string("voti.xlsx"), sheetfile::xlsxOf({{"Giornata 1", rows}})},
          std::pair{std::string("voti.ods"), sheetfile::odsOf({{"Giornata 1", rows}})}}) {
        SCOPED_TRACE(name);
        writeFile(name, bytes);
        RunResult run =
            runTool({"lega", "matchday", "L", "1", "--marks", name, "--lineups", "formazioni.csv"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(files() == fromCsv);
    }
}

// The rulebook's defence modifier: the goalkeeper's and three best defenders' marks averaging 6.0
// give 1 point (Delta's, and Alfa's with the bench goalkeeper), 5.5 nothing (Gamma's).
TEST_F(LegaMatchdayTest, TheDefenceModifierCountsInEveryTeamsPoints) {
    writeFile("L/regolamento.toml", "[fattore_campo]\ncasa = 2.0\n[modificatore_difesa]\n");
    ASSERT_EQ(playMatchday(1).exitCode, 0);
    std::size_t day = season::matchdayAt(1) + season::pointsFor;
    EXPECT_EQ(field(readFile(fileOf("Delta")), day, 8),
              "755670"
              "21")
        << "66 + 6.5 + 2 at home + 1";
    EXPECT_EQ(field(readFile(fileOf("Alfa")), day, 8),
              "670755"
              "12");
    EXPECT_EQ(field(readFile(fileOf("Beta")), day, 8),
              "810605"
              "30")
        << "66 + 12 + 2 + 1, against 60.5 + 0";
}

// A team's file that another program holds locked is waited for, then the matchday is refused whole.
TEST_F(LegaMatchdayTest, ATeamsFileInUseStopsTheMatchday) {
    writeFile("voti.csv", marksFile(1));
    const auto before = files();
    int held = ::open(fileOf("Gamma").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    RunResult run = runTool({"lega", "matchday", "L", "1", "--marks", "voti.csv", "--lineups",
                             "formazioni.csv", "--wait", "0.2"});
    ::close(held);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("is in use by another program"));
    EXPECT_TRUE(files() == before) << "no team's file was written";
}

TEST_F(LegaMatchdayTest, TheRulebooksNamesSettleWhoAPublishedNameIs) {
    writeFile("L/regolamento.toml", "[fattore_campo]\ncasa = 2.0\n[nomi]\n\"DIFENSORE X\" = \"AlfaD5\"\n");
    std::string marks = marksFile(1);
    marks.replace(marks.find(";ALFAD5;"), 8, ";DIFENSORE X;");
    writeFile("voti.csv", marks);
    RunResult run =
        runTool({"lega", "matchday", "L", "1", "--marks", "voti.csv", "--lineups", "formazioni.csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(static_cast<unsigned char>(readFile(fileOf("Alfa"))[season::playerAt(13) + season::markAt(1)]),
              60);
}

TEST_F(LegaMatchdayTest, TheTeamsOwnLineupsServeWithoutALineupsFile) {
    writeFile("voti.csv", marksFile(1));
    RunResult none = runTool({"lega", "matchday", "L", "1", "--marks", "voti.csv"});
    EXPECT_EQ(none.exitCode, 1);
    std::string once;  // a line a team, not one a slot
    for (const std::string& team : teams)
        once +=
            team + ": matchday 1 has no lineup: set it with lineup set, or give them all with --lineups\n";
    EXPECT_EQ(none.err, once);
    for (const std::string& team : teams) {
        std::vector<std::string> arguments{"lineup",      "set",   fileOf(team), "1",
                                           "--formation", "4 4 2", "--starters"};
        std::string starters;
        for (std::size_t k = 0; k < 11; ++k) starters += (k ? "," : "") + team + players[k].first;
        arguments.push_back(starters);
        arguments.push_back("--bench");
        arguments.push_back(team + "P2," + team + "D5");
        ASSERT_EQ(runTool(arguments).exitCode, 0);
    }
    writeFile("voti.csv", marksFile(1));
    RunResult run = runTool({"lega", "matchday", "L", "1", "--marks", "voti.csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(field(readFile(fileOf("Beta")), season::matchdayAt(1) + season::pointsFor, 8),
              "800605"
              "30");
}

}  // namespace
}  // namespace tool

namespace tool {
namespace {

// A published row is one footballer. Two teams whose players of different names it fits would each
// take his marks, one of them wrongly: refused, and settled by the rulebook's [nomi]; players of the
// same name in two teams (squads sharing players) both take it.
TEST(LegaMatchdayRows, ARowThatFitsPlayersOfTwoNamesInTwoTeamsIsRefused) {
    ScratchFolder folder;
    const std::string roles = "PDDDDCCCCAA";
    std::string rose = "team,number,name,role,capped\n", lineups = "team,formation,starters,bench\n";
    std::string marks = "Cod.;Ruolo;Nome;Voto;Gf\n";
    for (const std::string team : {"Alfa", "Beta"}) {
        lineups += team + ",4 4 2,";
        for (std::size_t k = 0; k < roles.size(); ++k) {
            const std::string name = k == 9    ? (team == "Alfa" ? "Zapata D." : "Zapata C.")
                                     : k == 10 ? "Rossi"
                                               : team + roles[k] + std::to_string(k);
            rose += team + "," + std::to_string(k + 1) + "," + name + "," + roles[k] + ",no\n";
            lineups += (k ? "|" : "") + name;
            if (k < 9) marks += "1;" + std::string(1, roles[k]) + ";" + name + ";6;0\n";
        }
        lineups += ",\n";
    }
    marks += "9;A;ZAPATA;8;2\n10;A;ROSSI;7;0\n";
    writeFile("rose.csv", rose);
    writeFile("formazioni.csv", lineups);
    writeFile("voti.csv", marks);
    ASSERT_EQ(runTool({"lega", "new", "Z", "--squads", "rose.csv", "--matchdays", "2"}).exitCode, 0);
    const std::string alfa = readFile("Z/ALFA.QDL"), beta = readFile("Z/BETA.QDL");
    const std::vector<std::string> matchday{"lega",    "matchday", "Z",         "1",
                                            "--marks", "voti.csv", "--lineups", "formazioni.csv"};
    RunResult run = runTool(matchday);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "voti.csv:20: 'ZAPATA' is Zapata D. of Alfa and Zapata C. of Beta; give the whole name "
              "or settle it in the rulebook's [nomi]\n")
        << "Rossi, one name in both squads, is no problem";
    EXPECT_EQ(readFile("Z/ALFA.QDL"), alfa);
    EXPECT_EQ(readFile("Z/BETA.QDL"), beta);

    writeFile("Z/regolamento.toml", "[nomi]\n\"ZAPATA\" = \"Zapata D.\"\n");
    run = runTool(matchday);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Nine players of 6, Rossi 7; Alfa's Zapata 8 with two goals (6 points of bonus).
    EXPECT_EQ(readFile("Z/ALFA.QDL").substr(season::matchdayAt(1) + season::pointsFor, 6), "750610");
    EXPECT_EQ(readFile("Z/BETA.QDL").substr(season::matchdayAt(1) + season::pointsFor, 6), "610750");
}

}  // namespace
}  // namespace tool
