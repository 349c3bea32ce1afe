// marks import beyond the program's player matchdays: the marks are stored, and the summary says
// the full-screen program will not count them and whether the rulebook's page and analyses do.
#include <gmock/gmock.h>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

int occurrences(const std::string& text, const std::string& piece) {
    int found = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++found;
    return found;
}

using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(ToolTest, MarksBeyondTheProgramsThirtyMatchdaysAreStoredWithANote) {
    writeFile("marks.csv", "matchday,player,mark\n5,Bianchi,6\n31,Bianchi,7\n38,Verdi,6.5\n38,Neri,5\n");
    RunResult defaults = runTool({"marks", "import", leagueName, "marks.csv", "--dry-run"});
    ASSERT_EQ(defaults.exitCode, 0) << defaults.err;
    EXPECT_THAT(defaults.out, HasSubstr("matchday 31: the full-screen program counts players' figures over "
                                        "matchdays 1 to 30 and will not count it; report and analyse do not "
                                        "either (giornate_giocatore = 30)\n"));
    EXPECT_THAT(defaults.out, Not(HasSubstr("matchday 5:")));
    EXPECT_EQ(occurrences(defaults.out, "matchday 38: the full-screen"), 1) << "one note a matchday";

    writeFile("regolamento.toml", "[stagione]\ngiornate_giocatore = 34\n");
    RunResult longer = runTool({"marks", "import", leagueName, "marks.csv"});
    ASSERT_EQ(longer.exitCode, 0) << longer.err;
    EXPECT_THAT(longer.out, HasSubstr("matchday 31: the full-screen program counts players' figures over "
                                      "matchdays 1 to 30 and will not count it; report and analyse do "
                                      "(giornate_giocatore = 34)\n"));
    EXPECT_THAT(longer.out, HasSubstr("matchday 38: the full-screen program counts players' figures over "
                                      "matchdays 1 to 30 and will not count it; report and analyse do not "
                                      "either (giornate_giocatore = 34)\n"));
    EXPECT_EQ(static_cast<unsigned char>(league()[season::playerAt(2) + season::markAt(31)]), 70);
}

}  // namespace
}  // namespace tool
