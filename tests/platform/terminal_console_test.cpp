// The terminal console on a real pseudo-terminal: the terminal is given back on every way out (one
// forked child per signal), keys and pointer reports come through, a resize repaints, and the shell
// command leaves and re-enters the modes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>

#include "platform/keys.h"
#include "platform/terminal.h"
#include "pty_child.h"
#include "terminal_model.h"

namespace {

using platform::openTerminalConsole;
using platform::terminationRequested;

const std::string enterSequence = "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[?1003h\x1b[?1006h";
const std::string leaveSequence = "\x1b[0m\x1b[?1006l\x1b[?1003l\x1b[?7h\x1b[?25h\x1b[?1049l";

// Exit codes of the children when something went wrong inside them.
enum ChildFailure : int {
    noConsole = 10,
    signalIgnored = 11,
    survivedCrash = 12,
    wrongKeys = 13,
    wrongResult = 14
};

void expectSettingsGivenBack(const PtyChild& child) {
    const termios before = child.originalSettings();
    const termios after = child.settingsNow();
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_cc[VMIN], before.c_cc[VMIN]);
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(TerminalConsole, GivesTheTerminalBackOnEverySignal) {
    struct SignalCase {
        int signalNumber;
        bool ends;  // true: a termination signal, the program ends cleanly; false: a crash
    };
    // Besides the crashes, every signal whose default action ends the process.
    const SignalCase table[] = {{SIGINT, true},    {SIGTERM, true},  {SIGHUP, true},     {SIGSEGV, false},
                                {SIGBUS, false},   {SIGFPE, false},  {SIGILL, false},    {SIGABRT, false},
                                {SIGQUIT, false},  {SIGTRAP, false}, {SIGUSR1, false},   {SIGUSR2, false},
                                {SIGALRM, false},  {SIGPIPE, false}, {SIGVTALRM, false}, {SIGPROF, false},
                                {SIGXCPU, false},  {SIGIO, false},   {SIGPWR, false},    {SIGSTKFLT, false},
                                {SIGRTMIN, false}, {SIGRTMAX, false}};
    for (const SignalCase& c : table) {
        SCOPED_TRACE(strsignal(c.signalNumber));
        PtyChild child([&c]() -> int {
            auto console = openTerminalConsole();
            if (!console) return noConsole;
            console->present();
            if (!c.ends) {
                std::raise(c.signalNumber);
                return survivedCrash;
            }
            std::raise(c.signalNumber);
            for (int poll = 0; poll < 100 && !terminationRequested(); ++poll) console->readKey();
            return terminationRequested() ? 0 : signalIgnored;
        });
        ASSERT_TRUE(child.started());
        const int status = child.finish();
        ASSERT_NE(status, -1) << "the child did not end";
        if (c.ends) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        } else {
            // Killed by the signal again, or (under a sanitizer) ended by the sanitizer's report.
            const bool reRaised = WIFSIGNALED(status) && WTERMSIG(status) == c.signalNumber;
            const bool reported = WIFEXITED(status) && WEXITSTATUS(status) != 0 &&
                                  WEXITSTATUS(status) != noConsole && WEXITSTATUS(status) != survivedCrash;
            EXPECT_TRUE(reRaised || reported) << "status " << status;
        }
        EXPECT_NE(child.output().find(enterSequence), std::string::npos);
        EXPECT_TRUE(endsWith(child.output(), leaveSequence));
        expectSettingsGivenBack(child);
    }
}

// A signal the program was started with ignored (nohup, a parent's choice) is not made deadly.
TEST(TerminalConsole, LeavesAnIgnoredSignalIgnored) {
    PtyChild child([]() -> int {
        std::signal(SIGUSR1, SIG_IGN);
        auto console = openTerminalConsole();
        if (!console) return noConsole;
        std::raise(SIGUSR1);
        console->present();
        return 0;
    });
    const int status = child.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Past the file-size limit a write fails with EFBIG and the program goes on, so that a save can say
// so; once the console is closed, SIGXFSZ has its default action again.
TEST(TerminalConsole, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    char path[] = "/tmp/vividav-fsize-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    PtyChild child([fd]() -> int {
        const rlimit limit{100, RLIM_INFINITY};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return wrongResult;
        auto console = openTerminalConsole();
        if (!console) return noConsole;
        const std::string bytes(1000, 'x');
        const ssize_t first = ::write(fd, bytes.data(), bytes.size());  // up to the limit
        const ssize_t second = ::write(fd, bytes.data(), bytes.size());
        if (first != 100 || second != -1 || errno != EFBIG) return wrongResult;
        console.reset();
        struct sigaction now {};
        ::sigaction(SIGXFSZ, nullptr, &now);
        return now.sa_handler == SIG_DFL ? 0 : signalIgnored;
    });
    ASSERT_TRUE(child.started());
    const int status = child.finish();
    ::close(fd);
    ::unlink(path);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_TRUE(endsWith(child.output(), leaveSequence));
}

