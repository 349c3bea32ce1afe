// The two lists of the main screen on paper: every matchday with its result, and the squad with
// its presences and average.
#include "league/reports/list_reports.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "league/format/numbers.h"
#include "league/model/entries.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/reports/line_pieces.h"
#include "league/reports/report_texts.h"
#include "league/scoring/marks.h"

namespace {

using line_pieces::putBlanks;
using line_pieces::putField;

constexpr int presenceMatchdays = 30;

// An opponent counts when its text before the first NUL holds more than blanks.
bool hasOpponent(const MatchdayRecord& matchday) {
    return !recordText(fieldText(matchday.opponent)).empty();
}

const std::string& resultWord(const MatchdayRecord& matchday) {
    const double goalsFor = readNumber(std::string_view(&matchday.goalsFor, 1));
    const double goalsAgainst = readNumber(std::string_view(&matchday.goalsAgainst, 1));
    if (goalsFor < goalsAgainst) return reportTexts().matchdaysLost;
    if (goalsFor > goalsAgainst) return reportTexts().matchdaysWon;
    return reportTexts().matchdaysDrawn;
}

std::string matchdayLine(int number) {
    const MatchdayRecord& matchday = league.matchdays[number];
    std::string text = formatUsing("  ##  ", number) + fieldText(matchday.opponent);
    if (hasOpponent(matchday)) {
        text += "  " + fieldText(matchday.pointsFor) + "  " + fieldText(matchday.pointsAgainst);
        text += "  " + std::string(1, matchday.goalsFor) + "  " + std::string(1, matchday.goalsAgainst);
        text += resultWord(matchday);
    }
    return text + "   ";
}

// The bytes of packed, in the order entryBytesOfEight gives byte 0 of each entry, that move by
// places (up toward the later matchdays, or down) to stand in the order of their matchdays.
constexpr std::uint64_t movingBy(int places) {
    std::uint64_t lanes = 0;
    for (int i = 0; i < 8; ++i) {
        const int at = scoring::entryByteShift(i, 0) / 8;
        if (i - at == places) lanes |= std::uint64_t{0xFF} << (8 * at);
    }
    return lanes;
}

// Puts the eight bytes of packed at out in the order of their matchdays: each moves by 0, 2 or 4
// places up or down, and the bytes that move alike are moved at once.
void putInOrder(char* out, std::uint64_t packed) {
    static_assert((movingBy(0) | movingBy(2) | movingBy(4) | movingBy(-2) | movingBy(-4)) ==
                  ~std::uint64_t{0});
    std::uint64_t ordered = (packed & movingBy(0)) | (packed & movingBy(2)) << 16 |
                            (packed & movingBy(4)) << 32 | (packed & movingBy(-2)) >> 16 |
                            (packed & movingBy(-4)) >> 32;
    if constexpr (std::endian::native == std::endian::big) ordered = __builtin_bswap64(ordered);
    std::memcpy(out, &ordered, sizeof ordered);
}

// The presence symbols of the eight matchdays from first: blank without a mark, "+" a mark, "*" a
// mark and fielded. Made for eight at once in the bytes of a word, which hold no carry: blank, plus
// 11 for a mark, less 1 when fielded too.
void putPresences(char* out, const MarkEntry* first) {
    constexpr std::uint64_t everyByte = 0x0101010101010101u;
    constexpr std::uint64_t low7 = everyByte * 0x7F;
    const std::uint64_t bytes = scoring::entryBytesOfEight<0>(first);
    const std::uint64_t marked = ((((bytes & low7) + low7) | bytes) >> 7) & everyByte;
    const std::uint64_t fielded = (bytes >> 7) & everyByte;
    const std::uint64_t symbols = everyByte * ' ' + marked * ('+' - ' ') - fielded * ('+' - '*');
    putInOrder(out, symbols);
}

// " ## " of a count of presences, which is below 100.
char* putCount(char* out, int count) {
    out[0] = ' ';
    out[1] = count < 10 ? ' ' : static_cast<char>('0' + count / 10);
    out[2] = static_cast<char>('0' + count % 10);
    out[3] = ' ';
    return out + 4;
}

// The longest line: an average of 127 tenths is "%127.00", wider than its picture.
constexpr std::size_t squadLineRoom = 2 + 2 + 2 + 19 + 2 + 3 + presenceMatchdays + 4 + 3 + 16 + 3;

// A player's line, laid out at out (squadLineRoom bytes), so that a squad of a million players is
// printed without a string made, grown or freed for each line: the number, the name and the role,
// one of "*" fielded, "+" a mark in the championship only and blank nothing at all for each of
// matchdays 1 to 30, the presences and, when there are any, the average. Returns the end.
char* putSquadLine(char* out, const PlayerRecord& player, const SquadAverage& figures) {
    static_assert(presenceMatchdays % 8 == 6 && presenceMatchdays + 2 <= marksPerPlayer);
    out = putBlanks<2>(out);
    out = putField(out, player.number);
    out = putBlanks<2>(out);
    out = putField(out, player.name);
    *out++ = ' ';
    *out++ = player.role;
    out = putBlanks<3>(out);
    // Eight symbols at a time; the two past matchday 30 are written over by the count.
    for (int k = 0; k < presenceMatchdays; k += 8) putPresences(out + k, player.marks + k);
    out = putCount(out + presenceMatchdays, figures.count);
    if (figures.count > 0) out = putTwoPlaceQuotient(putBlanks<3>(out), figures.total, figures.count);
    return putBlanks<3>(out);
}

}  // namespace

void writeMatchdayListReport(ReportSink& sink) {
    writePageHeader(sink);
    sink.line(reportTexts().matchdaysTitle);
    sink.line("   ");
    sink.line(reportTexts().matchdaysColumns);
    writeSeparator(sink);
    for (int number = 1; number <= matchdayCount; ++number) sink.line(matchdayLine(number));
    writeSeparator(sink);
    sink.line(reportTexts().matchdaysLegend);
}

void writeSquadListReport(ReportSink& sink) {
    writePageHeader(sink);
    sink.line(reportTexts().squadTitle);
    sink.line("   ");
    sink.line(reportTexts().squadColumns);
    writeSeparator(sink);
    // The cache lines of the record a few players on are asked for ahead, a byte every 64 and the
    // last one a line reads (here rather than in a function, which the compiler would drop, seeing it
    // do nothing it must keep).
    constexpr std::size_t ahead = 8;
    constexpr std::size_t cacheLine = 64;
    constexpr std::size_t lineReads = offsetof(PlayerRecord, marks) + sizeof(MarkEntry) * matchdayCount;
    char line[squadLineRoom];
    for (int index = 1; index <= squadSize(); ++index) {
        if (static_cast<std::size_t>(index) + ahead <= static_cast<std::size_t>(squadSize())) {
            const auto* record =
                reinterpret_cast<const char*>(&league.squad[static_cast<std::size_t>(index) + ahead]);
            for (std::size_t offset = 0; offset < lineReads; offset += cacheLine)
                __builtin_prefetch(record + offset);
            __builtin_prefetch(record + lineReads - 1);
        }
        const SquadAverage figures = squadPrintAverage(index);
        const char* end = putSquadLine(line, league.squad[static_cast<std::size_t>(index)], figures);
        sink.line(std::string_view(line, static_cast<std::size_t>(end - line)));
    }
    writeSeparator(sink);
    sink.line(reportTexts().squadLegend);
}
