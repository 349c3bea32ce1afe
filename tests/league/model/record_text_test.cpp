// The rule of record texts: a field's text ends at its first NUL and loses its trailing blanks, and
// two names are the same without regard to case (ASCII letters only).
#include "league/model/record_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(RecordText, CutAtTheFirstNulThenTrailingBlanksDropped) {
    struct Case {
        std::string field;
        std::string text;
    };
    for (const Case& c : {
             Case{"ROSSI              ", "ROSSI"},
             Case{"ROSSI\0\0\0"s, "ROSSI"},
             Case{"ROSSI \0XX   "s, "ROSSI"},    // the blank before the NUL goes too
             Case{"DE  ROSSI   ", "DE  ROSSI"},  // blanks inside stay
             Case{"  ROSSI", "  ROSSI"},         // and so do leading ones
             Case{"\0ROSSI"s, ""},
             Case{"       ", ""},
             Case{"", ""},
         }) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(recordText(c.field), c.text);
        EXPECT_EQ(shownText(c.field), c.text);  // ASCII: the same in UTF-8
    }
    EXPECT_EQ(shownText("Citt\x85\0x"s), "Città");
    EXPECT_EQ(shownPadded("AB \0Z"s, 4), "AB  ");
}

TEST(RecordText, NamesAreTheSameWithoutRegardToCase) {
    struct Case {
        std::string a;
        std::string b;
        bool same;
    };
    for (const Case& c : {
             Case{"ROSSI", "rossi", true},
             Case{"Rossi   \0junk"s, "ROSSI", true},
             Case{"ROSSI", "ROSSI M.", false},
             Case{" ROSSI", "ROSSI", false},
             Case{"\x8A", "\x8A", true},   // è: a code page letter stays itself
             Case{"\x8A", "\xD4", false},  // and has no capital of its own
             Case{"", "\0\0"s, true},
         }) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(sameRecordName(c.a, c.b), c.same);
        EXPECT_EQ(recordNameKey(c.a) == recordNameKey(c.b), c.same);
    }
}

}  // namespace
