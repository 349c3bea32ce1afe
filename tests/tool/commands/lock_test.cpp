// The league file's lock: writing subcommands run at once on one file each keep their change, and a
// file another program holds is waited for, then refused with nothing written.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

// Starts the command without waiting for it; its output goes to files of its own.
pid_t startTool(std::vector<std::string> arguments, const std::string& out) {
    arguments.insert(arguments.begin(), VIVIDAV_LEAGUE);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& word : arguments) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    pid_t child = 0;
    posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Eight matchday changes and eight mark imports at once, each on its own matchday: every one of
// them is in the file afterwards.
TEST_F(ToolTest, WritersAtOnceLoseNothing) {
    for (int round = 0; round < 3; ++round) {
        writeFile(leagueName, smallSeason());
        std::vector<pid_t> children;
        for (int day = 1; day <= 8; ++day) {
            const std::string marks = "marks" + std::to_string(day) + ".csv";
            writeFile(marks, "player,mark\nVerdi," + std::to_string(day) + "\n");
            children.push_back(startTool({"matchday", "set", leagueName, std::to_string(day), "--opponent",
                                          "Opponent" + std::to_string(day), "--wait", "60"},
                                         ".out-m" + std::to_string(day)));
            children.push_back(startTool({"marks", "import", leagueName, marks, "--matchday",
                                          std::to_string(day + 10), "--wait", "60"},
                                         ".out-v" + std::to_string(day)));
        }
        for (pid_t child : children) EXPECT_EQ(waitFor(child), 0);
        const std::string file = league();
        for (int day = 1; day <= 8; ++day) {
            SCOPED_TRACE("round " + std::to_string(round) + ", matchday " + std::to_string(day));
            const std::string opponent = "Opponent" + std::to_string(day);
            EXPECT_EQ(file.substr(season::matchdayAt(day) + season::opponent, opponent.size()), opponent);
            const std::size_t mark = season::playerAt(3) + season::markAt(day + 10);
            EXPECT_EQ(static_cast<unsigned char>(file[mark]), day * 10);
        }
    }
}

TEST_F(ToolTest, AFileInUseIsWaitedForThenRefused) {
    const int held = ::open(leagueName.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_SH), 0);  // as the program holds it while it saves
    const auto before = folderPicture();
    const RunResult run =
        runTool({"matchday", "set", leagueName, "1", "--opponent", "Late", "--wait", "0.3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("SEASON.QDL: is in use by another program; nothing was written"));
    EXPECT_EQ(folderPicture(), before);
    // Reading is never held up.
    EXPECT_EQ(runTool({"squad", "list", leagueName}).exitCode, 0);
    ::close(held);
    EXPECT_EQ(runTool({"matchday", "set", leagueName, "1", "--opponent", "Late", "--wait", "0"}).exitCode, 0);
}

}  // namespace
}  // namespace tool
