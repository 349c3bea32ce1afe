// The messages' placeholders and the numbers shown to a person, without a catalogue: the English of
// the sources with its arguments in place.
#include "text/translate.h"

#include <gtest/gtest.h>

namespace {

TEST(Placeholders, TakeTheArgumentsWhereTheMessagePutsThem) {
    struct Case {
        const char* message;
        std::initializer_list<std::string> arguments;
        const char* filled;
    };
    const Case cases[] = {
        {"player {1} of {2}", {"7", "25"}, "player 7 of 25"},
        {"{2}: {1}", {"what", "where"}, "where: what"},  // a translation may reorder them
        {"{1} and {1}", {"x"}, "x and x"},
        {"{3} has no argument", {"a"}, "{3} has no argument"},  // left as written, never read past the end
        {"{json} {0} {1", {"a"}, "{json} {0} {1"},              // other braces stay
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(language::fillIn(c.message, c.arguments), c.filled) << c.message;
}

TEST(Placeholders, TakeNumbersAndTextsAlike) {
    EXPECT_EQ(tr("matchday {1}: {2} ({3})", 12, std::string("Rossi"), "P"), "matchday 12: Rossi (P)");
    EXPECT_EQ(trn("{1} player", "{1} players", 1), "1 player");
    EXPECT_EQ(trn("{1} player", "{1} players", 3), "3 players");
    EXPECT_EQ(trn("one in {1}", "{2} in {1}", 4, "Roma", 4), "4 in Roma");
}

TEST(ShownNumbers, KeepThePointWithoutACatalogue) {
    EXPECT_EQ(shownTenths(765), "76.5");
    EXPECT_EQ(shownTenths(-5), "-0.5");
    EXPECT_EQ(shownTenths(0), "0.0");
    EXPECT_EQ(shownDecimal(6.5, 2), "6.50");
    EXPECT_EQ(shownDecimal(12.0, 0), "12");
}

}  // namespace
