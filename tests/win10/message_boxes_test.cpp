// Message boxes and questions: their geometry and colours, the keys and clicks that answer them,
// the keys they ignore, and the screen given back as it was.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/script_console.h"
#include "win10/win10.h"

namespace {

using platform::attributeBlock;
using platform::screenBlock;
using platform::ScriptConsole;
using Rows = std::vector<std::string>;
using Screen = std::array<platform::Cell, platform::screenCells>;
using Script = std::function<void(ScriptConsole&)>;

// A run of count equal attributes, as attributeText writes it.
std::string repeatedAttribute(const std::string& hex, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? " " : "") + hex;
    return text;
}

// The main screen's white on blue under every box, so that the shadow shows.
Screen blueScreen() {
    Screen screen;
    screen.fill(platform::makeCell('.', 0x1f));
    return screen;
}

TEST(ShowMessage, BoxAroundTheTextAndTheScreenGivenBack) {
    ScriptConsole script;
    platform::videoMemory = blueScreen();
    Rows text, attributes;
    script.check([&] {
        text = screenBlock(11, 27, 28, 4);  // columns 27 to 54
        attributes = attributeBlock(11, 27, 28, 4);
    });
    script.key("x");
    EXPECT_SCRIPT_RUNS(win10::showMessage(40, 12, "Stampante non pronta"));
    EXPECT_EQ((Rows{
                  ".╔═══════════════════════╗..",
                  ".║  Stampante non pronta ║..",
                  ".╚═══════════════════════╝..",
                  "............................",
              }),
              text);
    const std::string box = repeatedAttribute("4f", 25);  // columns 28 to 52
    EXPECT_EQ((Rows{
                  "1f " + box + " 1f 1f",
                  "1f " + box + " 07 1f",
                  "1f " + box + " 07 1f",
                  "1f 1f " + repeatedAttribute("07", 25) + " 1f",
              }),
              attributes);
    EXPECT_EQ(blueScreen(), platform::videoMemory);
    EXPECT_TRUE(script.finished());
}

TEST(ShowMessage, AnyKeyOrClickDismissesIt) {
    const std::pair<const char*, Script> cases[] = {
        {"a letter", [](ScriptConsole& s) { s.key("q"); }},
        {"Esc", [](ScriptConsole& s) { s.key(platform::keys::escape); }},
        {"an extended key", [](ScriptConsole& s) { s.key(platform::keys::f1); }},
        {"a click anywhere", [](ScriptConsole& s) { s.click(1, 1); }},
        {"a button held as the box opens", [](ScriptConsole& s) { s.pointer(20, 70, true).pointer(20, 70); }},
    };
    for (const auto& [name, play] : cases) {
        ScriptConsole script;
        play(script);
        EXPECT_SCRIPT_RUNS(win10::showMessage(40, 12, "Fatto")) << name;
        EXPECT_TRUE(script.finished()) << name;
    }
}

TEST(ShowMessage, ARightClickIsNoClick) {
    ScriptConsole script;
    script.pointer(5, 5, false, true).pointer(5, 5).key("x");
    EXPECT_SCRIPT_RUNS(win10::showMessage(40, 12, "Fatto"));
    EXPECT_TRUE(script.finished());  // closed by the key
}

TEST(AskYesNo, QuestionAboveTheAnswerLine) {
    ScriptConsole script;
    platform::videoMemory = blueScreen();
    Rows text;
    script.check([&] { text = screenBlock(10, 31, 19, 6); }).key("s");
    int answer = 0;
    EXPECT_SCRIPT_RUNS(answer = win10::askYesNo("Esci?", 40, 12));
    EXPECT_EQ(1, answer);
    // Width 11 + 3: interior columns 33 to 46, rows 11 to 13.
    EXPECT_EQ((Rows{
                  ".╔══════════════╗..",
                  ".║     Esci?    ║..",
                  ".║              ║..",
                  ".║   [S]i   [N]o║..",
                  ".╚══════════════╝..",
                  "...................",
              }),
              text);
    EXPECT_EQ(blueScreen(), platform::videoMemory);
}

TEST(AskYesNo, ALongQuestionWidensTheBox) {
    ScriptConsole script;
    const std::string question = "Sovrascrivere il file esistente?";  // 32 characters
    Rows frame;
    script.check([&] { frame = screenBlock(10, 22, 1, 5); }).key("n");
    EXPECT_SCRIPT_RUNS(win10::askYesNo(question, 40, 12));
    EXPECT_EQ((Rows{"╔", "║", "║", "║", "╚"}), frame);  // left = 40 - 35 div 2 = 23
}

// Plays each script to a question and expects its answer; with and without a pointing device for
// the scripts that use only keys.
void expectAnswers(const std::function<int()>& ask,
                   const std::vector<std::tuple<const char*, Script, int>>& cases, bool keysOnly) {
    for (const bool withPointer : {true, false}) {
        if (!withPointer && !keysOnly) continue;
        for (const auto& [name, play, expected] : cases) {
            ScriptConsole script;
            if (!withPointer) script.withoutPointer();
            play(script);
            int answer = 0;
            EXPECT_SCRIPT_RUNS(answer = ask()) << name;
            EXPECT_EQ(expected, answer) << name << (withPointer ? "" : " (no pointer)");
            EXPECT_TRUE(script.finished()) << name;
        }
    }
}

