// The rule of names: published spellings against squad names, squad names too alike, and the word
// index that finds them in a large squad.
#include "league/model/name_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp437.h"

namespace {

TEST(NameRule, FoldsAccentsCaseBlanksAndTheApostropheAccent) {
    struct Case {
        const char* name;  // UTF-8, made code page 437 below
        const char* folded;
    };
    const Case cases[] = {
        {"Lautaro Martínez", "LAUTARO MARTINEZ"},
        {"  MONTIPO'  ", "MONTIPO"},
        {"Montipò", "MONTIPO"},
        {"NICOLO` Barella", "NICOLO BARELLA"},
        {"D'Ambrosio", "D'AMBROSIO"},  // inside a word it stays
        {"Kalulu'", "KALULU"},         // after a vowel at the end: an accent
        {"Ndrin'", "NDRIN'"},          // after a consonant: kept
        {"MARTINEZ   L.", "MARTINEZ L."},
        {"Çalhanoglu Æsir", "CALHANOGLU AESIR"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(foldedName(cp437::fromUtf8(c.name)), c.folded);
    }
}

TEST(NameRule, PublishedSpellingsAgainstSquadNames) {
    struct Case {
        const char* given;
        const char* squad;
        bool same;
    };
    const Case cases[] = {
        {"MARTINEZ L.", "Lautaro Martínez", true},
        {"MARTINEZ L.", "Martinez Lautaro", true},
        {"Martinez Lo.", "Lorenzo Martinez", true},
        {"MARTINEZ LA.", "Lorenzo Martinez", false},
        {"MARTINEZ J.", "Lautaro Martínez", false},
        {"MARTINEZ", "Lautaro Martínez", true},  // every published word is a squad word
        {"MARTINEZ L.", "Martinez", false},      // the initial needs a word of its own
        {"L. MARTINEZ", "Martinez Lautaro", true},
        {"MONTIPO'", "Montipò", true},
        {"HERNANDEZ T.", "Theo Hernández", true},
        {"HERNANDEZ", "Hernandezz", false},  // whole words, not starts
        {"ROSSI ROSSI", "Rossi", false},     // each squad word stands for one word
        {"ROSSI R.", "Rossi Rossi", true},
        {"M. MAR.", "Mario Matteo", true},  // M. must leave Mario to MAR.
        {"MAR. M.", "Mario Matteo", true},
        {"Rossi", "", false},
        {"", "Rossi", false},
        {"L.", "Lautaro", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.given) + " / " + c.squad);
        EXPECT_EQ(sameName(cp437::fromUtf8(c.given), cp437::fromUtf8(c.squad)), c.same);
    }
}

TEST(NameRule, SquadNamesTooAlike) {
    struct Case {
        const char* a;
        const char* b;
        bool alike;
    };
    const Case cases[] = {
        {"Martinez", "Lautaro Martinez", true},  // MARTINEZ would name both
        {"Lautaro Martinez", "Martinez", true},
        {"Nicolò", "NICOLO", true},
        {"Martinez L.", "Martinez Lautaro", true},
        {"Lautaro Martinez", "Josep Martinez", false},
        {"Rossi", "Rossini", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(namesTooAlike(cp437::fromUtf8(c.a), cp437::fromUtf8(c.b)), c.alike);
    }
}

TEST(NameWordIndex, FindsEveryMatchAndOnlyThose) {
    const std::vector<std::string> names{"",  // players count from 1
                                         cp437::fromUtf8("Lautaro Martínez"),
                                         "Josep Martinez",
                                         "Rossi Rossi",
                                         "Bianchi",
                                         cp437::fromUtf8("Montipò"),
                                         "Bianchini"};
    NameWordIndex index;
    index.build(static_cast<int>(names.size()) - 1,
                [&](int i) { return std::string_view(names[static_cast<std::size_t>(i)]); });
    EXPECT_EQ(index.matches("MARTINEZ L.", 10), std::vector<int>{1});
    EXPECT_EQ(index.matches("MARTINEZ", 10), (std::vector<int>{1, 2}));
    EXPECT_EQ(index.matches("MARTINEZ", 1), std::vector<int>{1});
    EXPECT_EQ(index.matches("ROSSI", 10), std::vector<int>{3});  // listed twice, found once
    EXPECT_EQ(index.matches("MONTIPO'", 10), std::vector<int>{5});
    EXPECT_EQ(index.matches("BIANCHI", 10), std::vector<int>{4});
    EXPECT_TRUE(index.matches("L.", 10).empty());  // initials alone: nobody
    EXPECT_TRUE(index.matches("VERDI", 10).empty());
    EXPECT_EQ(index.sharingAWord("JOSEP MARTINEZ ROSSI"), (std::vector<int>{1, 2, 3}));
}

}  // namespace
