// Every writing subcommand checks all of its input first: a wrong input is named with its place and
// the limit it breaks, the exit code is 1 (2 for a wrong command line), and no file changes.
#include <gmock/gmock.h>

#include <cctype>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

struct BadInput {
    const char* what;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> files;  // written before the run
    int exitCode;
    std::vector<std::string> messages;  // each must be in standard error
};

const std::string squadHeader = "number,name,role,capped\n";
const std::string marksHeader = "matchday,player,mark,bonus,penalty,fielded\n";
const std::vector<std::string> elevenByNumber{"--starters", "1,2,3,4,5,6,7,8,9,10,11"};

std::vector<std::string> lineupWith(std::string starters) {
    return {"lineup", "set", leagueName, "2", "--starters", std::move(starters)};
}

const BadInput badInputs[] = {
    {"new over an existing file",
     {"new", leagueName, "--squad", "squad.csv"},
     {{"squad.csv", squadHeader}},
     1,
     {"SEASON.QDL: exists already; give --force to replace it"}},
    {"a name longer than 19 characters",
     {"new", "NEW.QDL", "--squad", "squad.csv"},
     {{"squad.csv", squadHeader + "1,Rossi,P,no\n2,Bartolomeo Santamaria,D,no\n"}},
     1,
     {"squad.csv:3: name 'Bartolomeo Santamaria' is longer than 19 characters"}},
    {"a list number longer than 2",
     {"new", "NEW.QDL", "--squad", "squad.csv"},
     {{"squad.csv", squadHeader + "123,Rossi,P,no\n"}},
     1,
     {"squad.csv:2: list number '123' is longer than 2 characters"}},
    {"every problem of a squad CSV at once",
     {"new", "NEW.QDL", "--squad", "squad.csv"},
     {{"squad.csv", squadHeader + "1,Rossi,P,no\n2,Bianchi,X,maybe\n3,rossi,D,no\n"}},
     1,
     {"squad.csv:3: role 'X' is not P, D, C or A", "squad.csv:3: capped 'maybe' is not yes, no, 1, 0 or *",
      "squad.csv:4: the name 'rossi' is already on line 2"}},
    {"a character code page 437 lacks, under --strict",
     {"new", "NEW.QDL", "--squad", "squad.csv", "--strict"},
     {{"squad.csv", squadHeader + "1,Łukasz,P,no\n"}},
     1,
     {"squad.csv:2: name 'Łukasz': character 1 'Ł' (U+0141) is not in code page 437"}},
    {"a character without close code page 437 letters",
     {"new", "NEW.QDL", "--squad", "squad.csv"},
     {{"squad.csv", squadHeader + "1,Ξανθη,P,no\n"}},
     1,
     {"squad.csv:2: name 'Ξανθη': character 1 'Ξ' (U+039E) is not in code page 437"}},
    {"names too alike to be told apart",
     {"new", "NEW.QDL", "--squad", "squad.csv"},
     {{"squad.csv", squadHeader + "1,Lautaro Martínez,A,no\n2,Josep Martinez,P,no\n3,MARTINEZ,A,no\n"}},
     1,
     {"squad.csv:4: the name 'MARTINEZ' is too alike to 'Lautaro Martínez' on line 2: a published name could "
      "mean either; tell them apart (a first name or an initial)"}},
    {"a squad CSV without a column",
     {"new", "NEW.QDL", "--squad", "squad.csv"},
     {{"squad.csv", "number,name,role\n1,Rossi,P\n"}},
     1,
     {"squad.csv:1: no column 'capped'"}},
    {"a mark above 12.7",
     {"marks", "import", leagueName, "marks.csv"},
     {{"marks.csv", marksHeader + "1,Bianchi,12.8,0,0,yes\n"}},
     1,
     {"marks.csv:2: mark 12.8 is above 12.7"}},
    {"bonus and penalty above 12.7, a mark of two decimals",
     {"marks", "import", leagueName, "marks.csv"},
     {{"marks.csv", marksHeader + "1,Bianchi,6,13,0,yes\n1,Verdi,6.55,0,12.8,no\n"}},
     1,
     {"marks.csv:2: bonus 13 is above 12.7", "marks.csv:3: mark '6.55' has more than one decimal place",
      "marks.csv:3: penalty 12.8 is above 12.7"}},
    {"a matchday outside 1 to 40",
     {"marks", "import", leagueName, "marks.csv"},
     {{"marks.csv", marksHeader + "41,Bianchi,6,0,0,yes\n"}},
     1,
     {"marks.csv:2: matchday 41 is outside 1 to 40"}},
    {"a duplicate player in one matchday, by name and by number",
     {"marks", "import", leagueName, "marks.csv"},
     {{"marks.csv", marksHeader + "3,Bianchi,6,0,0,yes\n3,2,6.5,0,0,yes\n"}},
     1,
     {"marks.csv:3: player '2' is already in matchday 3 on line 2"}},
    {"an unknown player, with the closest names",
     {"marks", "import", leagueName, "marks.csv", "--matchday", "2"},
     {{"marks.csv", "player,mark\nRosi,6\n"}},
     1,
     {"marks.csv:2: no player 'Rosi' in the squad; closest: Rossi, Neri, Russo"}},
    {"marks without a mark column",
     {"marks", "import", leagueName, "marks.csv", "--matchday", "1"},
     {{"marks.csv", "player,bonus\nRossi,3\n"}},
     1,
     {"marks.csv:1: no column 'mark'"}},
    {"marks without a matchday",
     {"marks", "import", leagueName, "marks.csv"},
     {{"marks.csv", "player,mark\nRossi,6\n"}},
     1,
     {"marks.csv: has no matchday column; give --matchday N"}},
    {"a quote left open",
     {"marks", "import", leagueName, "marks.csv"},
     {{"marks.csv", marksHeader + "1,\"Bianchi,6,0,0,yes\n"}},
     1,
     {"marks.csv: line 2:"}},
    {"points above 99.9",
     {"matchday", "set", leagueName, "2", "--for", "100", "--against", "7x"},
     {},
     1,
     {"points for 100 is above 99.9, the most the file can hold",
      "points against '7x' is not a number of points (6.5 or 6,5)"}},
    {"a matchday 0",
     {"matchday", "set", leagueName, "0", "--for", "70"},
     {},
     1,
     {"matchday 0 is outside 1 to 40"}},
    {"an opponent longer than 19 characters",
     {"matchday", "set", leagueName, "2", "--opponent", "Polisportiva Lambratese"},
     {},
     1,
     {"opponent 'Polisportiva Lambratese' is longer than 19 characters"}},
    {"a player in the lineup twice",
     lineupWith("Rossi,2,3,4,5,6,7,8,9,10,rossi"),
     {},
     1,
     {"starter 11: 'rossi' is in the lineup twice"}},
    {"ten starters", lineupWith("1,2,3,4,5,6,7,8,9,10"), {}, 1, {"the lineup needs 11 starters, not 10"}},
    {"a lineup name of no squad player",
     lineupWith("Rossi,2,3,4,5,6,7,8,9,10,Ricc"),
     {},
     1,
     {"starter 11: no player 'Ricc' in the squad; closest: Ricci"}},
    {"a new player's name taken",
     {"squad", "add", leagueName, "--name", "ROSSI", "--number", "2", "--role", "A"},
     {},
     1,
     {"a player named 'ROSSI' is in the squad already"}},
    {"a list number two players share",
     {"marks", "import", leagueName, "marks.csv", "--matchday", "2"},
     {{"marks.csv", "player,mark\n12,6\n"}},
     1,
     {"marks.csv:2: list number 12 belongs to more than one player; give the name"}},
    {"removing a player with marks",
     {"squad", "remove", leagueName, "Rossi"},
     {},
     1,
     {"removing 'Rossi' would lose his past: his marks of 1 matchday (1) go with him. A transfer keeps it: "
      "`squad sell` keeps him out of later lineups; give --force to remove him all the same"}},
    {"a JSON text too long for its field",
     {"import", "season.json", "NEW.QDL"},
     {{"season.json",
       R"({"version": 260, "matchdays": [{"matchday": 1, "formation": "4 4 2 1"}], "squad": []})"}},
     1,
     {"season.json: matchdays[0].formation: is longer than 5 characters"}},
    {"an unknown option", {"score", leagueName, "1", "--max-sub", "2"}, {}, 2, {"--max-sub"}},
    {"a matchday that is no number", {"score", leagueName, "x"}, {}, 2, {"N"}},
};

