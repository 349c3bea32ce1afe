// The last-file memory's text: the three settings read from it, with the rules for bad values, and
// the text written for them.
#include "league/format/last_file_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LastFileText, ReadsTheThreeLinesWithTheRulesForBadValues) {
    struct Case {
        const char* text;
        const char* name;
        int weight;
        int mode;
    };
    const Case cases[] = {
        {"SEASON.QDL\r\n 40\r\n-1 \r\n", "SEASON.QDL", 40, -1},
        {"A.QDL\n30\n0", "A.QDL", 30, 0},                  // bare line feeds, no last line end
        {"A.QDL\r\n 100\r\n 2.5\r\n", "A.QDL", 100, 2},    // halves to the even neighbour
        {"A.QDL\r\n 101\r\n 1\r\n", "A.QDL", 0, 1},        // a weight above 100 reads as 0
        {"A.QDL\r\n-40000\r\n 99999\r\n", "A.QDL", 0, 0},  // beyond 16 bits reads as 0
        {"A.QDL\r\nabc\r\n", "A.QDL", 0, 0},               // no digits, a missing line
        {"", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LastFileMemory memory = parseLastFileMemory(c.text);
        EXPECT_EQ(memory.leagueFileName, c.name);
        EXPECT_EQ(memory.presenceWeight, c.weight);
        EXPECT_EQ(memory.averageMode, c.mode);
    }
}

TEST(LastFileText, ALinePastTheLimitIsCutThereAndEndsTheText) {
    const std::string atLimit(lastFileLineLimit, 'A');
    LastFileMemory kept = parseLastFileMemory(atLimit + "\n 50\r\n-1 \r\n");
    EXPECT_EQ(kept.leagueFileName, atLimit);
    EXPECT_EQ(kept.presenceWeight, 50);
    EXPECT_EQ(kept.averageMode, -1);
    LastFileMemory cut = parseLastFileMemory(atLimit + "A\r\n 50\r\n-1 \r\n");
    EXPECT_EQ(cut.leagueFileName, atLimit);
    EXPECT_EQ(cut.presenceWeight, 0);
    EXPECT_EQ(cut.averageMode, 0);
}

TEST(LastFileText, WritesEachValueWithItsSignPosition) {
    EXPECT_EQ(lastFileMemoryText("SEASON.QDL", 40, -1), "SEASON.QDL\r\n 40\r\n-1 \r\n");
    EXPECT_EQ(lastFileMemoryText("", 0, 0), "\r\n 0\r\n 0 \r\n");
}

}  // namespace
