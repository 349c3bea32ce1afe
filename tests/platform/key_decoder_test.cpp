// The key decoder: one table of byte sequences and the keys they give, the same sequences cut across
// reads, the lone-Escape timeout on an injected clock, and SGR mouse reports as queued pointer changes.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keys.h"

namespace {

using platform::KeyDecoder;
using platform::PointerState;
using Keys = std::vector<std::string>;

// A key as a test reads it: "<0;72>" for extended keys, "<27>" for controls, else the character.
std::string describe(const Keys& keys) {
    std::string text;
    for (const std::string& key : keys) {
        if (!text.empty()) text += ' ';
        const auto first = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
        if (platform::keys::isExtended(key))
            text.append("<0;").append(std::to_string(platform::keys::scanCode(key))).append(">");
        else if (key.size() == 1 && first < 0x20)
            text.append("<").append(std::to_string(first)).append(">");
        else if (key.size() == 1 && first >= 0x80)
            text.append("<cp").append(std::to_string(first)).append(">");
        else
            text += key;
    }
    return text;
}

Keys drain(KeyDecoder& decoder) {
    Keys keys;
    std::string key;
    while (decoder.takeKey(key)) keys.push_back(key);
    return keys;
}

// Feeds the reads 1 ms apart, lets every wait run out, and returns the keys.
Keys decode(const std::vector<std::string>& reads) {
    KeyDecoder decoder;
    KeyDecoder::Milliseconds now = 0;
    for (const std::string& read : reads) decoder.feed(read, now++);
    decoder.expire(now + KeyDecoder::escapeTimeout);
    return drain(decoder);
}

struct Case {
    std::string bytes;
    Keys keys;
};

const std::string alt(char letter) {
    return platform::keys::alt(letter);
}
const std::string key(std::string_view k) {
    return std::string(k);
}

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"a", {"a"}},
        {"Zz9 ", {"Z", "z", "9", " "}},
        {"\r", {key(platform::keys::enter)}},
        {"\n", {key(platform::keys::enter)}},
        {"\t", {key(platform::keys::tab)}},
        {"\x7f", {key(platform::keys::backspace)}},
        {"\b", {key(platform::keys::backspace)}},
        {"\x1b[A\x1b[B\x1b[C\x1b[D",
         {key(platform::keys::up), key(platform::keys::down), key(platform::keys::right),
          key(platform::keys::left)}},
        {"\x1bOA\x1bOB\x1bOC\x1bOD",
         {key(platform::keys::up), key(platform::keys::down), key(platform::keys::right),
          key(platform::keys::left)}},
        {"\x1b[1A", {key(platform::keys::up)}},
        {"\x1b[5~\x1b[6~", {key(platform::keys::pageUp), key(platform::keys::pageDown)}},
        {"\x1bOP\x1bOQ\x1bOR\x1bOS",
         {key(platform::keys::f1), key(platform::keys::f2), key(platform::keys::f3),
          key(platform::keys::f4)}},
        {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
         {key(platform::keys::f1), key(platform::keys::f2), key(platform::keys::f3), key(platform::keys::f4),
          key(platform::keys::f5)}},
        {"\x1b[[A\x1b[[E", {key(platform::keys::f1), key(platform::keys::f5)}},
        {"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
         {key(platform::keys::f6), key(platform::keys::f7), key(platform::keys::f8), key(platform::keys::f9),
          key(platform::keys::f10), key(platform::keys::f11), key(platform::keys::f12)}},
        {"\x1b[Z", {key(platform::keys::shiftTab)}},
        {"\x1bOM", {key(platform::keys::enter)}},
        {"\x1bo\x1bO", {alt('o'), alt('O')}},  // ESC O cut by the end of the read is Alt+O
        {"\x1bg\x1bG\x1bh\x1b"
         "E",
         {alt('g'), alt('g'), alt('h'), alt('e')}},
        {"\x1b", {key(platform::keys::escape)}},
        {"\x1b[", {key(platform::keys::escape)}},
        {"\x1b\x1b", {key(platform::keys::escape), key(platform::keys::escape)}},
        {"\x1b\x1b[A", {key(platform::keys::escape), key(platform::keys::up)}},
        {"\xC3\xA0\xC3\xA8\xC3\xA9\xC3\xB2\xC3\xB9\xC3\xAC",
         {"\x85", "\x8A", "\x82", "\x95", "\x97", "\x8D"}},
        {"\xE2\x96\x91", {"\xB0"}},  // ░
        // Dropped whole: unknown sequences, keys with modifiers, glyphs of control codes, broken UTF-8.
        {"\x1b[1;5A\x1b[2~\x1b[3~\x1b[H\x1b[I\x1b[99~x", {"x"}},
        {"\x1bOHy", {"y"}},
        {"\x1bO2P\x1bO5A"
         "v",
         {"v"}},  // Shift+F1 and Ctrl+Up as some terminals send them
        {"\x1b"
         "1\x1b\xC3\xA0z",
         {"z"}},
        {"\xE2\x98\xBA\xE2\x97\x98\xE2\x8C\x82q", {"q"}},  // ☺ ◘ ⌂ are no control keys
        {"\xE4\xB8\xAD"
         "w",
         {"w"}},  // a character code page 437 lacks
        {"\xC3"
         "a\x80\xFF"
         "b",
         {"a", "b"}},
        {"\x1b[12;\x1b[A", {key(platform::keys::up)}},  // a sequence broken off by another
        {"\x1b[" + std::string(40, '1') + "~k", {"k"}},
        {"\x1b[<0;5;5M\x1b[<0;5;5m", {}},  // mouse reports are no keys
        {"\x03", {"\x03"}},
        {std::string(1, '\0'), {std::string("\0\x03", 2)}},
    };
    return table;
}

