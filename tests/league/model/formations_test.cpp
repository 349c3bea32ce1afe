// Formations as users type them: the seven of the program in any of the three ways they are written,
// read into the one text the program knows; anything else is none of them.
#include "league/model/formations.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Formations, TypedFormsGiveTheProgramsText) {
    struct Case {
        const char* typed;
        const char* stored;  // nullptr: not a standard formation
    };
    for (const Case& c : {
             Case{"4 4 2", "4 4 2"},
             Case{"4-4-2", "4 4 2"},
             Case{"442", "4 4 2"},
             Case{" 3-5-2 ", "3 5 2"},
             Case{"631", "6 3 1"},
             Case{"5 4 1", "5 4 1"},
             Case{"4 4-2", nullptr},  // separators differ
             Case{"4.4.2", nullptr},
             Case{"424", nullptr},
             Case{"4-3-1-2", nullptr},
             Case{"44", nullptr},
             Case{"", nullptr},
         }) {
        SCOPED_TRACE(c.typed);
        const Formation* formation = typedFormation(c.typed);
        if (c.stored == nullptr) {
            EXPECT_EQ(formation, nullptr);
        } else {
            ASSERT_NE(formation, nullptr);
            EXPECT_EQ(formation->name, c.stored);
            EXPECT_EQ(findFormation(formation->name), formation) << "the text the program looks up";
        }
    }
}

}  // namespace