TEST(TerminalConsole, GivesTheTerminalBackWhenTheProgramExitsWithoutClosingIt) {
    PtyChild child([] {
        static auto console = openTerminalConsole();
        if (!console) return int(noConsole);
        static_cast<void>(console.release());  // never destroyed: exit() alone must give the terminal back
        std::exit(0);
    });
    ASSERT_TRUE(child.started());
    const int status = child.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(endsWith(child.output(), leaveSequence));
    expectSettingsGivenBack(child);
}

// A window open above the main loop never looks at a termination request; the console ends the
// program itself once the request has gone unanswered for a second, and gives the terminal back.
TEST(TerminalConsole, ATerminationRequestNoLoopAnswersEndsTheProgramAfterAGraceSecond) {
    PtyChild child([]() -> int {
        auto console = openTerminalConsole();
        if (!console) return noConsole;
        std::raise(SIGTERM);
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) console->readKey();
        return signalIgnored;
    });
    ASSERT_TRUE(child.started());
    const int status = child.finish();
    ASSERT_NE(status, -1) << "the child did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << "status " << status;
    EXPECT_TRUE(endsWith(child.output(), leaveSequence));
    expectSettingsGivenBack(child);
}

TEST(TerminalConsole, RefusesWhenStandardInputIsNoTerminal) {
    PtyChild child([] {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return int(wrongResult);
        ::dup2(pipeEnds[0], STDIN_FILENO);
        return openTerminalConsole() ? int(wrongResult) : 0;
    });
    const int status = child.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(child.output(), "");
}

// Reads keys until count have come; Escape after a lone ESC needs the timeout to pass.
std::string readKeys(platform::Console& console, std::size_t count) {
    std::string keys;
    for (int poll = 0; poll < 500 && keys.size() < count; ++poll) keys += console.readKey();
    return keys;
}

