// Names from outside code page 437 stored as their closest letters, each change told.
#include "tool/io/closest_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp437.h"

namespace {

TEST(ClosestText, LettersOutsideTheCodePage) {
    struct Case {
        const char* utf8;
        const char* stored;  // UTF-8 of the stored code page 437 text
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"Montipò", "Montipò", {}},
        {"Çalhanoğlu", "Çalhanoglu", {"'ğ' stored as 'g'"}},
        {"Kamiński Ødegaard", "Kaminski Odegaard", {"'ń' stored as 'n'", "'Ø' stored as 'O'"}},
        {"Milinković-Savić", "Milinkovic-Savic", {"'ć' stored as 'c'", "'ć' stored as 'c'"}},
        {"Škriniar D’Ambrosio", "Skriniar D'Ambrosio", {"'Š' stored as 'S'", "'’' stored as '''"}},
        {"Œuvre", "OEuvre", {"'Œ' stored as 'OE'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::string bytes;
        std::vector<std::string> notes;
        std::string error;
        ASSERT_TRUE(cp437Closest(c.utf8, bytes, notes, error)) << error;
        EXPECT_EQ(cp437::toUtf8(bytes), c.stored);
        EXPECT_EQ(notes, c.notes);
    }
}

TEST(ClosestText, WithoutCloseLettersItIsRefusedAsBefore) {
    struct Case {
        const char* utf8;
        const char* error;
    };
    const Case cases[] = {
        {"Ξανθη", "character 1 'Ξ' (U+039E) is not in code page 437"},
        {"Rossi \xFF", "byte 7 is not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::string bytes;
        std::vector<std::string> notes;
        std::string error;
        EXPECT_FALSE(cp437Closest(c.utf8, bytes, notes, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
