// Reading numbers from texts, rounding, and the free and picture number texts.
#include "league/format/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string_view>

namespace {

struct ReadCase {
    const char* text;
    double value;
};

TEST(ReadNumber, LeadingNumericPartWithBlanksSkippedAnywhere) {
    const ReadCase cases[] = {
        {"715", 715}, {"  65", 65}, {"7 1", 71},   {"6 5. 5", 65.5}, {"-12", -12},  {"- 3", -3},
        {"+4", 4},    {".5", 0.5},  {"5.", 5},     {"-.25", -0.25},  {"12abc", 12}, {"1.2.3", 1.2},
        {"3-4", 3},   {"", 0},      {"   ", 0},    {"abc", 0},       {"-", 0},      {".", 0},
        {"+-5", 0},   {"\t8", 8},   {"00042", 42}, {"0.000", 0},     {"65,5", 65},
    };
    for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadNumber, FixedWidthFieldsStopAtNul) {
    EXPECT_EQ(readNumber(std::string_view("71\0", 3)), 71);
    EXPECT_EQ(readNumber(std::string_view("\0\0\0", 3)), 0);
    EXPECT_FALSE(std::signbit(readNumber("-0")));
}

TEST(ReadNumber, HugeTextsReadAsInfinityAndTinyAsZero) {
    std::string huge(400, '9');
    EXPECT_TRUE(std::isinf(readNumber(huge)));
    EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1"), 0);
    EXPECT_EQ(readInt16(huge), 0);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const double values[][2] = {{0.5, 0},    {1.5, 2},       {2.5, 2},      {-0.5, 0},       {-1.5, -2},
                                {-2.5, -2},  {2.49, 2},      {2.51, 3},     {6333.33, 6333}, {-7.6, -8},
                                {41.25, 41}, {3375.5, 3376}, {4374.5, 4374}};
    for (const auto& v : values) EXPECT_EQ(roundHalfEven(v[0]), v[1]) << v[0];
}

TEST(Rounding, SixteenBitIntegersWrapLikeTwosComplement) {
    const double values[][2] = {{32767, 32767}, {32768, -32768}, {65536, 0},       {-32769, 32767},
                                {70000, 4464},  {6750.5, 6750},  {-12700, -12700}, {1e12, 4096}};
    for (const auto& v : values) EXPECT_EQ(roundToInt16(v[0]), v[1]) << v[0];
    EXPECT_EQ(roundToInt16(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(readInt16(" 7 1 5"), 715);
    EXPECT_EQ(readInt16("2.5"), 2);
    EXPECT_EQ(readInt16("3.5"), 4);
}

struct FreeCase {
    double value;
    const char* text;
};

TEST(FormatFree, SignDigitsAndTrailingBlank) {
    const FreeCase cases[] = {
        {5, " 5 "},
        {-1, "-1 "},
        {0, " 0 "},
        {-0.0, " 0 "},
        {65.33, " 65.33 "},
        {0.5, " .5 "},
        {-0.5, "-.5 "},
        {715, " 715 "},
        {67.5, " 67.5 "},
        {196.0 / 3, " 65.33333 "},
        {2.0 / 3, " .6666667 "},
        {700.03125, " 700.0313 "},  // the half is judged on the decimal text, and goes up
        {-700.03125, "-700.0313 "},
        {1.0000001, " 1 "},
        {999999.96, " 1000000 "},
        {1234567.8, " 1234568 "},
        {12345678, " 12345678 "},  // whole numbers are written in full
        {-32768, "-32768 "},
        {1e14, " 100000000000000 "},
        {999999999999999, " 999999999999999 "},
        {1e15, " 1000000000000000 "},
        {-1e17, "-100000000000000000 "},
        {0.001, " .001 "},
        {0.00012345678, " .0001234568 "},
        {1e-7, " .0000001 "},
        {0.1 + 0.2, " .3 "},
        {6333.3333, " 6333.333 "},
    };
    for (const auto& c : cases) EXPECT_EQ(formatFree(c.value), c.text) << c.value;
}

struct PictureCase {
    const char* picture;
    double value;
    const char* text;
};

TEST(FormatUsing, EveryPictureInUse) {
    const PictureCase cases[] = {
        // squad pane average and presences
        {" ###.##", 65.5, "  65.50"},
        {" ###.##", 0.5, "   0.50"},
        {" ###.##", 127, " 127.00"},
        {" ###.##", 196.0 / 3, "  65.33"},
        {" ###.##", -20, " -20.00"},
        {" ###.##", -0.25, "  -0.25"},
        {" ###.##", 1234.5, " %1234.50"},
        {" ###.##", 999.996, " %1000.00"},
        {" ###.##", 999.994, " 999.99"},
        {" ## ", 7, "  7 "},
        {" ## ", 30, " 30 "},
        {" ## ", 0, "  0 "},
        {" ## ", 255, " %255 "},
        {" ## ", -5, " -5 "},
        {" ## ", -15, " %-15 "},
        {" ## ", 6.5, "  7 "},  // halves away from zero
        {" ## ", 2.5, "  3 "},
        {" ## ", -2.5, " -3 "},
        // report lines
        {"  ##  ", 7, "   7  "},
        {"  ##  ", 40, "  40  "},
        {"   ##.##", 15.625, "   15.63"},
        {"   ##.##", 65, "   65.00"},
        {"   ##.##", 0.125, "    0.13"},
        {"   ##.##", 0.004, "    0.00"},
        {"   ##.##", -0.004, "    0.00"},  // rounds to zero: no sign
        {"   ## ", 3, "    3 "},
        {" ##.#", 7.5, "  7.5"},
        {" ##.#", 6.25, "  6.3"},
        {" ##.#", 0.05, "  0.1"},
        {" ##.#", 12.7, " 12.7"},
        {" ##.#", 99.96, " %100.0"},
        {"###.#", 63.25, " 63.3"},
        {"###.#", 67.5, " 67.5"},
        {"###.#", -63.25, "-63.3"},
        {"      ###.#", 6333.0 / 100, "       63.3"},
        {"    ##", 20, "    20"},
        {"##   ", 5, " 5   "},
        // fields without a digit position before the point, or without room for the 0
        {".##", 0.5, ".50"},
        {"#.##", -0.5, "-.50"},
        {".##", 1.5, "%1.50"},
        {"Media ##.# punti", 6.75, "Media  6.8 punti"},
        {"nessun campo", 5, "nessun campo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatUsing(c.picture, c.value), c.text) << '"' << c.picture << "\" " << c.value;
}

}  // namespace

namespace {

// Any picture and value: the text has the picture's width unless it overflows, and then it is wider
// and holds "%".
TEST(FormatUsing, RandomPicturesKeepTheirWidth) {
    std::mt19937 random(437);
    const std::string_view alphabet = "##.## x";
    for (int round = 0; round < 20000; ++round) {
        std::string picture;
        for (int i = 1 + static_cast<int>(random() % 9); i > 0; --i)
            picture += alphabet[random() % alphabet.size()];
        double value = (static_cast<int>(random() % 2000001) - 1000000) / std::pow(10.0, random() % 7);
        std::string text = formatUsing(picture, value);
        if (text.find('%') == std::string::npos) {
            EXPECT_EQ(text.size(), picture.size())
                << '"' << picture << "\" " << value << " -> \"" << text << '"';
        } else {
            EXPECT_GT(text.size(), picture.size()) << '"' << picture << "\" " << value;
        }
    }
}

// The squad list's averages in whole numbers give the picture's text of every total a count of
// matchdays can hold, the halves (1 / 8, 1 / 40) and the averages too wide for it among them.
TEST(TwoPlaceQuotient, GivesThePictureTextOfEveryAverage) {
    const struct {
        int total;
        int count;
        const char* text;
    } cases[] = {
        {0, 1, " 0.00"},    {1, 8, " 0.13"},       {1, 40, " 0.03"},    {196, 3, "65.33"},
        {650, 10, "65.00"}, {5080, 40, "%127.00"}, {3999, 40, "99.98"}, {39999, 400, "%100.00"},
    };
    for (const auto& c : cases) {
        char text[16];
        EXPECT_EQ(std::string_view(text, putTwoPlaceQuotient(text, c.total, c.count)), c.text)
            << c.total << " / " << c.count;
    }
    for (int count = 1; count <= 60; ++count) {
        for (int total = 0; total <= 127 * count; ++total) {
            char text[16];
            const std::string_view made(text, putTwoPlaceQuotient(text, total, count));
            ASSERT_EQ(made, formatUsing("##.##", static_cast<double>(total) / count))
                << total << " / " << count;
        }
    }
}

TEST(ReadNumber, ArbitraryBytesAreReadSafely) {
    std::mt19937 random(71);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int i = static_cast<int>(random() % 12); i > 0; --i) text += static_cast<char>(random() % 256);
        double value = readNumber(text);
        EXPECT_FALSE(std::isnan(value)) << text;
        readInt16(text);
    }
}

}  // namespace