TEST(KeyDecoder, DecodesEveryFormInOneRead) {
    for (const Case& c : cases())
        EXPECT_EQ(describe(decode({c.bytes})), describe(c.keys)) << "bytes: " << describe({c.bytes});
}

TEST(KeyDecoder, DecodesEveryFormCutAtAnyPoint) {
    for (const Case& c : cases())
        for (std::size_t cut = 1; cut < c.bytes.size(); ++cut)
            EXPECT_EQ(describe(decode({c.bytes.substr(0, cut), c.bytes.substr(cut)})), describe(c.keys))
                << "bytes: " << describe({c.bytes}) << " cut after " << cut;
}

TEST(KeyDecoder, AllTwentySixAltLetters) {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const Keys keys = decode({std::string("\x1b") + letter});
        ASSERT_EQ(keys.size(), 1U);
        EXPECT_EQ(platform::keys::scanCode(keys[0]), platform::keys::altScanCodes[letter - 'a']) << letter;
    }
    EXPECT_EQ(platform::keys::scanCode(decode({"\x1bo"})[0]), 24);
}

TEST(KeyDecoder, ABareEscapeWaitsForTheRestThenCountsAsEscape) {
    KeyDecoder decoder;
    decoder.feed("\x1b", 1000);
    decoder.expire(1000 + KeyDecoder::escapeTimeout - 1);
    EXPECT_FALSE(decoder.hasKey());
    ASSERT_TRUE(decoder.deadline());
    EXPECT_EQ(*decoder.deadline(), 1000 + KeyDecoder::escapeTimeout);

    decoder.feed("[", 1010);  // the rest arrives in time: the wait starts again
    decoder.expire(1035);
    EXPECT_FALSE(decoder.hasKey());
    decoder.feed("A", 1036);
    EXPECT_EQ(describe(drain(decoder)), describe({key(platform::keys::up)}));
    EXPECT_FALSE(decoder.deadline());

    decoder.feed("\x1b", 2000);
    decoder.expire(2000 + KeyDecoder::escapeTimeout);
    EXPECT_EQ(describe(drain(decoder)), describe({key(platform::keys::escape)}));
    decoder.feed("A", 2100);  // after the timeout a letter is only a letter
    EXPECT_EQ(describe(drain(decoder)), "A");

    decoder.feed("\x1bO", 3000);
    decoder.expire(3000 + KeyDecoder::escapeTimeout);
    EXPECT_EQ(describe(drain(decoder)), describe({alt('o')}));
}

