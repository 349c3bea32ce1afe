// What a subcommand found wrong in its input: every problem is collected first, so that the user
// sees all of them at once, and a writing subcommand writes nothing while there is any.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Exit codes of every subcommand.
constexpr int exitDone = 0;
constexpr int exitRefused = 1;  // the input was wrong; nothing was written
constexpr int exitUsage = 2;    // the command line was wrong

class Problems {
  public:
    // One problem, told as "where: what" ("squad.csv:3: ..."); an empty where gives "what" alone.
    void add(std::string_view where, std::string_view what);
    // "file:line: what".
    void addAt(std::string_view file, long line, std::string_view what);
    bool any() const { return !lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }
    // Prints every problem, one a line; exitRefused when there was any, else exitDone.
    int report(std::ostream& out) const;

  private:
    std::vector<std::string> lines_;
};
