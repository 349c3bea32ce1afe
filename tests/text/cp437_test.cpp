// The code page 437 table, its reverse, and the conversion of texts both ways.
#include "text/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct GlyphCase {
    int byte;
    char32_t codePoint;
};

// Samples from every region of the table: graphics, ASCII, letters, boxes, blocks, Greek, signs.
constexpr GlyphCase glyphs[] = {
    {0x01, U'☺'},      {0x03, U'♥'}, {0x0D, U'♪'}, {0x10, U'►'}, {0x11, U'◄'}, {0x18, U'↑'}, {0x19, U'↓'},
    {0x1A, U'→'},      {0x1B, U'←'}, {0x1E, U'▲'}, {0x1F, U'▼'}, {0x20, U' '}, {0x41, U'A'}, {0x7E, U'~'},
    {0x7F, U'⌂'},      {0x80, U'Ç'}, {0x82, U'é'}, {0x85, U'à'}, {0x8A, U'è'}, {0x8D, U'ì'}, {0x95, U'ò'},
    {0x97, U'ù'},      {0x9E, U'₧'}, {0xA8, U'¿'}, {0xB0, U'░'}, {0xB1, U'▒'}, {0xB2, U'▓'}, {0xB3, U'│'},
    {0xBA, U'║'},      {0xBB, U'╗'}, {0xBC, U'╝'}, {0xC4, U'─'}, {0xC8, U'╚'}, {0xC9, U'╔'}, {0xCD, U'═'},
    {0xDA, U'┌'},      {0xDB, U'█'}, {0xDC, U'▄'}, {0xDF, U'▀'}, {0xE0, U'α'}, {0xE1, U'ß'}, {0xE6, U'µ'},
    {0xEC, U'∞'},      {0xF8, U'°'}, {0xF9, U'∙'}, {0xFA, U'·'}, {0xFB, U'√'}, {0xFD, U'²'}, {0xFE, U'■'},
    {0xFF, U'\u00A0'},
};

TEST(Cp437Table, GlyphsAtTheirBytes) {
    for (const auto& glyph : glyphs)
        EXPECT_EQ(cp437::toUnicode[glyph.byte], glyph.codePoint) << "byte " << glyph.byte;
    EXPECT_EQ(cp437::toUnicode[0], U' ');
}

// The whole IBM PC character set, 16 glyphs a row from byte 0x00 (NUL shown as a blank) to 0xFF.
TEST(Cp437Table, AllGlyphsOfTheIbmCharacterSet) {
    const std::u32string rows[16] = {
        U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼", U"►◄↕‼¶§▬↨↑↓→←∟↔▲▼",  U" !\"#$%&'()*+,-./", U"0123456789:;<=>?",
        U"@ABCDEFGHIJKLMNO", U"PQRSTUVWXYZ[\\]^_", U"`abcdefghijklmno",  U"pqrstuvwxyz{|}~⌂",
        U"ÇüéâäàåçêëèïîìÄÅ", U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ",  U"áíóúñÑªº¿⌐¬½¼¡«»",  U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",
        U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧", U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",  U"αßΓπΣσµτΦΘΩδ∞φε∩",  U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0",
    };
    for (int byte = 0; byte < 256; ++byte) {
        const std::u32string& row = rows[byte / 16];
        ASSERT_EQ(row.size(), 16u) << "row " << byte / 16;
        EXPECT_EQ(cp437::toUnicode[byte], row[static_cast<std::size_t>(byte % 16)]) << "byte " << byte;
    }
}

TEST(Cp437Table, EveryByteButZeroHasItsOwnCodePointAndMapsBack) {
    std::set<char32_t> seen;
    for (int byte = 1; byte < 256; ++byte) {
        char32_t cp = cp437::toUnicode[byte];
        EXPECT_TRUE(seen.insert(cp).second) << "byte " << byte << " repeats a code point";
        unsigned char back = 0;
        ASSERT_TRUE(cp437::fromUnicode(cp, back)) << "byte " << byte;
        EXPECT_EQ(back, byte) << "byte " << byte;
    }
}

