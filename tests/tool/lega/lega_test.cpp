// The whole league run as a user runs it: `lega new` from rose.csv (the files, lega.toml, each
// team's calendar in its matchday records, read back in the record layout's bytes) and `lega table`
// over matchdays stored in both files of each pairing.
#include <gmock/gmock.h>

#include <map>

#include "support/scratch_folder.h"
#include "tool/run_tool.h"
#include "tool/season_bytes.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

const std::string roseCsv =
    "squadra,numero,nome,ruolo,tetto\n"
    "Real Brianza,1,Rossi,P,no\n"
    "Sporting Lambrate,1,Verdi,P,sì\n"
    "Real Brianza,2,Bianchi,d,yes\n"
    "Real Briantea,7,Nicolò,A,no\n";

std::string field(const std::string& file, std::size_t at, std::size_t width) {
    return file.substr(at, width);
}

std::string opponentOf(const std::string& file, int day) {
    std::string name = field(file, season::matchdayAt(day) + season::opponent, 19);
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

char venueOf(const std::string& file, int day) {
    return file[season::matchdayAt(day) + season::venue];
}

class LegaTest : public ::testing::Test {
  protected:
    ScratchFolder folder_;
};

TEST_F(LegaTest, NewMakesOneFileATeamWithItsCalendar) {
    writeFile("rose.csv", roseCsv);
    writeFile("mio.toml", "[fattore_campo]\ncasa = 1.0\n");
    RunResult run =
        runTool({"lega", "new", "L", "--squads", "rose.csv", "--matchdays", "7", "--rules", "mio.toml"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFile("L/lega.toml"),
              "# The league: its matchdays and its teams, each in a league file of its own in this folder.\n"
              "giornate = 7\n\n"
              "[[squadra]]\nnome = \"Real Brianza\"\nfile = \"REALBRIA.QDL\"\n\n"
              "[[squadra]]\nnome = \"Sporting Lambrate\"\nfile = \"SPORTING.QDL\"\n\n"
              "[[squadra]]\nnome = \"Real Briantea\"\nfile = \"REALBRI2.QDL\"\n");
    EXPECT_EQ(readFile("L/regolamento.toml"), "[fattore_campo]\ncasa = 1.0\n");

    const std::map<std::string, std::string> files{{"Real Brianza", readFile("L/REALBRIA.QDL")},
                                                   {"Sporting Lambrate", readFile("L/SPORTING.QDL")},
                                                   {"Real Briantea", readFile("L/REALBRI2.QDL")}};
    const std::string& brianza = files.at("Real Brianza");
    ASSERT_EQ(brianza.size(), season::playersStart + 2 * season::playerSize);
    EXPECT_EQ(field(brianza, season::playerAt(1), 23), "Rossi" + std::string(16, ' ') + "1P");
    EXPECT_EQ(field(brianza, season::playerAt(2), 23), "Bianchi" + std::string(12, ' ') + "S 2D");
    EXPECT_EQ(field(files.at("Sporting Lambrate"), season::playerAt(1), 20),
              "Verdi" + std::string(14, ' ') + "S")
        << "sì is capped";
    EXPECT_EQ(field(files.at("Real Briantea"), season::playerAt(1), 6), "Nicol\x95");

    // Three teams: each matchday one pairing and one rest; the two files of the pairing name each
    // other, one at home (C) and one away (F).
    std::map<std::string, int> rests;
    for (int day = 1; day <= 7; ++day) {
        int resting = 0;
        for (const auto& [team, file] : files) {
            std::string opponent = opponentOf(file, day);
            if (opponent == "Riposo") {
                ++resting;
                ++rests[team];
                EXPECT_EQ(venueOf(file, day), ' ');
                continue;
            }
            ASSERT_TRUE(files.count(opponent)) << opponent;
            const std::string& other = files.at(opponent);
            EXPECT_EQ(opponentOf(other, day), team) << "matchday " << day;
            EXPECT_NE(venueOf(file, day), venueOf(other, day));
            EXPECT_TRUE(venueOf(file, day) == 'C' || venueOf(file, day) == 'F');
            EXPECT_EQ(field(file, season::matchdayAt(day) + season::pointsFor, 8), std::string(8, '\0'))
                << "nothing played yet";
        }
        EXPECT_EQ(resting, 1) << "matchday " << day;
    }
    EXPECT_EQ(rests, (std::map<std::string, int>{
                         {"Real Brianza", 3}, {"Real Briantea", 2}, {"Sporting Lambrate", 2}}));
    EXPECT_EQ(field(brianza, season::matchdayAt(8), 429), std::string(429, '\0')) << "beyond the season";
}

TEST_F(LegaTest, NewRefusesWrongSquadsAndWritesNothing) {
    struct Case {
        const char* what;
        std::string csv;
        std::vector<std::string> extra;
        const char* problem;
    };
    const std::string header = "team,number,name,role,capped\n";
    const Case cases[] = {
        {"a team name of 20 characters",
         header + "A,1,Rossi,P,no\nAbcdefghijAbcdefghij,1,Verdi,P,no\n",
         {},
         "rose.csv:3: team name 'Abcdefghij"},
        {"one team", header + "A,1,Rossi,P,no\na,2,Verdi,P,no\n", {}, "a league has 2 to 20 teams, not 1"},
        {"a name twice in a team",
         header + "A,1,Rossi,P,no\nB,1,Rossi,P,no\nA,2,ROSSI,D,no\n",
         {},
         "rose.csv:4: the name 'ROSSI' is already in A on line 2"},
        {"two names of a team too alike",
         header + "A,1,Rossi,P,no\nB,1,Rossi Mario,P,no\nA,2,Rossi Mario,D,no\n",
         {},
         "rose.csv:4: 'Rossi Mario' and 'Rossi' of line 2 are too alike"},
        {"the rest's name",
         header + "A,1,Rossi,P,no\nRIPOSO,1,Verdi,P,no\n",
         {},
         "rose.csv:3: 'Riposo' is the name"},
        {"a column missing",
         "team,number,name,role\nA,1,Rossi,P\n",
         {},
         "the column 'capped' (or 'tetto') is missing"},
        {"a wrong role", header + "A,1,Rossi,X,no\nB,1,Verdi,P,no\n", {}, "rose.csv:2: "},
        {"41 matchdays",
         header + "A,1,Rossi,P,no\nB,1,Verdi,P,no\n",
         {"--matchdays", "41"},
         "a season has 1 to 40 matchdays, not 41"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("rose.csv", c.csv);
        std::vector<std::string> arguments{"lega", "new", "L", "--squads", "rose.csv"};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        RunResult run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr(c.problem));
        EXPECT_FALSE(std::filesystem::exists("L"));
    }
    std::string twentyOne = header;
    for (int team = 1; team <= 21; ++team) twentyOne += "T" + std::to_string(team) + ",1,Rossi,P,no\n";
    writeFile("rose.csv", twentyOne);
    EXPECT_THAT(runTool({"lega", "new", "L", "--squads", "rose.csv"}).err, HasSubstr("not 21"));

    writeFile("rose.csv", header + "A,1,Rossi,P,no\nB,1,Verdi,P,no\n");
    std::filesystem::create_directory("L");
    RunResult run = runTool({"lega", "new", "L", "--squads", "rose.csv"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("L: exists already; give --force"));
    EXPECT_FALSE(std::filesystem::exists("L/lega.toml"));
    EXPECT_EQ(runTool({"lega", "new", "L", "--squads", "rose.csv", "--force"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists("L/A.QDL"));
    EXPECT_THAT(readFile("L/regolamento.toml"), HasSubstr("[bonus]")) << "the defaults when none is given";

    writeFile("mio.toml", "[bonus]\nGf = \"tre\"\n");
    run = runTool({"lega", "new", "M", "--squads", "rose.csv", "--rules", "mio.toml"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("mio.toml:2:")) << "a rulebook is checked before it is copied in";
    EXPECT_FALSE(std::filesystem::exists("M"));
    EXPECT_EQ(runTool({"lega", "new", "M", "--squads", "rose.csv", "--rules", "L/regolamento.toml"}).exitCode,
              0)
        << "the defaults written out are a rulebook as it is read";
}

TEST_F(LegaTest, FileNamesComeFromTheNamesMadeUnique) {
    writeFile(
        "rose.csv",
        "team,number,name,role,capped\n"
        "Inter Nos,1,A,P,no\nInter-Nos 2,1,B,P,no\nINTERNOS,1,C,P,no\n\"!!!\",1,D,P,no\nÄ 1,1,E,P,no\n");
    ASSERT_EQ(runTool({"lega", "new", "L", "--squads", "rose.csv", "--matchdays", "2"}).exitCode, 0);
    std::string toml = readFile("L/lega.toml");
    for (const char* file : {"INTERNOS.QDL", "INTERNO2.QDL", "INTERNO3.QDL", "SQUADRA.QDL", "1.QDL"})
        EXPECT_THAT(toml, HasSubstr(std::string("file = \"") + file + "\"")) << file;
    EXPECT_THAT(toml, HasSubstr("nome = \"Ä 1\""));
}

// Four teams and two matchdays, each pairing stored in both of its files with `matchday set`.
// The calendar: matchday 1 Delta-Alfa and Beta-Gamma, matchday 2 Beta-Delta and Gamma-Alfa.
class LegaTableTest : public LegaTest {
  protected:
    void SetUp() override {
        writeFile(
            "rose.csv",
            "team,number,name,role,capped\nAlfa,1,A,P,no\nBeta,1,B,P,no\nGamma,1,C,P,no\nDelta,1,D,P,no\n");
        ASSERT_EQ(runTool({"lega", "new", "L", "--squads", "rose.csv", "--matchdays", "6"}).exitCode, 0);
    }
    void store(int day, const std::string& team, const std::string& points, const std::string& against) {
        ASSERT_EQ(runTool({"matchday", "set", "L/" + team + ".QDL", std::to_string(day), "--for", points,
                           "--against", against})
                      .exitCode,
                  0);
    }
    void play(int day, const std::string& home, const std::string& away, const std::string& homePoints,
              const std::string& awayPoints) {
        std::string homeFile = readFile("L/" + home + ".QDL");
        ASSERT_EQ(textcase(opponentOf(homeFile, day)), away) << "matchday " << day;
        ASSERT_EQ(venueOf(homeFile, day), 'C');
        store(day, home, homePoints, awayPoints);
        store(day, away, awayPoints, homePoints);
    }
    static std::string textcase(std::string name) {
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    }
    void playTwoMatchdays() {
        play(1, "DELTA", "ALFA", "72.5", "66");  // 2-1
        play(1, "BETA", "GAMMA", "60", "60");    // 0-0
        play(2, "BETA", "DELTA", "78", "65.5");  // 3-0
        play(2, "GAMMA", "ALFA", "70", "71.5");  // 1-1
    }
};

TEST_F(LegaTableTest, TheTableWorkedOutByHand) {
    playTwoMatchdays();
    RunResult run = runTool({"lega", "table", "L"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Pos  Team                Pts   P   W   D   L  GF  GA   GD   Fantasy pts\n"
              "  1  Beta                  4   2   1   1   0   3   0   +3         138.0\n"
              "  2  Delta                 3   2   1   0   1   2   4   -2         138.0\n"
              "  3  Gamma                 2   2   0   2   0   1   1    0         130.0\n"
              "  4  Alfa                  1   2   0   1   1   2   3   -1         137.5\n");
    run = runTool({"lega", "table", "L", "--csv"});
    EXPECT_EQ(run.out,
              "pos,team,points,played,won,drawn,lost,goals_for,goals_against,goal_difference,fantasy_points\n"
              "1,Beta,4,2,1,1,0,3,0,3,138.0\n"
              "2,Delta,3,2,1,0,1,2,4,-2,138.0\n"
              "3,Gamma,2,2,0,2,0,1,1,0,130.0\n"
              "4,Alfa,1,2,0,1,1,2,3,-1,137.5\n");
}

TEST_F(LegaTableTest, APairingWhoseFilesDisagreeIsTold) {
    store(1, "DELTA", "72.5", "66");
    RunResult run = runTool({"lega", "table", "L"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.err, HasSubstr("matchday 1: the files of Alfa and Delta disagree"));
}

TEST_F(LegaTableTest, ThePageLinksEveryTeamsSeasonPageWrittenBesideIt) {
    playTwoMatchdays();
    std::filesystem::create_directory("pagine");
    RunResult run = runTool({"lega", "table", "L", "--html", "pagine/lega.html"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string page = readFile("pagine/lega.html");
    EXPECT_THAT(page, HasSubstr("<html lang=\"it\">"));
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("http"), std::string::npos) << "nothing fetched";
    EXPECT_THAT(page, HasSubstr("@media print"));
    for (const char* team : {"ALFA", "BETA", "GAMMA", "DELTA"}) {
        EXPECT_THAT(page, HasSubstr(std::string("<a href=\"") + team + ".html\">")) << team;
        std::string teamPage = readFile(std::string("pagine/") + team + ".html");
        EXPECT_THAT(teamPage, HasSubstr("<!DOCTYPE html>")) << team;
    }
    EXPECT_THAT(readFile("pagine/BETA.html"), HasSubstr("Beta")) << "the team's page bears its name";
    // The table, the results of matchdays 1 and 2, the calendar from matchday 3, one trend line a team.
    EXPECT_THAT(page,
                HasSubstr("<td>4</td><td>2</td><td>1</td><td>1</td><td>0</td><td>3</td><td>0</td><td>+3</td>"
                          "<td>138.0</td>"));
    EXPECT_THAT(page,
                HasSubstr("<a href=\"BETA.html\">Beta</a></td><td class=\"testo\"><a href=\"DELTA.html\">"
                          "Delta</a></td><td>78.0 &ndash; 65.5</td><td>3 &ndash; 0</td>"));
    std::size_t calendar = page.find("<h2>Calendario</h2>");
    ASSERT_NE(calendar, std::string::npos);
    EXPECT_NE(page.find("<h3>Giornata 3</h3>", calendar), std::string::npos);
    EXPECT_EQ(page.find("<h3>Giornata 2</h3>", calendar), std::string::npos);
    std::size_t lines = 0;
    for (std::size_t at = page.find("<polyline"); at != std::string::npos;
         at = page.find("<polyline", at + 1))
        ++lines;
    EXPECT_EQ(lines, 4u);

    EXPECT_THAT(page, HasSubstr("<h1>Classifica: L</h1>")) << "without a title, the folder's name";

    // The league's rulebook: its title heads every page, its giornate_giocatore counts the players'
    // figures of each team's page as report counts them.
    writeFile("L/regolamento.toml", "[stagione]\ntitolo = \"Fantalega 2026-27\"\ngiornate_giocatore = 38\n");
    ASSERT_EQ(runTool({"lega", "table", "L", "--html", "pagine/lega.html"}).exitCode, 0);
    EXPECT_THAT(readFile("pagine/lega.html"), HasSubstr("<h1>Classifica: Fantalega 2026-27</h1>"));
    const std::string beta = readFile("pagine/BETA.html");
    EXPECT_THAT(beta, HasSubstr("<h1>Il resoconto della stagione: Beta - Fantalega 2026-27</h1>"));
    EXPECT_THAT(beta, HasSubstr("dalla 1 alla 38 (il programma conta solo dalla 1 alla 30)"));
    ASSERT_EQ(runTool({"report", "L/BETA.QDL", "--html", "beta.html"}).exitCode, 0);
    EXPECT_THAT(readFile("beta.html"),
                HasSubstr("dalla 1 alla 38 (il programma conta solo dalla 1 alla 30)"));

    EXPECT_EQ(runTool({"lega", "table", "L", "--html", "L/ALFA.QDL"}).exitCode, 1)
        << "never over a team's file";
    EXPECT_THAT(readFile("L/ALFA.QDL").substr(0, 2), std::string("\x04\x01", 2));
}

}  // namespace
}  // namespace tool