std::vector<PointerState> changes(KeyDecoder& decoder) {
    std::vector<PointerState> states;
    PointerState state;
    while (decoder.takePointerChange(state)) states.push_back(state);
    return states;
}

std::string describe(const std::vector<PointerState>& states) {
    std::string text;
    for (const PointerState& s : states)
        text.append("(")
            .append(std::to_string(s.row))
            .append(",")
            .append(std::to_string(s.column))
            .append(s.left ? " L" : "")
            .append(s.right ? " R" : "")
            .append(")");
    return text;
}

TEST(KeyDecoder, MouseReportsQueueEachChangeOfCellAndButtons) {
    struct MouseCase {
        std::string bytes;
        std::string changes;
    };
    const MouseCase table[] = {
        {"\x1b[<0;36;12M\x1b[<0;36;12m", "(12,36 L)(12,36)"},  // press and release in one read: two polls
        {"\x1b[<35;5;5M\x1b[<35;5;5M\x1b[<35;6;5M", "(5,5)(5,6)"},  // moves; the same cell twice is no change
        {"\x1b[<2;10;3M\x1b[<34;11;3M\x1b[<2;11;3m", "(3,10 R)(3,11 R)(3,11)"},
        {"\x1b[<0;1;1M\x1b[<32;2;1M\x1b[<35;3;1M", "(1,1 L)(1,2 L)(1,3)"},  // a lost release, then a move
        {"\x1b[<1;4;4M\x1b[<1;4;4m", "(4,4)"},                              // nor does the middle button
        {"\x1b[<128;8;8M\x1b[<128;8;8m\x1b[<130;8;8M", "(8,8)"},            // nor do the side buttons
        {"\x1b[<0;200;90M\x1b[<0;200;90m", "(25,80 L)(25,80)"},             // clamped to the screen
        {"\x1b[M !!\x1b[M#!!", "(1,1 L)(1,1)"},                             // the X10 form
        {"\x1b[<0;9M\x1b[<0;1;1;1M\x1b[<;1;1M", ""},                        // broken reports
    };
    for (const MouseCase& c : table) {
        KeyDecoder decoder;
        decoder.feed(c.bytes, 0);
        EXPECT_EQ(describe(changes(decoder)), c.changes) << describe({c.bytes});
        EXPECT_FALSE(decoder.hasKey()) << describe({c.bytes});
    }
}

// A notch of the wheel is Up or Down in its place among the keys, whatever modifier is held; it
// moves the pointer to its cell but presses no button.
TEST(KeyDecoder, TheWheelMovesAsTheArrowKeys) {
    struct WheelCase {
        std::string bytes;
        Keys keys;
    };
    const std::string up(platform::keys::up);
    const std::string down(platform::keys::down);
    const WheelCase table[] = {
        {"\x1b[<64;7;7M", {up}},
        {"\x1b[<65;7;7M\x1b[<65;7;7M", {down, down}},
        {"\x1b[<68;7;7M\x1b[<73;7;7M\x1b[<81;7;7M", {up, down, down}},  // Shift, Alt, Ctrl
        {"a\x1b[<65;7;7Mb", {"a", down, "b"}},
        {"\x1b[<66;7;7M\x1b[<67;7;7M", {}},  // the sideways wheel
        {"\x1b[<64;7;7m\x1b[<96;7;7M", {}},  // a release, a motion report
    };
    for (const WheelCase& c : table) {
        EXPECT_EQ(describe(decode({c.bytes})), describe(c.keys)) << describe({c.bytes});
        KeyDecoder decoder;
        decoder.feed(c.bytes, 0);
        const std::vector<PointerState> moved = changes(decoder);
        EXPECT_TRUE(moved.empty() || describe(moved) == "(7,7)") << describe({c.bytes});
    }
}

