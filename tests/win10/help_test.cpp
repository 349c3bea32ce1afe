// The help viewer over help files written here byte by byte: finding a topic, the not-found
// message, the cancel/retry box of a failed open or read and its retry, and the help file we ship.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "support/scratch_folder.h"
#include "support/script_console.h"
#include "text/cp437.h"
#include "win10/help_file.h"
#include "win10/win10.h"

namespace {

namespace fs = std::filesystem;
using platform::screenText;
using platform::ScriptConsole;

const std::string keyLine = "[↑], [↓] Per scrollare [Esc] per uscire ";
const std::string failureText = "Errore nella ricerca dell'HELP ";         // 31 characters: columns 26..56
const std::string notFoundText = "Topic non trovato nel file quadri.hlp";  // 37: columns 22..58

void openHelp(std::string_view topic) {
    win10::showHelp(40, 12, 60, 15, "quadri.hlp", topic, 4, 15);
}

// The text of a window row after its leading blank, trailing blanks dropped.
std::string shownLine(int row) {
    std::string text = screenText(row, 11, 58);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Lines joined with CR LF, each one ended.
std::string crlf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// Runs each test in a fresh folder of its own and goes back afterwards.
class HelpFile : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::setColours(15, 1);
        platform::clearScreen();
        // By keyboard alone, so that each check runs once the key before it has been acted on.
        script.withoutPointer();
        win10::setHelpDataFolders({});  // an installed help file on this machine must not answer
    }
    void TearDown() override { win10::setHelpDataFolders(savedDataFolders_); }
    static void write(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static void append(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary | std::ios::app) << bytes;
    }

    ScriptConsole script;

  private:
    std::vector<std::string> savedDataFolders_ = win10::helpDataFolders();
    ScratchFolder folder_;
};

const std::vector<std::string> twoTopics = {
    "TEAM_STAT",  // outside any topic: ignored
    "testo prima del primo topic",
    "##Topic##",
    "GESTIONE_CAMPIONATO",
    "Le due finestre della schermata principale.",
    "##Topic##",
    "TEAM_STAT",
    "Statistiche della squadra",
    "Città e più presente"_cp,
    "##Topic##",
    "TEAM_STAT",
    "un secondo topic con lo stesso nome",
    "##EndFl##",
    "##Topic##",
    "DOPO_LA_FINE",
    "mai letto",
};

