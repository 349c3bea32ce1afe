// The presenter: every update, replayed on a model terminal, leaves exactly the wanted frame; only
// changed cells are sent, colours only where they change, blanks as ECH, the screen centred in a
// larger terminal, a notice in a smaller one; and the bytes stay within what curses sends.
#include "platform/presenter.h"

#include <gtest/gtest.h>

#include <random>

#include "terminal_model.h"
#include "text/cp437.h"

namespace {

using platform::Frame;
using platform::makeCell;
using platform::Presenter;

// DOS colour -> ANSI colour index, as the terminal must show it.
constexpr int ansiOf[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

char32_t glyphOf(std::uint8_t character) {
    return character == 0 ? U' ' : cp437::toUnicode[character];
}

// Fails with the first cell where the model terminal differs from the frame.
void expectShows(const model::Terminal& terminal, const Frame& frame, int top = 0, int left = 0) {
    for (int row = 1; row <= platform::screenRows; ++row)
        for (int column = 1; column <= platform::screenColumns; ++column) {
            const platform::Cell wanted = frame[platform::cellIndex(row, column)];
            const model::Cell& shown = terminal.at(row + top, column + left);
            const char32_t shownCharacter = shown.character == 0 ? U' ' : shown.character;
            const int attribute = platform::cellAttribute(wanted);
            ASSERT_TRUE(shownCharacter == glyphOf(platform::cellCharacter(wanted)) &&
                        shown.foreground == ansiOf[attribute & 15] &&
                        shown.background == ansiOf[attribute >> 4])
                << "row " << row << " column " << column << ": wanted code "
                << int(platform::cellCharacter(wanted)) << " attribute " << attribute << ", shown U+"
                << std::hex << unsigned(shownCharacter) << std::dec << " colours " << shown.foreground
                << " on " << shown.background;
        }
}

Frame filled(std::uint8_t character, std::uint8_t attribute) {
    Frame frame;
    frame.fill(makeCell(character, attribute));
    return frame;
}

void put(Frame& frame, int row, int column, std::string_view text, std::uint8_t attribute) {
    for (unsigned char character : text)
        frame[platform::cellIndex(row, column++)] = makeCell(character, attribute);
}

// The list screen of the benchmarks: white on blue, a double frame in light grey, nine lines of text.
Frame listScreen() {
    Frame frame = filled(' ', 0x1F);
    put(frame, 1, 1, "\xC9" + std::string(78, '\xCD') + "\xBB", 0x17);
    for (int row = 2; row <= 24; ++row) {
        put(frame, row, 1, "\xBA", 0x17);
        put(frame, row, 80, "\xBA", 0x17);
    }
    put(frame, 25, 1, "\xC8" + std::string(78, '\xCD') + "\xBC", 0x17);
    for (int line = 1; line <= 9; ++line)
        put(frame, 2 + line, 3,
            std::to_string(line) + "  Giocatore numero " + std::to_string(line) + "   P  6.50", 0x1F);
    return frame;
}

void paintBar(Frame& frame, int row, std::uint8_t attribute) {
    for (int column = 3; column <= 78; ++column) {
        platform::Cell& cell = frame[platform::cellIndex(row, column)];
        cell = makeCell(platform::cellCharacter(cell), attribute);
    }
}

TEST(AnsiColour, SwapsTheRedAndBlueBitsOfAllSixteenColours) {
    for (int colour = 0; colour < 16; ++colour)
        EXPECT_EQ(platform::ansiColour(colour), ansiOf[colour]) << colour;
}

TEST(Presenter, FirstPaintShowsTheWholeFrame) {
    std::mt19937 random(7);
    Frame frame;
    for (platform::Cell& cell : frame)
        cell = makeCell(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random() & 0x7F));
    Presenter presenter;
    presenter.resize(25, 80);
    std::string bytes;
    presenter.update(frame, bytes);
    model::Terminal terminal(25, 80);
    terminal.feed(bytes);
    expectShows(terminal, frame);
}

TEST(Presenter, EveryUpdateLeavesTheWantedFrame) {
    std::mt19937 random(11);
    Presenter presenter;
    presenter.resize(25, 80);
    model::Terminal terminal(25, 80);
    Frame frame = listScreen();
    std::string bytes;
    presenter.update(frame, bytes);
    terminal.feed(bytes);
    const std::uint8_t attributes[] = {0x1F, 0x17, 0x70, 0x4F, 0x3E, 0x07, 0x00};
    for (int round = 0; round < 300; ++round) {
        const int top = 1 + static_cast<int>(random() % 25), left = 1 + static_cast<int>(random() % 80);
        const int height = 1 + static_cast<int>(random() % (26 - top)),
                  width = 1 + static_cast<int>(random() % (81 - left));
        const std::uint8_t attribute = attributes[random() % std::size(attributes)];
        const bool blanks = random() % 2 == 0;
        for (int row = top; row < top + height; ++row)
            for (int column = left; column < left + width; ++column)
                frame[platform::cellIndex(row, column)] = makeCell(
                    blanks ? (random() % 2 ? ' ' : 0) : static_cast<std::uint8_t>(random()), attribute);
        bytes.clear();
        presenter.update(frame, bytes);
        terminal.feed(bytes);
        expectShows(terminal, frame);
        if (HasFatalFailure()) return;
    }
}

TEST(Presenter, SendsOnlyWhatChanged) {
    Presenter presenter;
    presenter.resize(25, 80);
    Frame frame = filled(' ', 0x1F);
    std::string bytes;
    presenter.update(frame, bytes);
    EXPECT_EQ(bytes, "\x1b[0m\x1b[97;44m\x1b[2J");

    bytes.clear();
    presenter.update(frame, bytes);
    EXPECT_EQ(bytes, "") << "an unchanged frame sends nothing";

    frame[platform::cellIndex(12, 36)] = makeCell('A', 0x1F);
    frame[platform::cellIndex(12, 37)] = makeCell(0xC9, 0x4E);  // ╔ yellow on red
    frame[platform::cellIndex(12, 38)] = makeCell(1, 0x4E);     // ☺
    bytes.clear();
    presenter.update(frame, bytes);
    EXPECT_EQ(bytes, "\x1b[12;36HA\x1b[93;41m\xE2\x95\x94\xE2\x98\xBA");

    frame[platform::cellIndex(12, 36)] = makeCell(0, 0x1F);  // code 0 and a blank look alike
    frame[platform::cellIndex(12, 36)] = makeCell(' ', 0x1F);
    frame[platform::cellIndex(12, 37)] = makeCell(0xC9, 0x4A);  // only the foreground changes
    bytes.clear();
    presenter.update(frame, bytes);
    EXPECT_EQ(bytes, "\x1b[36G\x1b[97;44m \x1b[92;41m\xE2\x95\x94") << "the row is known: a column move";
}

// Bit 7 of an attribute (blink on DOS) changes no colour: the cell shows its colours and the next one
// keeps them, with no reset of the terminal's colours in between.
TEST(Presenter, TheBlinkBitChangesNoColour) {
    Presenter presenter;
    presenter.resize(25, 80);
    model::Terminal terminal(25, 80);
    Frame frame = filled(' ', 0x1F);
    std::string bytes;
    presenter.update(frame, bytes);
    put(frame, 12, 36, "a", 0x9F);
    put(frame, 12, 37, "b", 0x1F);
    put(frame, 12, 38, "c", 0xCE);  // yellow on red, blinking
    presenter.update(frame, bytes);
    terminal.feed(bytes);
    const std::pair<int, int> whiteOnBlue{15, 4}, yellowOnRed{11, 1};
    for (const auto& [column, colours] : {std::pair{36, whiteOnBlue}, {37, whiteOnBlue}, {38, yellowOnRed}})
        EXPECT_EQ(std::pair(terminal.at(12, column).foreground, terminal.at(12, column).background), colours)
            << "column " << column;
}

TEST(Presenter, BlanksOfOneColourLookAlike) {
    Presenter presenter;
    presenter.resize(25, 80);
    Frame frame = filled(' ', 0x1F);
    std::string bytes;
    presenter.update(frame, bytes);
    for (int column = 1; column <= 80; ++column) frame[platform::cellIndex(3, column)] = makeCell(0, 0x1F);
    bytes.clear();
    presenter.update(frame, bytes);
    EXPECT_EQ(bytes, "");
}

TEST(Presenter, RunsOfBlanksGoOutAsEch) {
    Presenter presenter;
    presenter.resize(25, 80);
    Frame frame = filled('x', 0x1F);
    std::string bytes;
    presenter.update(frame, bytes);
    for (int column = 5; column <= 60; ++column) frame[platform::cellIndex(7, column)] = makeCell(' ', 0x1F);
    frame[platform::cellIndex(7, 70)] = makeCell('y', 0x1F);
    bytes.clear();
    presenter.update(frame, bytes);
    EXPECT_EQ(bytes, "\x1b[7;5H\x1b[56X\x1b[70Gy");
}

TEST(Presenter, WritesTheLastCellOfTheScreen) {
    Presenter presenter;
    presenter.resize(25, 80);
    model::Terminal terminal(25, 80);
    Frame frame = filled(' ', 0x07);
    std::string bytes;
    presenter.update(frame, bytes);
    terminal.feed(bytes);
    put(frame, 25, 79, "ab", 0x07);
    put(frame, 24, 80, "c", 0x07);
    bytes.clear();
    presenter.update(frame, bytes);
    terminal.feed(bytes);
    put(frame, 25, 78, "d", 0x07);  // after column 80 the cursor is not trusted
    bytes.clear();
    presenter.update(frame, bytes);
    terminal.feed(bytes);
    expectShows(terminal, frame);
}

TEST(Presenter, CentresTheScreenInALargerTerminal) {
    Presenter presenter;
    presenter.resize(31, 101);
    model::Terminal terminal(31, 101);
    terminal.feed("\x1b[41mold content");  // what another program left
    Frame frame = listScreen();
    std::string bytes;
    presenter.update(frame, bytes);
    terminal.feed(bytes);
    EXPECT_EQ(presenter.placement().top, 3);
    EXPECT_EQ(presenter.placement().left, 10);
    expectShows(terminal, frame, 3, 10);
    for (int row : {1, 3, 29, 31})
        for (int column : {1, 10, 91, 101}) {
            if (row > 3 && row <= 28 && column > 10 && column <= 90) continue;
            EXPECT_EQ(terminal.at(row, column).character, 0U) << row << "," << column;
            EXPECT_EQ(terminal.at(row, column).background, -1) << row << "," << column;
        }
}

TEST(Presenter, ASmallerTerminalGetsOnlyTheNoticeUntilEnlarged) {
    Presenter presenter;
    presenter.resize(24, 70);
    Frame frame = filled('Z', 0x1F);
    std::string bytes;
    presenter.update(frame, bytes);
    model::Terminal terminal(24, 70);
    terminal.feed(bytes);
    EXPECT_EQ(bytes.find('Z'), std::string::npos);
    EXPECT_NE(bytes.find("Terminale troppo piccolo"), std::string::npos);
    EXPECT_NE(bytes.find("(ora 70 x 24)"), std::string::npos);
    EXPECT_EQ(terminal.at(1, 1).character, U'T');

    bytes.clear();
    presenter.update(frame, bytes);
    EXPECT_EQ(bytes, "") << "the notice is sent once";

    presenter.resize(25, 80);
    presenter.update(frame, bytes);
    model::Terminal enlarged(25, 80);
    enlarged.feed(bytes);
    expectShows(enlarged, frame);

    presenter.resize(3, 10);  // too small even for the notice: it is cut, never wrapped
    bytes.clear();
    presenter.update(frame, bytes);
    model::Terminal tiny(3, 10);
    tiny.feed(bytes);
    EXPECT_EQ(tiny.at(1, 10).character, U' ');
}

TEST(Presenter, SendsNoMoreThanCursesForTheListScreen) {
    Presenter presenter;
    presenter.resize(25, 80);
    Frame frame = listScreen();
    paintBar(frame, 5, 0x70);
    std::string firstPaint;
    presenter.update(frame, firstPaint);
    EXPECT_LE(firstPaint.size(), 1449U);

    paintBar(frame, 5, 0x1F);
    paintBar(frame, 6, 0x70);
    std::string barMove;
    presenter.update(frame, barMove);
    EXPECT_LE(barMove.size(), 173U);
    model::Terminal terminal(25, 80);
    terminal.feed(firstPaint + barMove);
    expectShows(terminal, frame);
}

}  // namespace
