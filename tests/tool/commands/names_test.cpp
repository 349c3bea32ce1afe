// The rule of names in the season command: names outside code page 437 stored as their closest
// letters, squad changes that would make two names too alike refused, and lookups by the rule.
#include <gmock/gmock.h>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

TEST_F(ToolTest, NamesOutsideTheCodePageAreStoredAsTheirClosestLetters) {
    writeFile("squad.csv", "number,name,role,capped\n1,Çalhanoğlu,C,no\n2,Szczęsny,P,no\n");
    RunResult run = runTool({"new", "NEW.QDL", "--squad", "squad.csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("squad.csv:2: name 'Çalhanoğlu': 'ğ' stored as 'g'"));
    EXPECT_THAT(run.out, HasSubstr("squad.csv:3: name 'Szczęsny': 'ę' stored as 'e'"));
    std::string file = readFile("NEW.QDL");
    EXPECT_EQ(file.substr(season::playerAt(1) + season::name, 10),
              "\x80"
              "alhanoglu");
    EXPECT_EQ(file.substr(season::playerAt(2) + season::name, 8), "Szczesny");

    run = runTool({"squad", "add", "NEW.QDL", "--name", "Ødegaard", "--number", "8", "--role", "C"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("added player 3: Odegaard"));
    EXPECT_THAT(run.out, HasSubstr("name 'Ødegaard': 'Ø' stored as 'O'"));
    const std::string before = readFile("NEW.QDL");
    run = runTool(
        {"squad", "add", "NEW.QDL", "--name", "Kamiński", "--number", "9", "--role", "D", "--strict"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("name 'Kamiński': character 5 'ń' (U+0144) is not in code page 437"));
    EXPECT_EQ(readFile("NEW.QDL"), before);
}

TEST_F(ToolTest, SquadChangesKeepNamesApart) {
    struct Case {
        std::vector<std::string> arguments;
        const char* problem;  // empty: done
    };
    const Case cases[] = {
        {{"squad", "add", leagueName, "--name", "Marco Rossi", "--number", "30", "--role", "C"},
         "the name 'Marco Rossi' is too alike to 'Rossi': a published name could mean either"},
        {{"squad", "add", leagueName, "--name", "RUSSO'", "--number", "30", "--role", "C"},
         "the name 'RUSSO'' is too alike to 'Russo'"},
        {{"squad", "edit", leagueName, "Verdi", "--name", "Neri G."},
         "the name 'Neri G.' is too alike to 'Neri'"},
        {{"squad", "add", leagueName, "--name", "Rossini", "--number", "30", "--role", "C"}, ""},
        {{"squad", "edit", leagueName, "Verdi", "--name", "Verdi Giuseppe"}, ""},  // alike only to himself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[1] + " " + c.arguments[4]);
        writeFile(leagueName, smallSeason());
        RunResult run = runTool(c.arguments);
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_THAT(run.err, HasSubstr(c.problem));
            EXPECT_EQ(league(), smallSeason());
        }
    }
}

TEST_F(ToolTest, LookupsFollowTheRuleOfNames) {
    std::string file = smallSeason();
    season::put(file, season::playerAt(10) + season::name, "Lautaro Mart\xA1nez", 19);
    season::put(file, season::playerAt(11) + season::name, "Josep Martinez", 19);
    writeFile(leagueName, file);
    writeFile("marks.csv", "player,mark\nMARTINEZ L.,7\nMARTINEZ J.,6\n");
    RunResult run = runTool({"marks", "import", leagueName, "marks.csv", "--matchday", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string after = readFile(leagueName);
    EXPECT_EQ(after[season::playerAt(10) + season::markAt(2)], 70);
    EXPECT_EQ(after[season::playerAt(11) + season::markAt(2)], 60);

    writeFile("marks.csv", "player,mark\nMARTINEZ,7\n");
    run = runTool({"marks", "import", leagueName, "marks.csv", "--matchday", "2"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("marks.csv:2: 'MARTINEZ' may be Lautaro Martínez or Josep Martinez"));
    // A list number still comes before the rule: "7" is Ferrari, not a word of a name.
    run = runTool({"squad", "remove", leagueName, "7"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("Ferrari"));
}

}  // namespace
}  // namespace tool
