// `lega matchday`: every team scored from one published marks file.
#include <iostream>

#include "tool/lega/lega.h"
#include "tool/problems.h"

namespace lega {

int runMatchday(const MatchdayOptions& options) {
    Problems problems;
    problems.add(options.folder, "lega matchday is not ready yet");
    return problems.report(std::cerr);
}

}  // namespace lega