TEST(Cp437Table, AsciiCodePointsAreTheirOwnBytes) {
    for (char32_t cp = 0; cp < 0x80; ++cp) {
        unsigned char byte = 0xAA;
        ASSERT_TRUE(cp437::fromUnicode(cp, byte));
        EXPECT_EQ(byte, cp);
    }
    unsigned char byte = 0;
    EXPECT_FALSE(cp437::fromUnicode(U'€', byte));
    EXPECT_FALSE(cp437::fromUnicode(0x1F600, byte));
}

TEST(Cp437Text, ProgramTextsBecomeCodePageBytes) {
    EXPECT_EQ("Città"_cp, "Citt\x85");
    EXPECT_EQ("è à ù ° ì ò"_cp, "\x8A \x85 \x97 \xF8 \x8D \x95");
    EXPECT_EQ("╔═╗║╚╝"_cp, "\xC9\xCD\xBB\xBA\xC8\xBC");
    EXPECT_EQ("░▒▓█▄▀"_cp, "\xB0\xB1\xB2\xDB\xDC\xDF");
    EXPECT_EQ("N°"_cp, "N\xF8");
    EXPECT_EQ("\r\n"_cp, "\r\n");
    EXPECT_EQ("►"_cp, "\x10");
    EXPECT_EQ(std::string("a\0b"_cp), std::string("a\0b", 3));
}

TEST(Cp437Text, MissingOrMalformedCharactersBecomeQuestionMarks) {
    EXPECT_EQ(cp437::fromUtf8("1€"), "1?");
    EXPECT_EQ(cp437::fromUtf8("a\xFF"
                              "b"),
              "a?b");
    EXPECT_EQ(cp437::fromUtf8("\xC3"), "?");       // cut short at the end
    EXPECT_EQ(cp437::fromUtf8("\xE2\x95"), "??");  // cut short, each byte replaced
    EXPECT_EQ(cp437::fromUtf8("\xC3"
                              "a"),
              "?a");                                      // continuation missing
    EXPECT_EQ(cp437::fromUtf8("\xC0\xAF"), "??");         // overlong slash
    EXPECT_EQ(cp437::fromUtf8("\xED\xA0\x80"), "?");      // surrogate
    EXPECT_EQ(cp437::fromUtf8("\xF0\x9F\x98\x80"), "?");  // outside the code page
}

TEST(Cp437Text, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
    std::string utf8 = cp437::toUtf8(all);
    std::string back = cp437::fromUtf8(utf8);
    EXPECT_EQ(back, all);
}

TEST(Cp437Text, ToUtf8ShowsGlyphsAndTextStreamsKeepControls) {
    EXPECT_EQ(cp437::toUtf8(std::string("\0A", 2)), " A");
    EXPECT_EQ(cp437::toUtf8("\x85\xC9\x10\x7F"), "à╔►⌂");
    EXPECT_EQ(cp437::toUtf8("\r\n"), "♪◙");
    EXPECT_EQ(cp437::toUtf8Text(std::string("\x85\0\r\n\t\x7F", 6)), "à \r\n\t\x7F");
}

}  // namespace

// The code page's control codes, the one rule the names, the checks and the text streams use: 1 to
// 31 and 127, never NUL and never a glyph above 127.
TEST(Cp437Text, ControlCodesAreOneToThirtyOneAndDelete) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(cp437::isControl(static_cast<unsigned char>(byte)),
                  (byte >= 1 && byte <= 31) || byte == 127);
    }
    EXPECT_TRUE(cp437::hasControl(std::string("ROSSI\tM.")));
    EXPECT_FALSE(cp437::hasControl(std::string("ROSSI\0\0", 7)));
    EXPECT_FALSE(cp437::hasControl("Citt\x85"));
}
