// Inputs made to hurt the readers: numbers no double holds, keys and columns given twice, a mark
// that is only a point, a million columns, fields past any length a season has, and the cells a
// spreadsheet would run as formulas. Each is refused with one message naming the file, exit 1, and
// nothing written; the guarded cells of an export come back unchanged.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

struct Hostile {
    const char* what;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> files;  // written before the run
    std::string message;                       // in standard error
};

const std::string squadHeader = "number,name,role,capped\n";

// The season's JSON, with the player records given.
std::string seasonJson(const std::string& squad) {
    return R"({"version": 260, "matchdays": [], "squad": [)" + squad + "]}";
}

std::string manyColumns(std::size_t count) {
    std::string header = "player,mark";
    for (std::size_t k = 0; k < count; ++k) header += ",c" + std::to_string(k);
    return header + "\n";
}

const Hostile hostiles[] = {
    {"a number no double holds",
     {"import", "season.json", "NEW.QDL"},
     {{"season.json", R"({"version": 1e400, "matchdays": [], "squad": []})"}},
     "season.json: is not JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
    {"a key given twice",
     {"import", "season.json", "NEW.QDL"},
     {{"season.json", seasonJson(R"({"name": "Rossi"}, {"name": "Bianchi", "role": "D", "name": "Verdi"})")}},
     "season.json: squad[1].name: is given twice; each key may be given once"},
    {"a key given twice deep inside",
     {"import", "season.json", "NEW.QDL"},
     {{"season.json",
       seasonJson(
           R"({"name": "Rossi", "marks": [{"matchday": 1}, {"matchday": 2, "mark": 60, "mark": 70}]})")}},
     "season.json: squad[0].marks[1].mark: is given twice"},
    {"a mark that is only a point",
     {"marks", "import", leagueName, "marks.csv", "--matchday", "2"},
     {{"marks.csv", "player,mark\nRossi,.\n"}},
     "marks.csv:2: mark '.' is not a number of points"},
    {"a comma alone as a bonus",
     {"marks", "import", leagueName, "marks.csv", "--matchday", "2"},
     {{"marks.csv", "player,mark,bonus\nRossi,6,\",\"\n"}},
     "marks.csv:2: bonus ',' is not a number of points"},
    {"a column given twice",
     {"marks", "import", leagueName, "marks.csv", "--matchday", "2"},
     {{"marks.csv", "player,mark,bonus,Mark\nRossi,6,0,7\n"}},
     "marks.csv:1: column 'mark' is given twice (columns 2 and 4)"},
    {"many unknown columns, one message",
     {"marks", "import", leagueName, "marks.csv", "--matchday", "2"},
     {{"marks.csv", manyColumns(100) + "Rossi,6\n"}},
     "marks.csv:1: unknown columns 'c0', 'c1', 'c2', 'c3', 'c4' and 95 more\n"},
    {"a million columns",
     {"marks", "import", leagueName, "marks.csv", "--matchday", "2"},
     {{"marks.csv", manyColumns(1000000)}},
     "marks.csv: line 1: more than 4096 fields in one row\n"},
    {"a name far past any field",
     {"new", "NEW.QDL", "--squad", "squad.csv"},
     {{"squad.csv", squadHeader + "1,Rossi,P,no\n2,\"" + std::string(300000, 'x') + "\",D,no\n"}},
     "squad.csv: line 3: a field longer than 4096 bytes"},
    {"a long name told in one short line",
     {"new", "NEW.QDL", "--squad", "squad.csv"},
     {{"squad.csv", squadHeader + "1," + std::string(4000, 'y') + ",P,no\n"}},
     "squad.csv:2: name 'yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy...' (4000 bytes) is longer than 19 "
     "characters\n"},
};

void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.what;
}

class HostileInputTest : public ToolTest, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileInputTest, IsOneMessageExitOneAndNothingWritten) {
    const Hostile& hostile = GetParam();
    for (const auto& [name, text] : hostile.files) writeFile(name, text);
    const auto before = folderPicture();
    RunResult run = runTool(hostile.arguments);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr(hostile.message));
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err.substr(0, 2000);
    EXPECT_EQ(folderPicture(), before) << "a refused command changed a file";
}

INSTANTIATE_TEST_SUITE_P(Table, HostileInputTest, ::testing::ValuesIn(hostiles), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// Names a spreadsheet would run as formulas go out with a leading quote inside quotes, numbers as
// they are, and a season made again from the exported squad has the names unchanged.
TEST_F(ToolTest, FormulaCellsAreGuardedOnExportAndComeBackUnchanged) {
    writeFile(leagueName, season::leagueFile({{"=HYPERLINK(1)", " 1", 'P'},
                                              {"+39 Rossi", " 2", 'D'},
                                              {"-Verdi", " 3", 'D'},
                                              {"@Neri", " 4", 'C'},
                                              {"'=Quoted", " 5", 'C'},
                                              {"Plain", " 6", 'A'}}));
    ASSERT_EQ(runTool({"export", leagueName, "--out", "out"}).exitCode, 0);
    const std::string squad = readFile("out/squad.csv");
    for (const char* guarded : {"\"'=HYPERLINK(1)\"", "\"'+39 Rossi\"", "\"'-Verdi\"", "\"'@Neri\"",
                                "\"''=Quoted\"", "6,Plain,A,no"})
        EXPECT_THAT(squad, HasSubstr(guarded));
    RunResult made = runTool({"new", "AGAIN.QDL", "--squad", "out/squad.csv"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const std::string again = readFile("AGAIN.QDL");
    EXPECT_EQ(again.substr(season::playersStart), readFile(leagueName).substr(season::playersStart));
}

}  // namespace
}  // namespace tool
