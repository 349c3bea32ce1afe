// The squad's figures by role: presences, the marks of every player of the role pooled into one
// average in each mode, goals scored and conceded.
#include <cstddef>

#include "league/model/league.h"
#include "tool/analysis/analysis.h"
#include "tool/analysis/season_pass.h"

namespace analysis {

RoleFigures RoleSums::finished() const {
    RoleFigures done = figures;
    done.goals = static_cast<double>(goals);
    done.conceded = static_cast<double>(conceded);
    if (done.completeCount > 0) done.completeAverage = static_cast<double>(completeSum) / done.completeCount;
    if (done.netCount > 0) done.netAverage = static_cast<double>(netSum) / done.netCount;
    return done;
}

std::vector<RoleFigures> figuresByRole() {
    return analyseSeason().roles;
}

}  // namespace analysis
