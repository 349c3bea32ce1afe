// The team's season: played matchdays, results, points average and English average.
#include "league/scoring/results.h"

#include <string_view>

#include "league/format/numbers.h"
#include "league/model/league.h"

namespace {

const MatchdayRecord* matchdayRecord(int matchday) {
    if (matchday < 0 || matchday > matchdayCount) return nullptr;
    return &league.matchdays[static_cast<std::size_t>(matchday)];
}

double digitValue(const char& digit) {
    return roundHalfEven(readNumber(std::string_view(&digit, 1)));
}

// +1 a win, -1 a defeat, 0 a draw, from the goal digits.
int resultSign(const MatchdayRecord& record) {
    double goalsFor = digitValue(record.goalsFor);
    double goalsAgainst = digitValue(record.goalsAgainst);
    return goalsFor > goalsAgainst ? 1 : goalsFor < goalsAgainst ? -1 : 0;
}

ResultKind resultKind(int sign) {
    return sign > 0 ? ResultKind::won : sign < 0 ? ResultKind::lost : ResultKind::drawn;
}

bool isHome(const MatchdayRecord& record) {
    return record.venue == 'C' || record.venue == 'c';
}

}  // namespace

bool isPlayed(int matchday) {
    const MatchdayRecord* record = matchdayRecord(matchday);
    return record != nullptr && readNumber(fieldText(record->pointsFor)) != 0;
}

int resultStep(int matchday) {
    const MatchdayRecord* record = matchdayRecord(matchday);
    return record == nullptr ? 0 : resultSign(*record);
}

ResultKind matchResult(int matchday) {
    return resultKind(resultStep(matchday));
}

double countResults(ResultKind kind) {
    int count = 0;
    for (int d = 0; d <= matchdayCount; ++d)
        if (isPlayed(d) && matchResult(d) == kind) ++count;
    return count;
}

double teamPointsAverage() {
    double sum = 0;
    int count = 0;
    for (int d = 0; d <= matchdayCount; ++d) {
        if (!isPlayed(d)) continue;
        sum += readNumber(fieldText(league.matchdays[static_cast<std::size_t>(d)].pointsFor));
        ++count;
    }
    return count == 0 ? 0.0 : sum / count;
}

// A win counts +1 and a defeat -1, and every home match 1 less: a home win is par.
double englishAverage() {
    int total = 0;
    for (int d = 0; d <= matchdayCount; ++d) {
        if (!isPlayed(d)) continue;
        const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(d)];
        total += resultSign(record);
        if (isHome(record)) --total;
    }
    return total;
}