TEST(KeyDecoder, DroppedInputLeavesNoKeyNorPointerChangeButThePointersCell) {
    KeyDecoder decoder;
    decoder.feed("ab\x1b[<65;7;7M\x1b[<0;9;4M", 0);
    decoder.dropInput();
    EXPECT_FALSE(decoder.hasKey());
    EXPECT_FALSE(decoder.hasPointerChange());
    EXPECT_EQ(decoder.latestPointer().row, 4);
    EXPECT_EQ(decoder.latestPointer().column, 9);
    decoder.feed("c", 1);
    EXPECT_EQ(describe(drain(decoder)), "c");
}

TEST(KeyDecoder, MouseCellsCountFromTheScreensCornerAndReportsMayBeCut) {
    KeyDecoder decoder;
    EXPECT_FALSE(decoder.pointerReported());
    decoder.setOrigin(3, 10);
    decoder.feed("\x1b[<0;46;1", 0);
    decoder.feed("5M\x1b[<0;46;15m", 5);
    EXPECT_EQ(describe(changes(decoder)), "(12,36 L)(12,36)");
    EXPECT_TRUE(decoder.pointerReported());
    EXPECT_EQ(decoder.latestPointer().row, 12);
    EXPECT_EQ(decoder.latestPointer().column, 36);
}

// Numbers as far from the screen as an int goes, in a terminal larger than the screen: the cell is
// still clamped to the screen, with no overflow on the way (the sanitizers see one).
TEST(KeyDecoder, ExtremeMouseCellsInALargerTerminalAreClamped) {
    KeyDecoder decoder;
    decoder.setOrigin(3, 10);
    decoder.feed("\x1b[<0;-2147483648;-2147483648M\x1b[<0;2147483647;2147483647m", 0);
    EXPECT_EQ(describe(changes(decoder)), "(1,1 L)(25,80)");
}

// Changes that came while no loop read the pointer (a field being edited) leave only the pointer as
// it is now: a press and release made meanwhile must not become a click in the next loop.
TEST(KeyDecoder, CollapsedChangesLeaveOnlyThePointerAsItIsNow) {
    KeyDecoder decoder;
    decoder.collapsePointerChanges();  // nothing queued: nothing happens
    EXPECT_EQ(describe(changes(decoder)), "");
    decoder.feed("\x1b[<0;36;12M\x1b[<0;36;12m\x1b[<35;40;20M", 0);
    decoder.collapsePointerChanges();
    EXPECT_EQ(describe(changes(decoder)), "(20,40)");
    decoder.feed("\x1b[<0;5;5M", 1);  // a press still held is kept
    decoder.collapsePointerChanges();
    EXPECT_EQ(describe(changes(decoder)), "(5,5 L)");
}

TEST(KeyDecoder, ManyMovesWhileBusyMergeButNoButtonChangeIsLost) {
    KeyDecoder decoder;
    std::string bytes = "\x1b[<0;1;1M";
    for (int move = 0; move < 5000; ++move)
        bytes += "\x1b[<32;" + std::to_string(1 + move % 80) + ";" + std::to_string(1 + move / 80 % 25) + "M";
    bytes += "\x1b[<0;3;3m";
    decoder.feed(bytes, 0);
    const auto states = changes(decoder);
    ASSERT_LE(states.size(), 1100U);
    EXPECT_TRUE(states.front().left);
    EXPECT_FALSE(states.back().left);
    EXPECT_TRUE(states[states.size() - 2].left);
}

}  // namespace
