// Headless Chromium for the page tests: the DOM it renders from a page, a screenshot, a print to
// PDF. Every run has a private profile folder and a time limit, so a browser that hangs fails the
// test instead of holding the suite.
#pragma once

#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

namespace headlessBrowser {

struct Run {
    int status = -1;  // the exit status; 124 when the time limit ended it
    std::string output;
};

inline std::string quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs chromium with the arguments on the file; its standard output is kept, its chatter dropped.
inline Run chromium(const std::filesystem::path& scratch, const std::string& arguments,
                    const std::filesystem::path& page, int seconds = 90) {
    const std::filesystem::path profile = scratch / "chromium-profile";
    std::filesystem::create_directories(profile);
    const std::string command = "timeout -k 5 " + std::to_string(seconds) +
                                " chromium --headless --no-sandbox --disable-gpu --no-first-run"
                                " --disable-extensions --user-data-dir=" +
                                quoted(profile.string()) + " " + arguments + " " +
                                quoted("file://" + std::filesystem::absolute(page).string()) + " 2>/dev/null";
    Run run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[65536];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, got);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline Run dumpDom(const std::filesystem::path& scratch, const std::filesystem::path& page) {
    return chromium(scratch, "--dump-dom", page);
}

}  // namespace headlessBrowser
