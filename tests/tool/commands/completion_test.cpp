// The bash completion of vividav-league, run in bash as bash-completion runs it: the words it offers
// after what the user typed, in a scratch folder of a league file, a CSV and a folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

const char* const bashCompletion = "/usr/share/bash-completion/bash_completion";

// The words offered for the typed line (its last word, perhaps empty, is the one completed).
std::vector<std::string> offered(const std::string& typed) {
    const std::string script = std::string(getenv("VIVIDAV_SOURCE_DIR")) + "/share/completion/vividav-league";
    std::string command =
        "bash -c '. " + std::string(bashCompletion) + "; . " + script + "; line=\"" + VIVIDAV_LEAGUE + " " +
        typed +
        "\"; read -ra COMP_WORDS <<<\"$line\"; [[ $line == *\" \" ]] && COMP_WORDS+=(\"\"); "
        "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE=$line; COMP_POINT=${#line}; "
        "_vividav_league; printf \"%s\\n\" \"${COMPREPLY[@]}\"'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> words;
    char line[512];
    while (pipe && fgets(line, sizeof line, pipe.get()) != nullptr) {
        std::string word(line);
        if (!word.empty() && word.back() == '\n') word.pop_back();
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

class Completion : public ToolTest {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(bashCompletion)) GTEST_SKIP() << "bash-completion is not installed";
        ToolTest::SetUp();
        writeFile("rosa.csv", "number,name,role,capped\n");
        writeFile("notes.txt", "");
        std::filesystem::create_directory("LEGA");
    }
};

TEST_F(Completion, OffersSubcommandsOptionsAndFiles) {
    EXPECT_THAT(offered(""), IsSupersetOf({"new", "squad", "marks", "score", "lega", "print"}));
    EXPECT_THAT(offered("sq"), UnorderedElementsAreArray({"squad"}));
    EXPECT_THAT(offered("squad "), IsSupersetOf({"list", "add", "edit", "remove"}));
    EXPECT_THAT(offered("lega "), UnorderedElementsAreArray({"new", "matchday", "table"}));
    EXPECT_THAT(offered("squad add --n"), UnorderedElementsAreArray({"--name", "--number"}));
    EXPECT_THAT(offered("score " + leagueName + " 1 --w"), IsSupersetOf({"--write", "--wait"}));
    // League files (and folders to look into) where a subcommand wants one, never other files.
    const std::vector<std::string> leagueFiles = offered("score ");
    EXPECT_THAT(leagueFiles, IsSupersetOf({std::string(leagueName), std::string("LEGA")}));
    EXPECT_THAT(leagueFiles, Not(Contains("notes.txt")));
    EXPECT_THAT(offered("new NEW.QDL --squad "), IsSupersetOf({"rosa.csv"}));
    EXPECT_THAT(offered("new NEW.QDL --squad "), Not(Contains(leagueName)));
    EXPECT_THAT(offered("print " + leagueName + " "), IsSupersetOf({"squad", "matchdays", "trend"}));
    EXPECT_THAT(offered("export " + leagueName + " --format "), UnorderedElementsAreArray({"csv", "json"}));
}

}  // namespace
}  // namespace tool
