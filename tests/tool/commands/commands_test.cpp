// The subcommands' main paths, read back in the bytes of the record layout: a new season, a transfer,
// a matchday and a lineup stored as the program's dialogs store them, a conversion, the check of a
// file and a report on standard output.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cctype>
#include <cstddef>

#include "support/league_bytes.h"
#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

std::string text(const std::string& file, std::size_t at, std::size_t width) {
    return file.substr(at, width);
}

TEST_F(ToolTest, NewLaysTheSquadOutInPlayerRecords) {
    writeFile("rosa.csv", "number,name,role,capped\n7,\"De Rossi, D.\",c,yes\n12,Nicolò,P,no\n");
    RunResult run = runTool({"new", "MIA.QDL", "--squad", "rosa.csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string file = readFile("MIA.QDL");
    ASSERT_EQ(file.size(), season::playersStart + 2 * season::playerSize);
    EXPECT_EQ(file.substr(0, 32), std::string("\x04\x01", 2) + "Tavu software QUADRIVELLO 1.1b");
    EXPECT_EQ(file.substr(32, std::size_t{40} * 429), std::string(std::size_t{40} * 429, '\0'))
        << "40 empty matchdays";
    std::size_t first = season::playerAt(1);
    EXPECT_EQ(text(file, first, 23), "De Rossi, D.       S 7C");
    EXPECT_EQ(text(file, first + 23, 180), std::string(180, '\0'));
    EXPECT_EQ(text(file, season::playerAt(2), 23), "Nicol\x95" + std::string(14, ' ') + "12P")
        << "ò is 149 in code page 437";
}

TEST_F(ToolTest, NewReadsTheItalianSeparator) {
    writeFile("rosa.csv", "number;name;role;capped\n1;Rossi;P;no\n");
    ASSERT_EQ(runTool({"new", "MIA.QDL", "--squad", "rosa.csv", "--sep", ";"}).exitCode, 0);
    EXPECT_EQ(text(readFile("MIA.QDL"), season::playerAt(1), 23), "Rossi" + std::string(16, ' ') + "1P");
    EXPECT_EQ(runTool({"new", "MIA.QDL", "--squad", "rosa.csv", "--sep", ";", "--force"}).exitCode, 0);
}

TEST_F(ToolTest, MatchdayIsStoredAsTheMatchdayEntryStoresIt) {
    // 72.5 and 65 points: "725" and "650", goals 2 and 0; 71.5 would give 1 goal.
    RunResult run =
        runTool({"matchday", "set", leagueName, "3", "--opponent", "Sporting Lambrate", "--home", "--for",
                 "72,5", "--against", "65", "--date", "14-09-2026", "--formation", "4 3 3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string file = league();
    std::size_t day = season::matchdayAt(3);
    EXPECT_EQ(text(file, day + season::opponent, 19), "Sporting Lambrate  ");
    EXPECT_EQ(file[day + season::venue], 'C');
    EXPECT_EQ(text(file, day + season::pointsFor, 8),
              "725650"
              "20");
    EXPECT_EQ(text(file, day + season::formation, 15),
              "4 3 3"
              "14-09-2026");
    ASSERT_EQ(runTool({"matchday", "set", leagueName, "3", "--for", "6", "--away"}).exitCode, 0);
    file = league();
    EXPECT_EQ(text(file, day + season::pointsFor, 8),
              "60 650"
              "00")
        << "6 points are 60 tenths, no goal";
    EXPECT_EQ(file[day + season::venue], 'T');
    EXPECT_EQ(text(file, day + season::opponent, 19), "Sporting Lambrate  ") << "fields not given stay";
}

TEST_F(ToolTest, LineupStoresTheSquadNamesInTheirSlots) {
    RunResult run = runTool({"lineup", "set", leagueName, "2", "--formation", "4 4 2", "--starters",
                             "rossi,2,3,4,5,6,7,8,9,10,Ricci", "--bench", "MARINO"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string file = league();
    std::size_t day = season::matchdayAt(2);
    EXPECT_EQ(text(file, day + season::slot(1), 20), "Rossi               ")
        << "the name as the squad has it";
    EXPECT_EQ(text(file, day + season::slot(10), 20), "Colombo             ");
    EXPECT_EQ(text(file, day + season::slot(11), 20), "Ricci               ");
    EXPECT_EQ(text(file, day + season::slot(12), 20), "Marino              ");
    EXPECT_EQ(text(file, day + season::slot(13), std::size_t{6} * 20), std::string(std::size_t{6} * 20, ' '))
        << "the rest of the bench empty";
    EXPECT_EQ(text(file, day + season::slot(0), 20), std::string(20, '\0')) << "slot 0 is never written";
    EXPECT_EQ(text(file, day + season::formation, 5), "4 4 2");
}

TEST_F(ToolTest, TransfersKeepMarksAndFollowRenames) {
    std::string file = league();
    season::setSlot(file, 1, 1, "ROSSI");
    season::setSlot(file, 5, 14, "rossi");
    season::setMark(file, 2, 4, 70, 30, 0);
    writeFile(leagueName, file);

    ASSERT_EQ(runTool({"squad", "edit", leagueName, "Rossi", "--name", "Rossetti", "--number", "21",
                       "--capped", "yes"})
                  .exitCode,
              0);
    file = league();
    EXPECT_EQ(text(file, season::playerAt(1), 23), "Rossetti           S21P");
    EXPECT_EQ(text(file, season::matchdayAt(1) + season::slot(1), 20), "Rossetti            ");
    EXPECT_EQ(text(file, season::matchdayAt(5) + season::slot(14), 20), "Rossetti            ");
    EXPECT_EQ(static_cast<unsigned char>(file[season::playerAt(1) + season::markAt(1)]), 65 + 128)
        << "marks stay";

    ASSERT_EQ(
        runTool({"squad", "add", leagueName, "--name", "Nuovo", "--number", "30", "--role", "a"}).exitCode,
        0);
    file = league();
    ASSERT_EQ(file.size(), season::playersStart + 14 * season::playerSize);
    EXPECT_EQ(text(file, season::playerAt(14), 23), "Nuovo               30A");

    ASSERT_EQ(runTool({"squad", "remove", leagueName, "Rossetti", "--force"}).exitCode, 0);
    file = league();
    ASSERT_EQ(file.size(), season::playersStart + 13 * season::playerSize);
    EXPECT_EQ(text(file, season::playerAt(1), 19), "Bianchi            ");
    EXPECT_EQ(text(file, season::playerAt(1) + season::markAt(4), 3), std::string("\x46\x1E\x00", 3))
        << "the next player's marks move up with him";
    EXPECT_EQ(runTool({"squad", "remove", leagueName, "Neri"}).exitCode, 0) << "no marks: no --force needed";
}

TEST_F(ToolTest, WritingKeepsASymbolicLinkAndReplacesOnlyAPlainFile) {
    std::filesystem::create_symlink(leagueName, "LINK.QDL");
    ASSERT_EQ(runTool({"matchday", "set", "LINK.QDL", "2", "--opponent", "Lambrate"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_symlink("LINK.QDL"));
    EXPECT_EQ(text(league(), season::matchdayAt(2), 8), "Lambrate");
    ASSERT_EQ(::mkfifo("PIPE.QDL", 0644), 0);
    writeFile("rosa.csv", "number,name,role,capped\n1,Rossi,P,no\n");
    RunResult run = runTool({"new", "PIPE.QDL", "--squad", "rosa.csv", "--force"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("PIPE.QDL: is not a plain file; nothing was written"));
    EXPECT_FALSE(std::filesystem::is_regular_file("PIPE.QDL"));
}

TEST_F(ToolTest, LeagueFileNamesAreMatchedWithoutRegardToCase) {
    ASSERT_EQ(runTool({"matchday", "set", "season.qdl", "2", "--opponent", "Lambrate"}).exitCode, 0);
    EXPECT_EQ(text(league(), season::matchdayAt(2), 8), "Lambrate");
    EXPECT_FALSE(std::filesystem::exists("season.qdl")) << "the file of the other case is rewritten";
    writeFile("rosa.csv", "number,name,role,capped\n1,Rossi,P,no\n");
    const std::string before = league();
    RunResult run = runTool({"new", "Season.Qdl", "--squad", "rosa.csv"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("exists already"));
    EXPECT_EQ(league(), before);
}

TEST_F(ToolTest, ConvertGivesTheLoadsConversion) {
    Bytes old = leagueFileBytes(258, 3);
    writeFile("OLD.QDL", std::string(old.begin(), old.end()));
    RunResult run = runTool({"convert", "OLD.QDL", "NEW.QDL"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string converted = readFile("NEW.QDL");
    Bytes expected = headerBytes(260);
    DiskSizes sizes = diskSizesOf(258);
    // The count bytes of the old file from offset at.
    auto slice = [&old](std::size_t at, std::size_t count) {
        const auto begin = old.begin() + static_cast<std::ptrdiff_t>(at);
        return Bytes(begin, begin + static_cast<std::ptrdiff_t>(count));
    };
    std::size_t at = 32;
    for (int k = 1; k <= 30; ++k, at += sizes.matchdayBytes)
        append(expected, convertedMatchday(slice(at, sizes.matchdayBytes), 258));
    append(expected, Bytes(std::size_t{10} * 429, 0));
    for (int p = 1; p <= 3; ++p, at += sizes.playerBytes)
        append(expected, convertedPlayer(slice(at, sizes.playerBytes)));
    EXPECT_EQ(converted, std::string(expected.begin(), expected.end()));
    EXPECT_EQ(readFile("OLD.QDL"), std::string(old.begin(), old.end())) << "OLD stays when NEW is given";
    EXPECT_THAT(runTool({"convert", "NEW.QDL"}).out, HasSubstr("already version 1.4"));
    EXPECT_EQ(runTool({"convert", "OLD.QDL", "NEW.QDL"}).exitCode, 1) << "NEW exists";
    EXPECT_EQ(runTool({"convert", "OLD.QDL", "NEW.QDL", "--force"}).exitCode, 0);
}

struct Quirk {
    const char* what;
    void (*spoil)(std::string& file);
    const char* finding;
};

const Quirk quirks[] = {
    {"an old version", [](std::string& f) { f[0] = 3; }, "version: the file is of the old version 1.3"},
    {"a length of no whole record", [](std::string& f) { f += "xy"; },
     "is not a whole number of 203-byte player records: 2 bytes make a last player padded with 0"},
    {"a control character in a name", [](std::string& f) { f[season::playerAt(2) + 1] = '\t'; },
     "player 2 name: "},
    {"points that are not tenths",
     [](std::string& f) { season::put(f, season::matchdayAt(4) + season::pointsFor, "7.5", 3); },
     "matchday 4 points for: '7.5' is not a whole number of tenths"},
    {"a goal digit that is not the points'",
     [](std::string& f) {
         season::put(f, season::matchdayAt(4) + season::pointsFor, "725", 3);
         f[season::matchdayAt(4) + season::goalsFor] = '3';
     },
     "matchday 4 goals for: the goal digit '3' is not the 2 its points give"},
    {"a lineup name of no player", [](std::string& f) { season::setSlot(f, 6, 3, "Sconosciuto"); },
     "matchday 6 slot 3: 'Sconosciuto' is no squad player"},
    {"two players of one name", [](std::string& f) { season::put(f, season::playerAt(3), "BIANCHI", 19); },
     "player 3 name: 'BIANCHI' is also player 2's"},
    {"a role the program does not know", [](std::string& f) { f[season::playerAt(4) + season::role] = 'X'; },
     "player 4 role: 'X' is not P, D, C or A"},
    {"a bonus byte above 127", [](std::string& f) { season::setMark(f, 5, 2, 60, 158, 0); },
     "player 5 matchday 2: bonus byte 158 is above 127: the scoring reads 30"},
};

class CheckTest : public ToolTest, public ::testing::WithParamInterface<Quirk> {};

TEST_P(CheckTest, FindsWhatTheProgramWouldShowWrongly) {
    std::string file = league();
    GetParam().spoil(file);
    writeFile(leagueName, file);
    RunResult run = runTool({"check", leagueName});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out, HasSubstr(GetParam().finding));
}

INSTANTIATE_TEST_SUITE_P(Quirks, CheckTest, ::testing::ValuesIn(quirks), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST_F(ToolTest, CheckPassesASoundFile) {
    RunResult run = runTool({"check", leagueName});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out, "SEASON.QDL: nothing to report\n");
}

TEST_F(ToolTest, PrintGivesThePrintersLinesAsUtf8) {
    std::string file = league();
    season::put(file, season::playerAt(2), "Nicol\x95", 19);
    writeFile(leagueName, file);
    RunResult run = runTool({"print", leagueName, "squad"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("Nicolò")) << "code page 437 as UTF-8";
    EXPECT_EQ(run.out.substr(run.out.size() - 2), "\r\n");
    EXPECT_EQ(run.out.find('\n'), run.out.find("\r\n") + 1) << "every line ends in CR LF";
    EXPECT_EQ(runTool({"print", leagueName, "lineup"}).exitCode, 1) << "the lineup needs its matchday";
    EXPECT_EQ(runTool({"print", leagueName, "marks", "--matchday", "1"}).exitCode, 0);
    EXPECT_EQ(runTool({"print", leagueName, "player", "--player", "12"}).exitCode, 1)
        << "number 12 is shared";
    EXPECT_EQ(runTool({"print", leagueName, "player", "--player", "marino"}).exitCode, 0);
    EXPECT_EQ(runTool({"print", leagueName, "nothing"}).exitCode, 2);
}

}  // namespace
}  // namespace tool
