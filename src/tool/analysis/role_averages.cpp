// The squad's figures by role: presences, the marks of every player of the role pooled into one
// average in each mode, goals scored and conceded.
#include <cstddef>
#include <string_view>

#include "league/model/league.h"
#include "league/scoring/goals.h"
#include "league/scoring/marks.h"
#include "text/text_case.h"
#include "tool/analysis/analysis.h"

namespace analysis {

namespace {

constexpr std::string_view roleLetters = "PDCA";

constexpr std::int16_t completeMode = AverageModeScope::complete, netMode = AverageModeScope::net;

// Adds the player's non-zero effective marks of matchdays 1..30 in the given mode.
void addMarks(int player, std::int16_t mode, int& count, long long& sum) {
    AverageModeScope scope(mode);
    const int last = lastPlayerMatchday();
    for (int matchday = 1; matchday <= last; ++matchday) {
        const int mark = effectiveMark(player, matchday);
        count += mark != 0;
        sum += mark;
    }
}

}  // namespace

std::vector<RoleFigures> figuresByRole() {
    std::vector<RoleFigures> roles;
    for (char role : roleLetters) roles.push_back(RoleFigures{.role = role});
    long long completeSum[roleLetters.size()] = {}, netSum[roleLetters.size()] = {};
    for (int player = 1; player <= squadSize(); ++player) {
        const char role = textcase::upperAscii(league.squad[static_cast<std::size_t>(player)].role);
        const std::size_t index = roleLetters.find(role);
        if (index == std::string_view::npos) continue;
        RoleFigures& figures = roles[index];
        ++figures.players;
        figures.presences += presenceCount(player);
        addMarks(player, completeMode, figures.completeCount, completeSum[index]);
        addMarks(player, netMode, figures.netCount, netSum[index]);
        figures.goals += goalsScored(player);
        figures.conceded += goalsConceded(player);
    }
    for (std::size_t index = 0; index < roles.size(); ++index) {
        RoleFigures& figures = roles[index];
        if (figures.completeCount > 0)
            figures.completeAverage = static_cast<double>(completeSum[index]) / figures.completeCount;
        if (figures.netCount > 0) figures.netAverage = static_cast<double>(netSum[index]) / figures.netCount;
    }
    return roles;
}

}  // namespace analysis