TEST(TerminalConsole, DeliversKeysAndPointerChangesFromTheTerminal) {
    PtyChild child([] {
        ::setenv("TERM", "xterm-256color", 1);
        auto console = openTerminalConsole();
        if (!console) return int(noConsole);
        if (!console->pointerPresent()) return int(wrongResult);
        const std::string expected =
            std::string(platform::keys::up) + "x" + std::string(platform::keys::escape) + "\x85";
        if (readKeys(*console, expected.size()) != expected) return int(wrongKeys);
        platform::PointerState state;
        int changes = 0;
        for (int poll = 0; poll < 500 && changes < 2; ++poll) {
            if (!console->readPointer(state)) {
                console->readKey();  // waits for the reports
                continue;
            }
            ++changes;
            if (state.row != 12 || state.column != 36 || state.left != (changes == 1))
                return int(wrongResult);
        }
        return changes == 2 ? 0 : int(wrongResult);
    });
    ASSERT_TRUE(child.waitFor(enterSequence));
    child.type("\x1b[");
    usleep(5000);
    child.type("Ax\x1b");  // the lone ESC becomes Escape once its wait is over
    usleep(100000);
    child.type("\xC3\xA0\x1b[<0;36;12M\x1b[<0;36;12m");
    const int status = child.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// An idle key loop shows the screen and then sleeps until input comes: it sees no empty key while
// nothing happens, whether it reads the pointer or not (a field being edited, or a terminal taken to
// have no mouse that reports one all the same), and a pointer change queued before, which a loop
// that never reads the pointer leaves unread, keeps it neither from showing the screen nor from
// sleeping. The child counts the empty keys it gets between "w" and "q", while the test waits.
TEST(TerminalConsole, AnIdleKeyLoopShowsTheScreenAndNeverWakes) {
    for (const bool readsPointer : {false, true}) {
        SCOPED_TRACE(readsPointer ? "a loop that reads the pointer" : "a loop that reads keys only");
        PtyChild child([readsPointer] {
            auto console = openTerminalConsole();
            if (!console) return int(noConsole);
            platform::videoMemory.fill(platform::makeCell(' ', 0x07));
            platform::PointerState state;
            int wakeUps = -1;  // counted once "w" has come
            for (int poll = 0; poll < 2000; ++poll) {
                if (readsPointer && console->readPointer(state)) continue;
                const std::string key = console->readKey();
                if (key == "q") return wakeUps == 0 ? 0 : int(wrongResult);
                if (key.empty() && wakeUps >= 0) ++wakeUps;
                if (key == "w") {
                    wakeUps = 0;
                    const std::string_view text = "SCRITTO";
                    for (std::size_t i = 0; i < text.size(); ++i)
                        platform::videoMemory[i] =
                            platform::makeCell(static_cast<std::uint8_t>(text[i]), 0x07);
                }
            }
            return int(wrongKeys);
        });
        ASSERT_TRUE(child.waitFor(enterSequence));
        child.type("\x1b[<35;10;10M");
        usleep(50000);
        const std::size_t before = child.output().size();
        child.type("w");
        ASSERT_TRUE(child.waitFor("SCRITTO", before)) << "the screen is shown before the wait";
        usleep(300000);  // time enough for several wake-ups of a loop that polls
        child.type("q");
        const int status = child.finish();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << " (14: woke up)";
    }
}

TEST(TerminalConsole, AssumesNoPointerOnATerminalWithoutMouseReports) {
    PtyChild child([] {
        ::setenv("TERM", "dumb", 1);
        auto console = openTerminalConsole();
        if (!console) return int(noConsole);
        return console->pointerPresent() ? int(wrongResult) : 0;
    });
    const int status = child.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(TerminalConsole, FollowsResizesWithTheNoticeAndACentredScreen) {
    PtyChild child([] {
        auto console = openTerminalConsole();
        if (!console) return int(noConsole);
        platform::videoMemory.fill(platform::makeCell('#', 0x1F));
        for (int poll = 0; poll < 2000; ++poll)
            if (console->readKey() == "q") return 0;
        return int(wrongKeys);
    });
    ASSERT_TRUE(child.waitFor("#"));
    child.resize(20, 70);
    child.signal(SIGWINCH);
    const std::size_t beforeNotice = child.output().size();
    EXPECT_TRUE(child.waitFor("Terminale troppo piccolo", beforeNotice));
    const std::size_t beforeCentred = child.output().size();
    child.resize(29, 90);
    child.signal(SIGWINCH);
    EXPECT_TRUE(child.waitFor("\x1b[3;6H", beforeCentred)) << "the screen starts at row 3, column 6";
    EXPECT_TRUE(child.waitFor("#", beforeCentred));
    child.type("q");
    const int status = child.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(TerminalConsole, ClockTicksAtEighteenPointTwoASecondAndTheBeepIsBel) {
    PtyChild child([] {
        auto console = openTerminalConsole();
        if (!console) return int(noConsole);
        const std::uint32_t start = console->clockTicks();
        ::usleep(550000);  // ten ticks
        const std::uint32_t elapsed = console->clockTicks() - start;
        console->beep();
        return elapsed >= 9 && elapsed <= 40 ? 0 : int(wrongResult);
    });
    const int status = child.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(child.output().find('\a'), std::string::npos);
}

// The colours the terminal shows at a cell, replaying what the console sent after its modes.
std::pair<int, int> coloursAt(const std::string& output, int row, int column) {
    model::Terminal terminal(25, 80);
    const std::size_t start = output.find(enterSequence);
    if (start == std::string::npos) return {-2, -2};
    terminal.feed(std::string_view(output).substr(start + enterSequence.size()));
    return {terminal.at(row, column).foreground, terminal.at(row, column).background};
}

TEST(TerminalConsole, DrawsTheVisiblePointerInvertedAndOnlyWhereItWasReported) {
    PtyChild child([] {
        auto console = openTerminalConsole();
        if (!console) return int(noConsole);
        platform::videoMemory.fill(platform::makeCell(' ', 0x1F));
        console->setPointerVisible(true);
        platform::PointerState state;
        for (int poll = 0; poll < 2000; ++poll) {
            console->readPointer(state);
            const std::string key = console->readKey();
            if (key == "h") console->setPointerVisible(false);
            if (key == "q") return 0;
        }
        return int(wrongKeys);
    });
    const std::pair<int, int> whiteOnBlue{15, 4}, darkGreyOnBrown{8, 3};
    ASSERT_TRUE(child.waitUntil([&] { return coloursAt(child.output(), 25, 80) == whiteOnBlue; }));
    EXPECT_EQ(coloursAt(child.output(), 1, 1), whiteOnBlue) << "no pointer before a report";
    child.type("\x1b[<35;36;12M");
    // Both colours inverted, as the DOS driver drew it.
    EXPECT_TRUE(child.waitUntil([&] { return coloursAt(child.output(), 12, 36) == darkGreyOnBrown; }));
    child.type("h");
    EXPECT_TRUE(child.waitUntil([&] { return coloursAt(child.output(), 12, 36) == whiteOnBlue; }));
    child.type("q");
    const int status = child.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

std::string writeScript(const std::string& body) {
    char path[] = "/tmp/vividav_shell_XXXXXX";
    const int fd = ::mkstemp(path);
    (void)!::write(fd, body.data(), body.size());
    ::fchmod(fd, 0700);
    ::close(fd);
    return path;
}

TEST(TerminalConsole, ShellLeavesTheModesRunsTheInterpreterAndComesBack) {
    // The interpreter interrupts the program, which must not end: SIGINT is the interpreter's.
    const std::string script = writeScript("#!/bin/sh\nkill -INT $PPID\necho interpreter ran\nexit 4\n");
    PtyChild child([&script] {
        ::setenv("SHELL", script.c_str(), 1);
        auto console = openTerminalConsole();
        if (!console) return int(noConsole);
        platform::videoMemory.fill(platform::makeCell(' ', 0x07));
        const std::string note = "Digitare EXIT";
        for (std::size_t i = 0; i < note.size(); ++i)
            platform::videoMemory[5 + i] = platform::makeCell(static_cast<std::uint8_t>(note[i]), 0x07);
        const int status = console->runShell();
        if (status != 4 || terminationRequested()) return int(wrongResult);
        ::setenv("SHELL", "/nonexistent/shell", 1);
        return console->runShell() == -1 ? 0 : int(wrongResult);
    });
    const int status = child.finish();
    std::remove(script.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string& output = child.output();
    const std::size_t left = output.find(leaveSequence);
    const std::size_t note = output.find("     Digitare EXIT\r\n", left);
    const std::size_t ran = output.find("interpreter ran", note);
    const std::size_t back = output.find(enterSequence, ran);
    EXPECT_NE(left, std::string::npos);
    EXPECT_NE(note, std::string::npos) << "the program's note stays in sight";
    EXPECT_NE(ran, std::string::npos);
    EXPECT_NE(back, std::string::npos);
    EXPECT_NE(output.find("Digitare EXIT", back), std::string::npos) << "everything is painted again";
    expectSettingsGivenBack(child);
}

// A relative SHELL would run whatever file of that name the season's folder holds: /bin/sh runs instead.
TEST(TerminalConsole, ShellIgnoresARelativeShellVariable) {
    char folder[] = "/tmp/vividav_folder_XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string planted = std::string(folder) + "/sh";
    {
        std::ofstream out(planted);
        out << "#!/bin/sh\necho planted shell ran\nexit 9\n";
    }
    ::chmod(planted.c_str(), 0700);
    PtyChild child([&folder] {
        if (::chdir(folder) != 0) return int(wrongResult);
        ::setenv("SHELL", "sh", 1);
        auto console = openTerminalConsole();
        if (!console) return int(noConsole);
        return console->runShell() == 5 ? 0 : int(wrongResult);
    });
    ASSERT_TRUE(child.waitFor(leaveSequence));
    child.type("exit 5\n");
    const int status = child.finish();
    std::remove(planted.c_str());
    ::rmdir(folder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(child.output().find("planted shell ran"), std::string::npos);
}

}  // namespace