TEST_F(HelpFile, ShowsTheFirstTopicOfThatNameUpToTheNextMarker) {
    write("quadri.hlp", crlf(twoTopics));
    const auto before = platform::videoMemory;
    script.check([] {
        EXPECT_EQ("Statistiche della squadra", shownLine(5));
        EXPECT_EQ("Città e più presente", shownLine(6));
        EXPECT_EQ("", shownLine(7));
        EXPECT_EQ(keyLine, screenText(21, 14, 40));
        EXPECT_EQ(0x4f, platform::attributeAt(5, 11));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
    EXPECT_TRUE(before == platform::videoMemory);
}

TEST_F(HelpFile, AnEmptyTopicOpensAnEmptyWindow) {
    write("quadri.hlp", crlf({"##Topic##", "TEAM_STAT", "##Topic##", "PLAYER_STAT", "testo", "##EndFl##"}));
    script.check([] {
        EXPECT_EQ(keyLine, screenText(21, 14, 40));
        for (int row = 5; row <= 20; ++row) EXPECT_EQ("", shownLine(row)) << row;
        EXPECT_EQ(219, platform::characterAt(7, 70));  // the thumb under the up arrow
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
}

TEST_F(HelpFile, NamesMustMatchTheWholeLineExactly) {
    struct Case {
        const char* what;
        std::vector<std::string> file;
    };
    const std::vector<Case> cases = {
        {"lower case", {"##Topic##", "team_stat", "testo", "##EndFl##"}},
        {"a trailing blank", {"##Topic##", "TEAM_STAT ", "testo", "##EndFl##"}},
        {"a leading blank", {"##Topic##", " TEAM_STAT", "testo", "##EndFl##"}},
        {"a name outside any topic", {"TEAM_STAT", "testo", "##EndFl##"}},
        {"the end marker as a name", {"##Topic##", "##EndFl##", "##Topic##", "TEAM_STAT", "testo"}},
        {"a topic after the end marker", {"##EndFl##", "##Topic##", "TEAM_STAT", "testo"}},
        {"a marker with a trailing blank", {"##Topic## ", "TEAM_STAT", "testo", "##EndFl##"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptConsole local;
        local.withoutPointer();
        platform::setColours(15, 1);
        platform::clearScreen();
        const auto before = platform::videoMemory;
        write("quadri.hlp", crlf(c.file));
        local.check([] {
            EXPECT_EQ(notFoundText, screenText(12, 22, 37));
            EXPECT_EQ(0x4f, platform::attributeAt(12, 22));
        });
        local.key(platform::keys::enter);
        EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
        EXPECT_TRUE(before == platform::videoMemory);
    }
}

TEST_F(HelpFile, TheFileNameIsMatchedWithoutRegardToCaseAndTheLastLineNeedsNoLineEnd) {
    write("QUADRI.HLP", crlf({"##Topic##", "TEAM_STAT", "trovato"}) + "##EndFl##");
    script.check([] { EXPECT_EQ("trovato", shownLine(5)); });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
}

// The cancel/retry box as askCancelRetry draws it at (40, 12).
void expectFailureBox() {
    EXPECT_EQ("Errore", screenText(10, 38, 6));
    EXPECT_EQ(failureText, screenText(12, 26, 31));
    EXPECT_EQ("[A]nnulla   [R]iprova", screenText(14, 30, 21));
}

TEST_F(HelpFile, AMissingFileAsksAndCancelLeavesTheScreenAsItWas) {
    const auto before = platform::videoMemory;
    script.check(expectFailureBox).type("a");
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
    EXPECT_TRUE(before == platform::videoMemory);
}

// The season's own help file first; else the first data folder that has one; a name with a folder
// in it is that file alone.
TEST_F(HelpFile, ASeasonWithoutAHelpFileUsesTheInstalledOne) {
    fs::create_directories("empty");
    fs::create_directories("installed");
    write("installed/quadri.hlp", crlf({"##Topic##", "TEAM_STAT", "installato", "##EndFl##"}));
    win10::setHelpDataFolders(
        {(fs::current_path() / "empty").string(), (fs::current_path() / "installed").string()});

    script.check([] { EXPECT_EQ("installato", shownLine(5)); });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));

    write("quadri.hlp", crlf({"##Topic##", "TEAM_STAT", "della stagione", "##EndFl##"}));
    script.check([] { EXPECT_EQ("della stagione", shownLine(5)); });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));

    script.check(expectFailureBox).type("a");
    EXPECT_SCRIPT_RUNS(win10::showHelp(40, 12, 60, 15, "empty/quadri.hlp", "TEAM_STAT", 4, 15));
}

TEST_F(HelpFile, RetryOpensAgainSoARestoredFileLetsTheHelpGoOn) {
    script.check(expectFailureBox).type("r");  // still missing: asked again
    script.check(expectFailureBox);
    script.check([] { write("quadri.hlp", crlf({"##Topic##", "TEAM_STAT", "ritrovato", "##EndFl##"})); });
    script.type("R");
    script.check([] { EXPECT_EQ("ritrovato", shownLine(5)); });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
}

TEST_F(HelpFile, AFileEndingBeforeItsEndMarkerAsksAndRetryReadsTheLineAgain) {
    write("quadri.hlp", crlf({"##Topic##", "TEAM_STAT", "prima riga"}));
    script.check(expectFailureBox).type("r");
    script.check(expectFailureBox);
    script.check([] { append("quadri.hlp", crlf({"seconda riga", "##EndFl##"})); });
    script.type("r");
    script.check([] {
        EXPECT_EQ("prima riga", shownLine(5));
        EXPECT_EQ("seconda riga", shownLine(6));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
}

TEST_F(HelpFile, AFileEndingBeforeItsEndMarkerCannotShowTheTopic) {
    write("quadri.hlp", crlf({"##Topic##", "ALTRO", "testo"}));
    const auto before = platform::videoMemory;
    script.check(expectFailureBox).type("a");
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
    EXPECT_TRUE(before == platform::videoMemory);
}

TEST_F(HelpFile, AnUnreadableFileAsks) {
    fs::create_directory("quadri.hlp");  // opens, but no line can be read from it
    script.check(expectFailureBox).type("a");
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
}

// Neither a pipe without a writer nor an endless file may hold F1 for ever: both end in the box.
TEST_F(HelpFile, APipeOrAnEndlessFileAsksInsteadOfHanging) {
    const auto makePipe = [] { ASSERT_EQ(::mkfifo("quadri.hlp", 0600), 0); };
    const auto linkToZeros = [] { fs::create_symlink("/dev/zero", "quadri.hlp"); };
    for (const auto& make : {std::function<void()>(makePipe), std::function<void()>(linkToZeros)}) {
        fs::remove("quadri.hlp");
        make();
        script.check(expectFailureBox).type("r");  // a retry reads on and asks again
        script.check(expectFailureBox).type("a");
        EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
    }
}

// What lies past the limit is never read: the file reads as ended there.
TEST_F(HelpFile, AFilePastTheLimitIsReadAsFarAsTheLimit) {
    const std::string filler = std::string(98, 'x') + "\r\n";
    std::string bytes;
    while (bytes.size() < win10::help::maxHelpFileBytes) bytes += filler;
    write("quadri.hlp", bytes + crlf({"##Topic##", "TEAM_STAT", "oltre il limite", "##EndFl##"}));
    script.check(expectFailureBox).type("a");
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));

    bytes.resize(win10::help::maxHelpFileBytes / 2 / filler.size() * filler.size());
    write("quadri.hlp", bytes + crlf({"##Topic##", "TEAM_STAT", "entro il limite", "##EndFl##"}));
    script.check([] { EXPECT_EQ("entro il limite", shownLine(5)); });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
}

std::vector<std::string> topicOfLines(int count) {
    std::vector<std::string> file = {"##Topic##", "TEAM_STAT"};
    for (int i = 1; i <= count; ++i) file.push_back("riga " + std::to_string(i));
    file.push_back("##EndFl##");
    return file;
}

TEST_F(HelpFile, ATopicOfAThousandLinesIsShown) {
    write("quadri.hlp", crlf(topicOfLines(1000)));
    script.check([] { EXPECT_EQ("riga 1", shownLine(5)); });
    for (int page = 0; page < 80; ++page) script.key(platform::keys::pageDown);
    script.check([] { EXPECT_EQ("riga 1000", shownLine(20)); });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
}

TEST_F(HelpFile, ATopicOfMoreThanAThousandLinesAsksUntilCancelled) {
    write("quadri.hlp", crlf(topicOfLines(1001)));
    const auto before = platform::videoMemory;
    script.check(expectFailureBox).type("r").check(expectFailureBox).type("a");
    EXPECT_SCRIPT_RUNS(openHelp("TEAM_STAT"));
    EXPECT_TRUE(before == platform::videoMemory);
}

// Our own help file: every topic the program asks for is there, fits the window and is stored as
// the reader expects (code page 437, CR LF, ended by the end marker).
class ShippedHelpFile : public ::testing::Test {
  protected:
    static fs::path shareFolder() {
        const char* source = std::getenv("VIVIDAV_SOURCE_DIR");
        return fs::path(source ? source : ".") / "share";
    }
};

const std::vector<std::string> programTopics = {
    "GESTIONE_CAMPIONATO", "MENU_CAMPIONATO", "IMPOSTA_GIORNATA", "IMPOSTA_FORMAZIONE", "FORMAZIONE_IDEALE",
    "IMPOSTA_PERCENTUALI", "CLASSIFICA_GOAL", "TEAM_STAT",        "PLAYER_STAT",
};

TEST_F(ShippedHelpFile, IsStoredAsTheReaderExpects) {
    std::ifstream file(shareFolder() / "quadri.hlp", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 11u);
    EXPECT_EQ("##EndFl##\r\n", bytes.substr(bytes.size() - 11));
    std::vector<std::string> names;
    std::size_t start = 0;
    int lineNumber = 0;
    bool nameNext = false;
    while (start < bytes.size()) {
        ++lineNumber;
        const std::size_t end = bytes.find('\n', start);
        ASSERT_NE(std::string::npos, end) << "line " << lineNumber << " has no line end";
        ASSERT_GT(end, start) << "line " << lineNumber << " ends in a bare LF";
        ASSERT_EQ('\r', bytes[end - 1]) << "line " << lineNumber << " ends in a bare LF";
        const std::string line = bytes.substr(start, end - 1 - start);
        EXPECT_EQ(std::string::npos, line.find('\r')) << "line " << lineNumber;
        EXPECT_LE(line.size(), 58u) << "line " << lineNumber << ": " << cp437::toUtf8(line);
        if (nameNext) names.push_back(line);
        nameNext = line == "##Topic##";
        start = end + 1;
    }
    EXPECT_EQ(programTopics, names);
}

TEST_F(ShippedHelpFile, OpensEveryTopicOfTheProgram) {
    const fs::path previous = fs::current_path();
    fs::current_path(shareFolder());
    for (const std::string& topic : programTopics) {
        SCOPED_TRACE(topic);
        ScriptConsole script;
        script.withoutPointer();
        script.check([] {
            EXPECT_EQ(keyLine, screenText(21, 14, 40));
            EXPECT_NE("", shownLine(5));
        });
        script.key(platform::keys::escape);
        EXPECT_SCRIPT_RUNS(openHelp(topic));
    }
    fs::current_path(previous);
}

}  // namespace