TEST(AskYesNo, AnsweredByKeys) {
    expectAnswers(
        [] { return win10::askYesNo("Esci?", 40, 12); },
        {
            {"s", [](ScriptConsole& s) { s.key("s"); }, 1},
            {"S", [](ScriptConsole& s) { s.key("S"); }, 1},
            {"n", [](ScriptConsole& s) { s.key("n"); }, 2},
            {"N", [](ScriptConsole& s) { s.key("N"); }, 2},
            {"ignored keys, then n",
             [](ScriptConsole& s) {
                 s.key(platform::keys::escape)
                     .key(platform::keys::enter)
                     .key("Y")
                     .key(platform::keys::f1)
                     .key("n");
             },
             2},
            {"Alt+S is no S", [](ScriptConsole& s) { s.key(platform::keys::alt('s')).key("n"); }, 2},
        },
        true);
}

TEST(AskYesNo, AnsweredByClicksOnTheAnswerLine) {
    expectAnswers(
        [] { return win10::askYesNo("Esci?", 40, 12); },
        {
            {"column 32", [](ScriptConsole& s) { s.click(13, 32); }, 1},
            {"column 39", [](ScriptConsole& s) { s.click(13, 39); }, 1},
            {"column 41", [](ScriptConsole& s) { s.click(13, 41); }, 2},
            {"column 48", [](ScriptConsole& s) { s.click(13, 48); }, 2},
            {"column 40, between the answers", [](ScriptConsole& s) { s.click(13, 40).key("n"); }, 2},
            {"column 31, left of the answers",
             [](ScriptConsole& s) { s.click(13, 31).click(13, 49).key("s"); }, 1},
            {"on the question's row", [](ScriptConsole& s) { s.click(11, 36).key("n"); }, 2},
            {"released on the answer, pressed elsewhere",
             [](ScriptConsole& s) { s.pointer(5, 5, true).pointer(13, 36); }, 1},
            {"held as the box opens", [](ScriptConsole& s) { s.pointer(13, 45, true).pointer(13, 45); }, 2},
            {"a key with a click elsewhere is lost",
             [](ScriptConsole& s) { s.pointer(5, 5, true).key("s").pointer(5, 5).key("n"); }, 2},
            {"a key with a click between the answers stays",
             [](ScriptConsole& s) { s.pointer(13, 40, true).key("s").pointer(13, 40); }, 1},
            {"a click on an answer outweighs the key",
             [](ScriptConsole& s) { s.pointer(13, 45, true).key("s").pointer(13, 45); }, 2},
        },
        false);
}

TEST(AskYesNo, TheColumnPlacesOnlyTheBox) {
    ScriptConsole script;
    platform::videoMemory = blueScreen();
    Rows text;
    // Centred on column 30: interior columns 23 to 36; the texts and the answers stay screen-centred.
    script.check([&] { text = screenBlock(11, 22, 25, 3); }).click(13, 45);
    int answer = 0;
    EXPECT_SCRIPT_RUNS(answer = win10::askYesNo("Esci?", 30, 12));
    EXPECT_EQ(2, answer);
    EXPECT_EQ((Rows{
                  "║              ║Esci?....",
                  "║              ║.........",
                  "║             [S]i   [N]o",
              }),
              text);
}

TEST(AskCancelRetry, TitleOnTheFrameAndTheTextBetween) {
    ScriptConsole script;
    platform::videoMemory = blueScreen();
    Rows text, attributes;
    script.check([&] {
        text = screenBlock(9, 22, 38, 9);  // columns 22 to 59
        attributes = attributeBlock(17, 22, 38, 1);
    });
    script.key("a");
    int answer = 0;
    EXPECT_SCRIPT_RUNS(answer = win10::askCancelRetry("Errore nella ricerca dell'HELP ", 40, 12));
    EXPECT_EQ(1, answer);
    // Width 31 + 2 centred at (40, 13): interior columns 24 to 56, rows 11 to 15.
    EXPECT_EQ((Rows{
                  "......................................",
                  ".╔══════════════Errore═════════════╗..",
                  ".║                                 ║..",
                  ".║  Errore nella ricerca dell'HELP ║..",
                  ".║                                 ║..",
                  ".║      [A]nnulla   [R]iprova      ║..",
                  ".║                                 ║..",
                  ".╚═════════════════════════════════╝..",
                  "......................................",
              }),
              text);
    EXPECT_EQ("1f 1f " + repeatedAttribute("07", 35) + " 1f", attributes[0]);  // columns 24 to 58
    EXPECT_EQ(blueScreen(), platform::videoMemory);
}

TEST(AskCancelRetry, AnsweredByKeysAndClicks) {
    const auto ask = [] { return win10::askCancelRetry("Errore", 40, 12); };
    expectAnswers(ask,
                  {
                      {"a", [](ScriptConsole& s) { s.key("a"); }, 1},
                      {"R", [](ScriptConsole& s) { s.key("R"); }, 2},
                      {"ignored keys, then r",
                       [](ScriptConsole& s) { s.key(platform::keys::escape).key("s").key("n").key("r"); }, 2},
                  },
                  true);
    expectAnswers(ask,
                  {
                      {"column 30", [](ScriptConsole& s) { s.click(14, 30); }, 1},
                      {"column 39", [](ScriptConsole& s) { s.click(14, 39); }, 1},
                      {"column 41", [](ScriptConsole& s) { s.click(14, 41); }, 2},
                      {"column 50", [](ScriptConsole& s) { s.click(14, 50); }, 2},
                      {"column 40 and 51 do nothing",
                       [](ScriptConsole& s) { s.click(14, 40).click(14, 51).key("a"); }, 1},
                      {"the text's row does nothing", [](ScriptConsole& s) { s.click(12, 32).key("r"); }, 2},
                  },
                  false);
}

}  // namespace
