// The input field and the file-name prompt: editing rules, the ending key, what the field shows,
// and the prompt box's geometry and its cancelled answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "support/script_console.h"
#include "text/cp437.h"
#include "text/repeated.h"
#include "win10/win10.h"

namespace {

using platform::attributeText;
using platform::screenText;
using platform::ScriptConsole;

struct EditCase {
    const char* what;
    std::string initial;
    int maxLength;
    std::vector<std::string> keys;
    std::string expectedValue;
    std::string expectedKey;
    int expectedBeeps;
};

std::string k(std::string_view key) {
    return std::string(key);
}

TEST(EditField, EditsTheValueAndReturnsTheEndingKey) {
    const std::vector<EditCase> cases = {
        {"a typed character is appended",
         "12",
         3,
         {"3", k(platform::keys::enter)},
         "123",
         k(platform::keys::enter),
         0},
        {"typing into a full field replaces its last character",
         "12",
         3,
         {"3", "4", k(platform::keys::enter)},
         "124",
         k(platform::keys::enter),
         0},
        {"a full field at the start takes the new character last",
         "ABC",
         3,
         {"Z", k(platform::keys::enter)},
         "ABZ",
         k(platform::keys::enter),
         0},
        {"backspace removes the last character",
         "ABC",
         5,
         {k(platform::keys::backspace), k(platform::keys::backspace), "Z", k(platform::keys::enter)},
         "AZ",
         k(platform::keys::enter),
         0},
        {"backspace in a full field frees a cell",
         "ABC",
         3,
         {k(platform::keys::backspace), "Z", "Y", k(platform::keys::enter)},
         "ABY",
         k(platform::keys::enter),
         0},
        {"backspace on an empty field beeps and changes nothing",
         "",
         5,
         {k(platform::keys::backspace), k(platform::keys::enter)},
         "",
         k(platform::keys::enter),
         1},
        {"backspace beeps once the value is used up",
         "A",
         5,
         {k(platform::keys::backspace), k(platform::keys::backspace), "B", k(platform::keys::enter)},
         "B",
         k(platform::keys::enter),
         1},
        {"trailing blanks are removed before editing",
         "ABC   ",
         10,
         {"D", k(platform::keys::enter)},
         "ABCD",
         k(platform::keys::enter),
         0},
        {"an all-blank value edits as empty",
         "    ",
         4,
         {k(platform::keys::tab)},
         "",
         k(platform::keys::tab),
         0},
        {"a value longer than the field is cut",
         "ABCDEFGH",
         5,
         {k(platform::keys::enter)},
         "ABCDE",
         k(platform::keys::enter),
         0},
        {"Esc gives back the value exactly as passed",
         "ABC   ",
         10,
         {"X", "Y", k(platform::keys::escape)},
         "ABC   ",
         k(platform::keys::escape),
         0},
        {"Esc gives back a value longer than the field",
         "ABCDEFGH",
         5,
         {"X", k(platform::keys::escape)},
         "ABCDEFGH",
         k(platform::keys::escape),
         0},
        {"Tab ends the edit", "7", 3, {"5", k(platform::keys::tab)}, "75", k(platform::keys::tab), 0},
        {"Shift+Tab ends the edit",
         "7",
         3,
         {k(platform::keys::shiftTab)},
         "7",
         k(platform::keys::shiftTab),
         0},
        {"F1 ends the edit", "7", 3, {"1", k(platform::keys::f1)}, "71", k(platform::keys::f1), 0},
        {"an arrow ends the edit", "7", 3, {k(platform::keys::up)}, "7", k(platform::keys::up), 0},
        {"F12 ends the edit", "", 3, {k(platform::keys::f12)}, "", k(platform::keys::f12), 0},
        {"any single character is typed, whatever its code",
         "",
         3,
         {"à"_cp, "\x01", k(platform::keys::enter)},
         "à"_cp + "\x01",
         k(platform::keys::enter),
         0},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptConsole script;
        for (const std::string& key : c.keys) script.key(key);
        std::string value = c.initial;
        std::string ending;
        platform::locate(5, 10);
        EXPECT_SCRIPT_RUNS(ending = win10::editField(c.maxLength, value));
        EXPECT_EQ(c.expectedValue, value);
        EXPECT_EQ(c.expectedKey, ending);
        EXPECT_EQ(c.expectedBeeps, script.beeps());
    }
}

TEST(EditField, ShowsTheValueAndTheMarkInTheCurrentColoursAndErasesTheMarkAtTheEnd) {
    ScriptConsole script;
    std::string value = "ABC   ";
    platform::setColours(15, 7);
    platform::locate(9, 34);
    script.check([] {
        EXPECT_EQ("ABC_      ", screenText(9, 34, 10));
        EXPECT_EQ("7f 7f 7f 7f 7f 7f 7f 7f 7f 7f", attributeText(9, 34, 10));
        EXPECT_EQ(" ", screenText(9, 44, 1));  // nothing beyond the field
        EXPECT_EQ(0x07, platform::attributeAt(9, 44));
    });
    script.type("DE");
    script.check([] { EXPECT_EQ("ABCDE_    ", screenText(9, 34, 10)); });
    script.key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(win10::editField(10, value));
    EXPECT_EQ("ABCDE     ", screenText(9, 34, 10));
    EXPECT_EQ("ABCDE", value);
}

TEST(EditField, AFullFieldShowsNoMark) {
    ScriptConsole script;
    std::string value = "12";
    platform::locate(3, 1);
    script.check([] { EXPECT_EQ("12_", screenText(3, 1, 3)); });
    script.type("3");
    script.check([] { EXPECT_EQ("123 ", screenText(3, 1, 4)); });
    script.type("4");
    script.check([] { EXPECT_EQ("124 ", screenText(3, 1, 4)); });
    script.key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(win10::editField(3, value));
    EXPECT_EQ("124", value);
}

TEST(EditField, EscShowsTheStartingValueOnlyWithinTheField) {
    ScriptConsole script;
    std::string value = "ABCDEFGH";
    platform::locate(4, 10);
    script.type("X").key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(win10::editField(5, value));
    EXPECT_EQ("ABCDE", screenText(4, 10, 5));
    EXPECT_EQ(" ", screenText(4, 15, 1));
    EXPECT_EQ("ABCDEFGH", value);
}

// The load prompt as the main screen opens it: column 40, row 12, 40 characters, white on red.
TEST(PromptText, TheLoadPromptBoxTitleAndField) {
    ScriptConsole script;
    const std::string title = "File da caricare";
    std::string value = "LEGA.QDL";
    script.check([] {
        EXPECT_EQ("╔" + repeated("═", 14), screenText(11, 17, 15));
        EXPECT_EQ("File da caricare", screenText(11, 32, 16));
        EXPECT_EQ("║", screenText(12, 17, 1));
        EXPECT_EQ("║", screenText(12, 62, 1));
        EXPECT_EQ("  LEGA.QDL_" + std::string(31, ' ') + "  ", screenText(12, 18, 44));
        EXPECT_EQ(0x4f, platform::attributeAt(12, 18));
        EXPECT_EQ(0x4f, platform::attributeAt(12, 20));  // the field in the box's colours
        EXPECT_EQ(0x4f, platform::attributeAt(12, 61));
        EXPECT_EQ("╚", screenText(13, 17, 1));
        EXPECT_EQ("╝", screenText(13, 62, 1));
        EXPECT_EQ(0x07, platform::attributeAt(14, 17));  // the shadow starts one column in
        EXPECT_EQ(0x00, platform::attributeAt(14, 18));
    });
    script.key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(win10::promptText(40, 12, 40, title, 4, 15, value));
    EXPECT_EQ("LEGA.QDL\x1b", value);
}

TEST(PromptText, AcceptsTheTypedNameAndRestoresTheScreen) {
    ScriptConsole script;
    platform::setColours(15, 1);
    platform::clearScreen();
    const auto before = platform::videoMemory;
    std::string value = "LEGA.QDL";
    script.check([] { EXPECT_EQ("LEGA.QDL_", screenText(12, 20, 9)); });
    for (int i = 0; i < 8; ++i) script.key(platform::keys::backspace);
    script.type("NUOVA").key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(win10::promptText(40, 12, 40, "File da salvare", 4, 15, value));
    EXPECT_EQ("NUOVA", value);
    EXPECT_TRUE(before == platform::videoMemory);
}

TEST(PromptText, EscAfterTypingGivesBackTheOfferedNameWithTheCancelMark) {
    ScriptConsole script;
    std::string value = "CAMP  ";
    script.type("XYZ").key(platform::keys::escape);
    EXPECT_SCRIPT_RUNS(win10::promptText(40, 12, 40, "File da caricare", 4, 15, value));
    EXPECT_EQ("CAMP  \x1b", value);
}

TEST(PromptText, ATitleLongerThanTheFieldWidensTheBox) {
    ScriptConsole script;
    std::string value;
    // Title of 15 over a field of 5: width 17, interior columns 32 to 48, field from column 34.
    script.check([] {
        EXPECT_EQ("║", screenText(12, 31, 1));
        EXPECT_EQ("║", screenText(12, 49, 1));
        EXPECT_EQ("File da salvare", screenText(11, 33, 15));
        EXPECT_EQ("  _    ", screenText(12, 32, 7));
    });
    script.key(platform::keys::enter);
    EXPECT_SCRIPT_RUNS(win10::promptText(40, 12, 5, "File da salvare", 4, 15, value));
    EXPECT_EQ("", value);
}

}  // namespace