void PrintTo(const BadInput& bad, std::ostream* out) {
    *out << bad.what;
}

class BadInputTest : public ToolTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, IsNamedAndNothingIsWritten) {
    const BadInput& bad = GetParam();
    for (const auto& [name, text] : bad.files) writeFile(name, text);
    const auto before = folderPicture();
    RunResult run = runTool(bad.arguments);
    EXPECT_EQ(run.exitCode, bad.exitCode) << run.err;
    for (const std::string& message : bad.messages) EXPECT_THAT(run.err, HasSubstr(message));
    EXPECT_EQ(folderPicture(), before) << "a refused command changed a file";
}

INSTANTIATE_TEST_SUITE_P(Table, BadInputTest, ::testing::ValuesIn(badInputs), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST_F(ToolTest, ManyUnknownPlayersAreAllNamedTheFirstWithTheClosestNames) {
    std::string marks = "player,mark\n";
    for (int k = 1; k <= 25; ++k) marks += "Sconosciuto" + std::to_string(k) + ",6\n";
    writeFile("marks.csv", marks);
    RunResult run = runTool({"marks", "import", leagueName, "marks.csv", "--matchday", "2"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("marks.csv:21: no player 'Sconosciuto20' in the squad; closest: "));
    EXPECT_THAT(run.err, HasSubstr("marks.csv:26: no player 'Sconosciuto25' in the squad\n"));
}

TEST_F(ToolTest, AnOldVersionIsConvertedFirst) {
    std::string old = league();
    old[0] = 3;  // version 259, whose records the file does not have: refused before they are read
    writeFile(leagueName, old);
    RunResult run = runTool({"matchday", "set", leagueName, "1", "--for", "70"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("is an old version (1.3); convert it first with: vividav-league convert"));
    EXPECT_EQ(league(), old);
}

}  // namespace
}  // namespace tool
