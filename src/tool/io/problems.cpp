// The collected problems of one subcommand and their printing.
#include "tool/io/problems.h"

void Problems::add(std::string_view where, std::string_view what) {
    std::string line;
    if (!where.empty()) {
        line += where;
        line += ": ";
    }
    line += what;
    lines_.push_back(std::move(line));
}

void Problems::addAt(std::string_view file, long line, std::string_view what) {
    add(std::string(file) + ":" + std::to_string(line), what);
}

int Problems::report(std::ostream& out) const {
    for (const std::string& line : lines_) out << line << '\n';
    return any() ? exitRefused : exitDone;
}
