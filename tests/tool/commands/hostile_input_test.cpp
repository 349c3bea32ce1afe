// Inputs made to hurt the readers: numbers no double holds, keys and columns given twice, a mark
// that is only a point, a million columns, fields past any length a season has, and the cells a
// spreadsheet would run as formulas. Each is refused with one message naming the file, exit 1, and
// nothing written; the guarded cells of an export come back unchanged.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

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
    {"an import over its own JSON",
     {"import", "j.json", "j.json", "--force"},
     {{"j.json", seasonJson("")}},
     "j.json: is the JSON being imported; the league file needs a name of its own"},
    {"a new season over its own squad",
     {"new", "r.csv", "--squad", "r.csv", "--force"},
     {{"r.csv", squadHeader + "1,Rossi,P,no\n"}},
     "r.csv: is the squad CSV being read; the league file needs a name of its own"},
    {"an export over the league it exports",
     {"export", "squad.csv", "--out", "."},
     {{"squad.csv", smallSeason()}},
     "./squad.csv: is the league file itself; nothing was written"},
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

namespace tool {
namespace {

// The regular files of the folder and their bytes (reading the pipe would wait for ever).
std::map<std::string, std::string> regularFiles() {
    std::map<std::string, std::string> picture;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.is_regular_file()) picture[entry.path().filename().string()] = readFile(entry.path());
    return picture;
}

// Inputs that are no regular file, in a folder of their own: refused at once, the file named once,
// nothing written.
TEST_F(ToolTest, AnInputThatIsNoRegularFileIsRefusedAtOnce) {
    std::filesystem::create_directory("in");
    ASSERT_EQ(::mkfifo("in/pipe", 0600), 0);
    std::filesystem::create_directory("in/folder");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"new", "NEW.QDL", "--squad", "in/pipe"}, "in/pipe: is a named pipe, not a regular file\n"},
        {{"new", "NEW.QDL", "--squad", "in/folder"}, "in/folder: is a folder, not a regular file\n"},
        {{"marks", "import", leagueName, "in/pipe", "--matchday", "2"}, "in/pipe: is a named pipe"},
        {{"marks", "import", leagueName, "in/folder", "--matchday", "2"}, "in/folder: is a folder"},
        {{"import", "in/pipe", "NEW.QDL"}, "in/pipe: is a named pipe, not a regular file\n"},
        {{"import", "in/folder", "NEW.QDL"}, "in/folder: is a folder, not a regular file\n"},
        {{"squad", "list", "in/pipe"}, "in/pipe: is a named pipe, not a regular file\n"},
        {{"matchday", "set", "in/pipe", "1", "--opponent", "X"}, "in/pipe: is a named pipe"},
        {{"check", "in/folder"}, "in/folder: is a folder, not a regular file\n"},
        {{"check", "missing.QDL"}, "missing.QDL: cannot be opened: No such file or directory\n"},
    };
    const auto before = regularFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[c.arguments.size() > 3 ? 3 : 1]);
        const RunResult run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr(c.message));
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(regularFiles(), before);
    }
}

// A link planted in a folder anyone may write to is not written through by an export or a page, and
// nothing is written in its place; the league file's own link is still followed.
TEST_F(ToolTest, AnOutputIsNotWrittenThroughAPlantedLink) {
    std::filesystem::create_directory("shared");
    std::filesystem::permissions("shared", std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    writeFile("victim", "precious");
    std::filesystem::create_symlink("../victim", "shared/squad.csv");
    std::filesystem::create_symlink("../victim", "shared/page.html");
    RunResult run = runTool({"export", leagueName, "--out", "shared"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err,
                HasSubstr("shared/squad.csv: is a symbolic link of another user or in a folder others "
                          "may write to; nothing was written through it"));
    run = runTool({"report", leagueName, "--html", "shared/page.html"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(readFile("victim"), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink("shared/squad.csv"));
    std::filesystem::create_symlink("../" + leagueName, "shared/LINK.QDL");
    EXPECT_EQ(runTool({"matchday", "set", "shared/LINK.QDL", "1", "--opponent", "Alfa"}).exitCode, 0);
    EXPECT_EQ(league().substr(season::matchdayAt(1) + season::opponent, 4), "Alfa");
}

// Standard input is "-" where a command reads a table or a season.
TEST_F(ToolTest, StandardInputIsADash) {
    writeFile("squad.csv", "number,name,role,capped\n1,Rossi,P,no\n");
    ASSERT_EQ(
        std::system((std::string(VIVIDAV_LEAGUE) + " new NEW.QDL --squad - <squad.csv >/dev/null").c_str()),
        0);
    EXPECT_EQ(readFile("NEW.QDL").size(), season::playersStart + season::playerSize);
}

// A season larger than this machine's memory (a sparse file costs no disk) is refused by its size,
// before any of it is read.
TEST_F(ToolTest, AnInputLargerThanMemoryIsRefused) {
    std::filesystem::create_directory("in");
    const int fd = ::open("in/huge.json", O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    const bool sparse = ::ftruncate(fd, static_cast<off_t>(pages) * pageSize + (1 << 20)) == 0;
    ::close(fd);
    if (!sparse) GTEST_SKIP() << "no sparse file that large here";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"import", "in/huge.json", "NEW.QDL"}, {"squad", "list", "in/huge.json"}}) {
        const RunResult run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr("in/huge.json: is too large to read"));
    }
    EXPECT_FALSE(std::filesystem::exists("NEW.QDL"));
}

}  // namespace
}  // namespace tool
