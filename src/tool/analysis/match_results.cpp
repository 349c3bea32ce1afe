// A played matchday as the analyses read it: its result as the program counts it, the goal digits,
// the venue and the opponent's name.
#include <string_view>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/scoring/results.h"
#include "text/text_case.h"
#include "tool/analysis/analysis.h"

namespace analysis {

namespace {

const MatchdayRecord& record(int matchday) {
    return league.matchdays[static_cast<std::size_t>(matchday)];
}

int digitValue(const char& digit) {
    return static_cast<int>(roundHalfEven(readNumber(std::string_view(&digit, 1))));
}

}  // namespace

int goalsForOf(int matchday) {
    return digitValue(record(matchday).goalsFor);
}

int goalsAgainstOf(int matchday) {
    return digitValue(record(matchday).goalsAgainst);
}

Result resultOf(int matchday) {
    switch (matchResult(matchday)) {
        case ResultKind::won:
            return Result::won;
        case ResultKind::lost:
            return Result::lost;
        case ResultKind::drawn:
            break;
    }
    return Result::drawn;
}

bool isHomeMatch(int matchday) {
    return textcase::upperAscii(record(matchday).venue) == 'C';
}

std::string opponentName(int matchday) {
    std::string name(recordText(fieldText(record(matchday).opponent)));
    return name;
}

void Record::add(int matchday) {
    const Result result = resultOf(matchday);
    won += result == Result::won;
    drawn += result == Result::drawn;
    lost += result == Result::lost;
    goalsFor += goalsForOf(matchday);
    goalsAgainst += goalsAgainstOf(matchday);
}

std::vector<int> lastFivePlayed() {
    std::vector<int> played;
    for (int matchday = lastTeamMatchday; matchday >= 1 && played.size() < 5; --matchday)
        if (isPlayed(matchday)) played.insert(played.begin(), matchday);
    return played;
}

}  // namespace analysis
