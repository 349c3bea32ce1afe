// Running the built vividav-league in the test's scratch folder: its exit code, standard output and
// standard error, and the small files a test writes and reads there.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace tool {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The command with arguments, run in the current folder under the environment given (the test's own
// unless told); what it printed goes through two files.
inline RunResult runTool(const std::vector<std::string>& arguments, char** environment = environ) {
    std::vector<std::string> words{VIVIDAV_LEAGUE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, ".tool-out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, ".tool-err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    RunResult run;
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment) == 0) {
        int status = 0;
        if (waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = readFile(".tool-out");
    run.err = readFile(".tool-err");
    std::filesystem::remove(".tool-out");
    std::filesystem::remove(".tool-err");
    return run;
}

// The command run under the locale variables given ("LANG=it_IT.UTF-8"): the test's own LC_ALL,
// LC_MESSAGES, LANG and LANGUAGE are left out, the rest of its environment kept.
inline RunResult runToolUnder(const std::vector<std::string>& locale,
                              const std::vector<std::string>& arguments) {
    std::vector<std::string> variables = locale;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry(*variable);
        bool localeVariable = false;
        for (std::string_view name : {"LC_ALL=", "LC_MESSAGES=", "LANG=", "LANGUAGE="})
            if (entry.starts_with(name)) localeVariable = true;
        if (!localeVariable) variables.emplace_back(entry);
    }
    std::vector<char*> environment;
    environment.reserve(variables.size() + 1);
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    return runTool(arguments, environment.data());
}

}  // namespace tool
