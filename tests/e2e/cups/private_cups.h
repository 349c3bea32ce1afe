// A print server of the test's own: cupsd started on a Unix socket in a scratch folder, with its
// configuration, spool, state and logs there, two raw queues lpt1 (the default) and lpt2, and a
// backend that copies every job to <jobs>/<queue>-<job>.txt with its title beside it in .title.
// Every command it runs has a deadline; the server is killed when the object goes, and with the test
// process should that die first.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e::cups {

// One job as the backend received it.
struct Job {
    std::string queue;
    int id = 0;
    std::string title;
    std::string text;
};

class PrivateCups {
  public:
    PrivateCups() = default;
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Why no server can be had on this machine (no cupsd or no lp, or not root, which cupsd needs to
    // run the backend as root); empty when one can.
    static std::string unavailableReason();

    // Starts the server and makes the two queues; false with failure() set when anything did not
    // answer in time. The socket's path is then what CUPS_SERVER must name.
    bool start();
    const std::string& failure() const { return failure_; }
    std::string socket() const { return (folder_ / "cups.sock").string(); }

    // Runs a client command of cups-client (lp, lpstat, cupsreject...) against this server; true
    // when it exited 0 within the deadline. Its output is kept in lastOutput().
    bool run(const std::vector<std::string>& command,
             std::chrono::milliseconds deadline = std::chrono::seconds(10));
    const std::string& lastOutput() const { return output_; }

    // The jobs the backend has finished, in the order of their ids.
    std::vector<Job> jobs() const;
    // Waits until count jobs are finished, at most timeout.
    bool waitForJobs(std::size_t count, std::chrono::milliseconds timeout) const;
    // The server's error log, for failure messages.
    std::string errorLog() const;

    void stop();

  private:
    bool writeConfiguration();
    bool waitForServer();
    bool makeQueues();

    std::filesystem::path folder_;
    pid_t server_ = -1;
    std::string failure_;
    std::string output_;
};

}  // namespace e2e::cups
