// The test's own print server: configuration written into a scratch folder, cupsd run in the
// foreground in a process group of its own, the queues made with lpadmin and awaited with lpstat.
#include "cups/private_cups.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>

namespace e2e::cups {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* cupsLibrary = "/usr/lib/cups";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// The full path of a program on PATH or in the system folders, or empty.
std::string findProgram(const std::string& name) {
    std::string path = getenv("PATH") ? getenv("PATH") : "";
    path += ":/usr/sbin:/usr/bin:/sbin:/bin";
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        const fs::path candidate = fs::path(path.substr(start, end - start)) / name;
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

// Starts a program in a process group of its own, its output to outputFile, killed should the test
// process die; -1 when it cannot be started.
pid_t startProgram(const std::vector<std::string>& command, const fs::path& outputFile) {
    const std::string program = findProgram(command.front());
    if (program.empty()) return -1;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nothing = open("/dev/null", O_RDONLY);
    if (output < 0 || nothing < 0) _exit(127);
    dup2(nothing, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

// Waits for the child within the deadline; kills its group and reaps it when time runs out.
bool finishedWithin(pid_t pid, std::chrono::milliseconds deadline, int& status) {
    const auto end = Clock::now() + deadline;
    while (Clock::now() < end) {
        const pid_t result = waitpid(pid, &status, WNOHANG);
        if (result == pid) return true;
        if (result < 0) return false;
        std::this_thread::sleep_for(10ms);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    return false;
}

// The backend: argument 1 the job's id, 3 its title, 6 the file when there is one (else standard
// input); the queue's name is in PRINTER. The copy is renamed into place only when complete.
std::string backendScript(const fs::path& jobs) {
    return "#!/bin/sh\n"
           "[ $# -eq 0 ] && { echo 'direct copyjob \"Unknown\" \"Copy of each job\"'; exit 0; }\n"
           "out=\"" +
           jobs.string() +
           "/$PRINTER-$1\"\n"
           "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi >\"$out.part\" || exit 1\n"
           "printf '%s' \"$3\" >\"$out.title\" && mv \"$out.part\" \"$out.txt\"\n";
}

}  // namespace

PrivateCups::~PrivateCups() {
    stop();
}

std::string PrivateCups::unavailableReason() {
    if (findProgram("cupsd").empty()) return "cupsd is not installed (Debian package cups-daemon)";
    for (const char* client : {"lp", "lpadmin", "lpstat", "cupsreject", "cupsaccept"}) {
        if (findProgram(client).empty())
            return std::string(client) + " is not installed (Debian package cups-client)";
    }
    if (!fs::is_directory(fs::path(cupsLibrary) / "daemon")) return "no /usr/lib/cups/daemon (cups-daemon)";
    if (geteuid() != 0)
        return "cupsd runs a backend as root, which it writes the jobs with, only when started by root";
    return {};
}

bool PrivateCups::start() {
    std::string pattern = "/tmp/vividav-cups-XXXXXX";  // short: the socket's path has a limit
    if (!mkdtemp(pattern.data())) {
        failure_ = "no scratch folder";
        return false;
    }
    folder_ = pattern;
    if (!writeConfiguration()) return false;
    server_ = startProgram({"cupsd", "-f", "-c", (folder_ / "cupsd.conf").string(), "-s",
                            (folder_ / "cups-files.conf").string()},
                           folder_ / "log" / "cupsd.out");
    if (server_ < 0) {
        failure_ = "cupsd could not be started";
        return false;
    }
    return waitForServer() && makeQueues();
}

bool PrivateCups::writeConfiguration() {
    for (const char* sub : {"root", "spool", "spool/tmp", "cache", "state", "log", "bin/backend", "jobs"})
        fs::create_directories(folder_ / sub);
    // The server's own helpers (cups-exec runs every backend), with our backend beside them.
    for (const char* sub : {"daemon", "filter", "notifier", "monitor", "cgi-bin", "driver"}) {
        const fs::path system = fs::path(cupsLibrary) / sub;
        if (fs::exists(system)) fs::create_directory_symlink(system, folder_ / "bin" / sub);
    }
    const fs::path backend = folder_ / "bin" / "backend" / "copyjob";
    const std::string f = folder_.string();
    const bool written =
        writeFile(backend, backendScript(folder_ / "jobs")) &&
        writeFile(folder_ / "cupsd.conf",
                  "Listen " + f +
                      "/cups.sock\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                      "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n"
                      "</Policy>\n") &&
        writeFile(folder_ / "cups-files.conf",
                  "ServerRoot " + f + "/root\nRequestRoot " + f + "/spool\nTempDir " + f +
                      "/spool/tmp\nCacheDir " + f + "/cache\nStateDir " + f + "/state\nServerBin " + f +
                      "/bin\nAccessLog " + f + "/log/access_log\nErrorLog " + f + "/log/error_log\nPageLog " +
                      f + "/log/page_log\nSystemGroup root\n");
    // Owned by root and private: cupsd then runs it as root, so that it may write into our folder.
    if (!written || chmod(backend.c_str(), 0700) != 0) {
        failure_ = "cannot write the server's configuration in " + f;
        return false;
    }
    return true;
}

bool PrivateCups::waitForServer() {
    const auto end = Clock::now() + 10s;
    while (Clock::now() < end) {
        int status = 0;
        if (waitpid(server_, &status, WNOHANG) == server_) {
            server_ = -1;
            failure_ = "cupsd ended at once:\n" + readFile(folder_ / "log" / "cupsd.out") + errorLog();
            return false;
        }
        if (fs::exists(socket()) && run({"lpstat", "-r"}, 2s) &&
            lastOutput().find("scheduler is running") != std::string::npos)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    failure_ = "cupsd did not answer within 10 s\n" + errorLog();
    return false;
}

bool PrivateCups::makeQueues() {
    for (const char* queue : {"lpt1", "lpt2"}) {
        if (!run({"lpadmin", "-p", queue, "-E", "-v", std::string("copyjob:/") + queue})) {
            failure_ = std::string("lpadmin could not make ") + queue + ": " + lastOutput();
            return false;
        }
    }
    if (!run({"lpadmin", "-d", "lpt1"})) {
        failure_ = "lpadmin could not make lpt1 the default: " + lastOutput();
        return false;
    }
    // The server keeps its queues lazily; they count once lpstat lists both accepting jobs.
    const auto end = Clock::now() + 10s;
    while (Clock::now() < end) {
        if (run({"lpstat", "-a"}, 2s) && lastOutput().find("lpt1 accepting") != std::string::npos &&
            lastOutput().find("lpt2 accepting") != std::string::npos)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    failure_ = "the queues did not appear: " + lastOutput();
    return false;
}

bool PrivateCups::run(const std::vector<std::string>& command, std::chrono::milliseconds deadline) {
    output_.clear();
    if (folder_.empty()) return false;
    setenv("CUPS_SERVER", socket().c_str(), 1);
    const fs::path outputFile = folder_ / "log" / "command.out";
    const pid_t pid = startProgram(command, outputFile);
    if (pid < 0) return false;
    int status = 0;
    const bool finished = finishedWithin(pid, deadline, status);
    output_ = readFile(outputFile);
    return finished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<Job> PrivateCups::jobs() const {
    std::vector<Job> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_ / "jobs", error)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".txt") continue;
        const std::string stem = path.stem().string();  // <queue>-<id>
        const std::size_t dash = stem.rfind('-');
        if (dash == std::string::npos) continue;
        Job job;
        job.queue = stem.substr(0, dash);
        job.id = std::atoi(stem.c_str() + dash + 1);
        job.text = readFile(path);
        job.title = readFile(fs::path(path).replace_extension(".title"));
        found.push_back(job);
    }
    std::sort(found.begin(), found.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return found;
}

bool PrivateCups::waitForJobs(std::size_t count, std::chrono::milliseconds timeout) const {
    const auto end = Clock::now() + timeout;
    for (;;) {
        if (jobs().size() >= count) return true;
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(20ms);
    }
}

std::string PrivateCups::errorLog() const {
    return folder_.empty() ? std::string() : readFile(folder_ / "log" / "error_log");
}

void PrivateCups::stop() {
    if (server_ > 0) {
        kill(-server_, SIGTERM);
        int status = 0;
        finishedWithin(server_, 3s, status);  // killed outright when it takes longer
        server_ = -1;
    }
    unsetenv("CUPS_SERVER");
    if (!folder_.empty()) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        folder_.clear();
    }
}

}  // namespace e2e::cups
