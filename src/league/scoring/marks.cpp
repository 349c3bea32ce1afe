// A player's effective marks, his average, his presences and the two squad-list averages.
#include "league/scoring/marks.h"

#include "league/format/numbers.h"
#include "league/model/entries.h"

using scoring::countedMatchdays;
using scoring::markEntry;
using scoring::playerMarks;

namespace {

int effectiveValue(const MarkEntry& entry, bool complete) {
    int mark = markOf(entry);
    return complete ? mark + scoring::bonusOf(entry) - scoring::penaltyOf(entry) : mark;
}

// The list and print averages count every matchday whose byte 0 is not 0, fielded with mark 0 too.
SquadAverage averageOfPresences(int player, bool complete) {
    SquadAverage result;
    const MarkEntry* marks = playerMarks(player);
    if (marks == nullptr) return result;
    int sum = 0;
    const int counted = countedMatchdays();
    for (int k = 0; k < counted; ++k) {
        if (marks[k].markByte == 0) continue;
        ++result.count;
        sum += effectiveValue(marks[k], complete);
    }
    if (result.count > 0) result.average = static_cast<double>(sum) / result.count;
    return result;
}

}  // namespace

std::int16_t effectiveMark(int player, int matchday) {
    const MarkEntry* entry = markEntry(player, matchday);
    if (entry == nullptr) return 0;
    return static_cast<std::int16_t>(effectiveValue(*entry, scoring::completeAverages()));
}

std::int16_t playerAverage100(int player) {
    const MarkEntry* marks = playerMarks(player);
    if (marks == nullptr) return 0;
    bool complete = scoring::completeAverages();
    int sum = 0;
    int count = 0;
    const int counted = countedMatchdays();
    for (int k = 0; k < counted; ++k) {
        int mark = effectiveValue(marks[k], complete);
        count += mark != 0;  // a mark of 0 adds nothing to the sum either
        sum += mark;
    }
    if (count == 0) return 0;
    std::int32_t hundredfold = sum * 100;  // at most 40 x 254 x 100, well inside 32 bits
    return roundToInt16(static_cast<double>(hundredfold) / count);
}

std::int16_t presenceCount(int player) {
    const MarkEntry* marks = playerMarks(player);
    if (marks == nullptr) return 0;
    int count = 0;
    const int counted = countedMatchdays();
    for (int k = 0; k < counted; ++k) count += markOf(marks[k]) != 0;
    return static_cast<std::int16_t>(count);
}

SquadAverage squadListAverage(int player) {
    return averageOfPresences(player, scoring::completeAverages());
}

SquadAverage squadPrintAverage(int player) {
    return averageOfPresences(player, false);
}
