// The printer channel: a report handed to the system's print spooler. "lpt1:" runs `lp` for the
// default printer, "lpt2:" runs `lp -d lpt2`, each with `-t` and the job's title, started directly
// with the report on standard input, converted from code page 437 to UTF-8.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The size the channel asks for its pipe to the spooler, where the system allows it.
constexpr int spoolerPipeBytes = 1024 * 1024;

class PrinterChannel {
  public:
    PrinterChannel() = default;
    PrinterChannel(const PrinterChannel&) = delete;
    PrinterChannel& operator=(const PrinterChannel&) = delete;
    ~PrinterChannel();

    // Each step returns false when it failed; later steps on a failed channel also return false.
    // title names the job in the spooler's queue (lp -t), UTF-8; none when empty.
    bool open(std::string_view device, std::string_view title = {});
    // Writes text (code page 437) as it stands; the caller writes "\r\n" line ends itself.
    bool write(std::string_view text);
    // Writes text and a "\r\n" line end.
    bool writeLine(std::string_view text);
    // Ends the report and waits for the spooler; false when it exited with an error.
    bool close();

  private:
    bool put(std::string_view text, bool lineEnd);
    bool flushPending();
    bool fail();
    void giveBackBuffer();

    int pipeFd_ = -1;
    int childPid_ = -1;
    bool failed_ = false;
    // Converted text not yet handed to the spooler, its storage lent by the module while open.
    std::unique_ptr<char[]> pending_;
    std::size_t pendingSize_ = 0;
    // When the report, from the open to the spooler's end, has had all its time.
    std::chrono::steady_clock::time_point deadline_{};
};

// How long a whole report may take, from the open until the spooler has ended, before the step that
// waits fails and the spooler is ended: one limit for the report, not for each wait, so that a spooler
// that reads a little now and then cannot hold the screen for longer. 15 s by default; tests shorten it.
void setPrinterPatience(std::chrono::milliseconds patience);

}  // namespace platform
