// The readers of typed values: what each takes, and the message of what it refuses, which names the
// record's limit.
#include "tool/io/values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tool/io/csv_table.h"

namespace {

using ::testing::HasSubstr;

TEST(Values, PointsAreTenthsWithAPointOrAComma) {
    struct Case {
        const char* text;
        int limit;
        std::optional<int> tenths;
        const char* error;
    };
    for (const Case& c : {
             Case{"6.5", 127, 65, ""}, Case{" 6,5 ", 127, 65, ""}, Case{"6", 127, 60, ""},
             Case{".5", 127, 5, ""}, Case{"6.", 127, 60, ""}, Case{"12.7", 127, 127, ""},
             Case{"0", 127, 0, ""},
             Case{"12.8", 127, std::nullopt, "mark 12.8 is above 12.7, the most the file can hold"},
             Case{"99.9", 999, 999, ""}, Case{"100", 999, std::nullopt, "is above 99.9"},
             Case{"6.25", 127, std::nullopt, "has more than one decimal place"},
             Case{"-1", 127, std::nullopt, "'-1' is not a number of points (6.5 or 6,5)"},
             Case{"6.5.1", 127, std::nullopt, "is not a number of points"},
             Case{"sei", 127, std::nullopt, "is not a number of points"},
             Case{"", 127, std::nullopt, "is not a number of points"},
             Case{"12345", 99999, std::nullopt, "is not a number of points"},  // four digits at most
         }) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(readPoints(c.text, c.limit, "mark", error), c.tenths);
        EXPECT_THAT(error, HasSubstr(c.error));
    }
}

TEST(Values, PointsTextsAsTheyAreWritten) {
    EXPECT_EQ(pointsText(65), "6.5");
    EXPECT_EQ(pointsText(60), "6");
    EXPECT_EQ(pointsText(65, true), "6,5");
    EXPECT_EQ(pointsText(0), "0");
    EXPECT_EQ(pointsText(-15), "-1.5");
}

TEST(Values, FlagsRolesMatchdaysAndListNumbers) {
    std::string error;
    // The Italian sì too, with or without its accent.
    for (const char* yes : {"yes", "YES", " 1 ", "*", "sì", "SÌ", "si", "Si"})
        EXPECT_EQ(readFlag(yes, error), true) << yes;
    for (const char* no : {"no", "0", "", "  "}) EXPECT_EQ(readFlag(no, error), false) << no;
    EXPECT_EQ(readFlag("forse", error), std::nullopt);
    EXPECT_EQ(error, "'forse' is not yes, no, 1, 0 or *");

    EXPECT_EQ(readRole(" d ", error), 'D');
    EXPECT_EQ(readRole("X", error), std::nullopt);
    EXPECT_EQ(error, "role 'X' is not P, D, C or A");
    EXPECT_EQ(readRole("DC", error), std::nullopt);

    EXPECT_EQ(readMatchday("1", error), 1);
    EXPECT_EQ(readMatchday(" 40", error), 40);
    EXPECT_EQ(readMatchday("41", error), std::nullopt);
    EXPECT_EQ(error, "matchday 41 is outside 1 to 40");
    EXPECT_EQ(readMatchday("0", error), std::nullopt);
    EXPECT_EQ(readMatchday("3a", error), std::nullopt);
    EXPECT_EQ(error, "matchday '3a' is not a number from 1 to 40");

    EXPECT_EQ(readListNumber("7", error), " 7");  // right-aligned as the record holds it
    EXPECT_EQ(readListNumber("10", error), "10");
    EXPECT_EQ(readListNumber("P1", error), "P1");
    EXPECT_EQ(readListNumber("100", error), std::nullopt);
    EXPECT_EQ(error, "list number '100' is longer than 2 characters");
    EXPECT_EQ(readListNumber("", error), std::nullopt);
    EXPECT_EQ(readListNumber("-", error), std::nullopt);
    EXPECT_EQ(error, "list number '-' is not one or two letters or digits");
}

TEST(Values, RecordTextsAreCodePageBytesWithinTheirWidth) {
    struct Case {
        std::string utf8;
        std::optional<std::string> bytes;
        const char* error;
    };
    for (const Case& c : {
             Case{"Città", std::string("Citt\x85"), ""},
             Case{"Ærø", std::nullopt, "'Ærø': character 3 'ø' (U+00F8) is not in code page 437"},
             Case{"Rossi\tM", std::nullopt, "'Rossi\tM' holds a control character"},
             Case{std::string("A\0B", 3), std::nullopt, "holds a control character"},
             Case{"Abcdefghijklmnopqrs", std::string("Abcdefghijklmnopqrs"), ""},  // 19
             Case{"Abcdefghijklmnopqrst", std::nullopt, "is longer than 19 characters"},
             Case{"\xC3", std::nullopt, "byte 1 is not UTF-8"},
         }) {
        SCOPED_TRACE(c.utf8);
        std::string error;
        std::optional<std::string> bytes = readRecordText(c.utf8, 19, "name", error);
        if (c.bytes) {
            EXPECT_EQ(bytes, c.bytes);
        } else {
            EXPECT_EQ(bytes, std::nullopt);
            EXPECT_THAT(error, HasSubstr(c.error));
        }
    }
}

TEST(Values, AnOptionAbsentIsNothingAndAWrongOneAProblem) {
    Problems problems;
    EXPECT_EQ(optionText(std::nullopt, 5, "formation", problems), std::nullopt);
    EXPECT_EQ(optionText(std::string("4 4 2"), 5, "formation", problems), "4 4 2");
    EXPECT_FALSE(problems.any());
    EXPECT_EQ(optionText(std::string("4-4-2-0"), 5, "formation", problems), std::nullopt);
    EXPECT_EQ(problems.lines(), std::vector<std::string>{"formation '4-4-2-0' is longer than 5 characters"});
}

TEST(Values, ASeparatorIsOneCharacterThatCannotBeAQuoteOrALineEnd) {
    EXPECT_EQ(readSeparator(";"), ';');
    EXPECT_EQ(readSeparator("\t"), '\t');
    for (const char* wrong : {"", ";;", "\"", "\n", "\r"})
        EXPECT_EQ(readSeparator(wrong), std::nullopt) << wrong;
}

}  // namespace
