// League file names on their way to the file system: trailing blanks, control characters, the
// last-file memory's own name and accented letters.
#include <unistd.h>

#include "file/leaguefile.h"
#include "file_test_support.h"
#include "league/model/league.h"
#include "support/league_bytes.h"
#include "text/cp437.h"

namespace {

const std::string cannotOpen = "Impossibile aprire il file"_cp;
const std::string saveError = "Errore nel salvataggio del file"_cp;

class NamesTest : public FileTest {};

TEST_F(NamesTest, TrailingBlanksAreDroppedBeforeTheExtension) {
    league.squad.assign(3, PlayerRecord{});
    std::string saved = "X   ";
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(saved));
    EXPECT_EQ(saved, "X.QDL");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"X.QDL"});

    resetLeague();
    std::string loaded = "x.qdl  ";
    EXPECT_SCRIPT_RUNS(file::loadLeagueFile(loaded));
    EXPECT_EQ(loaded, "x.qdl");
    EXPECT_EQ(squadSize(), 2);

    std::string blanks = "   ";  // nothing left: as an empty name, nothing happens
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(blanks); file::loadLeagueFile(blanks));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"X.QDL"});
}

// A control character names no file: the load cannot open it, the save fails, nothing is created.
TEST_F(NamesTest, ANameWithAControlCharacterIsRefused) {
    for (const std::string& name : {std::string("A\x01"
                                                "B"),
                                    std::string("TAB\tS.QDL"), std::string("D\x7f")}) {
        SCOPED_TRACE(cp437::toUtf8(name));
        writeBytes(name + ".QDL", leagueFileBytes(260, 1));
        const Bytes before = leagueImage();
        expectMessage(cannotOpen);
        expectMessage(saveError);
        std::string loaded = name;
        std::string saved = name;
        EXPECT_SCRIPT_RUNS(file::loadLeagueFile(loaded); file::saveLeagueFile(saved));
        verifyBoxes();
        EXPECT_EQ(leagueImage(), before);
        std::remove((name + ".QDL").c_str());
        EXPECT_EQ(folderEntries(), std::vector<std::string>{});
    }
}

// The memory is rewritten after every save and would replace the league at once.
TEST_F(NamesTest, TheLastFileMemorysNameIsRefusedForALeague) {
    const Bytes memory = {'A', '.', 'Q', 'D', 'L', '\r', '\n'};
    writeBytes("Files.dat", memory);
    const std::string folderName = std::filesystem::path(folder).filename().string();
    for (const std::string& name : {std::string("Files.dat"), std::string("FILES.DAT"),
                                    std::string("./files.dat"), "../" + folderName + "/Files.dat"}) {
        SCOPED_TRACE(name);
        expectMessage(saveError);
        std::string saved = name;
        EXPECT_SCRIPT_RUNS(file::saveLeagueFile(saved));
        verifyBoxes();
        EXPECT_EQ(readBytes("Files.dat"), memory);
    }
    std::filesystem::create_directory("other");
    std::string elsewhere = "other/Files.dat";  // another folder's: an ordinary file to this program
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(elsewhere));
    EXPECT_EQ(readBytes("other/Files.dat").size(), 17192u);
}

// The name is held in code page 437, as typed; the file system sees what the user typed, in UTF-8.
TEST_F(NamesTest, AccentedLettersReachTheFileSystemAsUtf8) {
    league.squad.assign(2, PlayerRecord{});
    std::string saved = "Città"_cp;
    EXPECT_SCRIPT_RUNS(file::saveLeagueFile(saved));
    EXPECT_EQ(saved, "Città.QDL"_cp);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"Città.QDL"});

    resetLeague();
    std::string loaded = "CITTà"_cp;  // matched without regard to case, as any name
    EXPECT_SCRIPT_RUNS(file::loadLeagueFile(loaded));
    EXPECT_EQ(squadSize(), 1);
}

}  // namespace
