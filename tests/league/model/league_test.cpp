// The league records are exact byte images: fields written through the model land at the offsets
// of the file layout, and the league starts empty.
#include "league/model/league.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

namespace {

template <typename Record>
std::string bytesOf(const Record& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

template <std::size_t N>
void setField(char (&field)[N], std::string_view text) {
    std::memset(field, ' ', N);
    std::memcpy(field, text.data(), text.size());
}

// Expected bytes: zero everywhere but the given runs.
struct Run {
    std::size_t offset;
    std::string_view bytes;
};

template <std::size_t Size>
std::string layout(std::initializer_list<Run> runs) {
    std::string bytes(Size, '\0');
    for (const auto& run : runs) bytes.replace(run.offset, run.bytes.size(), run.bytes);
    return bytes;
}

TEST(LeagueRecords, MatchdayFieldsLandAtTheirOffsets) {
    MatchdayRecord record{};
    setField(record.opponent, "Fiorentina");
    record.venue = 'c';
    record.reserved1[0] = 0xAB;
    record.reserved1[1] = 0xCD;
    setField(record.pointsFor, "715");
    setField(record.pointsAgainst, " 64");
    record.goalsFor = '2';
    record.goalsAgainst = '0';
    setField(record.lineup[1], "ROSSI");
    setField(record.lineup[18], "BIANCHI");
    setField(record.formation, "4 4 2");
    setField(record.matchDate, "12-10-2025");
    record.reserved2[0] = 1;
    record.reserved2[3] = 0xFF;

    std::string expected = layout<429>({
        {0, "Fiorentina         "},
        {19, "c"},
        {20, "\xAB\xCD"},
        {22, "715"},
        {25, " 64"},
        {28, "2"},
        {29, "0"},
        {50, "ROSSI               "},   // slot 1 at 30 + 20
        {390, "BIANCHI             "},  // slot 18 at 30 + 360
        {410, "4 4 2"},
        {415, "12-10-2025"},
        {425, std::string_view("\x01\0\0\xFF", 4)},
    });
    EXPECT_EQ(bytesOf(record), expected);
}

TEST(LeagueRecords, PlayerFieldsAndMarksLandAtTheirOffsets) {
    PlayerRecord record{};
    setField(record.name, "DEL PIERO");
    record.quotaFlag = 'S';
    setField(record.number, " 7");
    record.role = 'A';
    record.marks[0] = makeMarkEntry(65, true, 30, 0);   // matchday 1
    record.marks[29] = makeMarkEntry(70, false, 0, 5);  // matchday 30
    record.marks[59] = MarkEntry{0x80, 0xFF, 0x81};     // matchday 60, carried unread

    std::string expected = layout<203>({
        {0, "DEL PIERO          "},
        {19, "S"},
        {20, " 7"},
        {22, "A"},
        {23, "\xC1\x1E"},                           // 65 + 128, bonus 30
        {23 + 87, std::string_view("F\0\x05", 3)},  // matchday 30 at 23 + 3 x 29
        {23 + 177, "\x80\xFF\x81"},                 // matchday 60 at 23 + 3 x 59
    });
    EXPECT_EQ(bytesOf(record), expected);
}

TEST(LeagueRecords, MarkByteHoldsMarkAndFieldedBit) {
    struct Case {
        std::uint8_t byte;
        int mark;
        bool fielded;
    };
    const Case cases[] = {{0, 0, false},  {65, 65, false}, {127, 127, false},
                          {128, 0, true}, {193, 65, true}, {255, 127, true}};
    for (const auto& c : cases) {
        MarkEntry entry{c.byte, 0, 0};
        EXPECT_EQ(markOf(entry), c.mark) << int(c.byte);
        EXPECT_EQ(isFielded(entry), c.fielded) << int(c.byte);
    }
    EXPECT_EQ(makeMarkEntry(65, true, 30, 10).markByte, 193);
    EXPECT_EQ(makeMarkEntry(65, false, 30, 10).markByte, 65);
    EXPECT_EQ(makeMarkEntry(200, false, 0, 0).markByte, 72);  // a mark never sets the fielded bit
    EXPECT_EQ(makeMarkEntry(0, false, 200, 255).bonus, 200);  // bonus and penalty keep the whole byte
}

void expectStartState(const League& start) {
    for (const auto& matchday : start.matchdays) EXPECT_EQ(bytesOf(matchday), std::string(429, '\0'));
    ASSERT_EQ(start.squad.size(), 1u);
    EXPECT_EQ(bytesOf(start.squad[0]), std::string(203, '\0'));
    EXPECT_EQ(start.leagueFileName, "");
    EXPECT_EQ(start.printerDevice, "");
    EXPECT_EQ(start.presenceWeight, 0);
    EXPECT_EQ(start.averageMode, -1);
    EXPECT_EQ(start.speedIndex, 0);
    EXPECT_EQ(start.currentMatchday, 0);
    EXPECT_EQ(start.matchdayTop, 0);
    EXPECT_EQ(start.currentPlayer, 0);
    EXPECT_EQ(start.squadTop, 0);
    EXPECT_EQ(start.activeWindow, 0);
}

TEST(LeagueState, StartsEmptyAndResetsToEmpty) {
    expectStartState(League());
    league.squad.resize(26);
    std::memset(&league.matchdays[5], 'x', sizeof(MatchdayRecord));
    league.leagueFileName = "SERIE.QDL";
    league.printerDevice = "lpt2:";
    league.averageMode = 0;
    league.presenceWeight = 40;
    league.speedIndex = 1234;
    league.currentMatchday = 5;
    league.matchdayTop = 3;
    league.currentPlayer = 7;
    league.squadTop = 2;
    league.activeWindow = 1;
    EXPECT_EQ(squadSize(), 25);
    resetLeague();
    expectStartState(league);
    EXPECT_EQ(squadSize(), 0);
}

TEST(LeagueState, FieldTextCoversTheWholeField) {
    MatchdayRecord record{};
    setField(record.pointsFor, "7");
    EXPECT_EQ(fieldText(record.pointsFor), "7  ");
    EXPECT_EQ(fieldText(record.opponent), std::string(19, '\0'));
}

}  // namespace
