// The printer channel: a report handed to the system's print spooler. "lpt1:" runs `lp` for the
// default printer, "lpt2:" runs `lp -d lpt2`, started directly with the report on standard input,
// converted from code page 437 to UTF-8.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace platform {

class PrinterChannel {
  public:
    PrinterChannel() = default;
    PrinterChannel(const PrinterChannel&) = delete;
    PrinterChannel& operator=(const PrinterChannel&) = delete;
    ~PrinterChannel();

    // Each step returns false when it failed; later steps on a failed channel also return false.
    bool open(std::string_view device);
    // Writes text (code page 437) as it stands; the caller writes "\r\n" line ends itself.
    bool write(std::string_view text);
    // Ends the report and waits for the spooler; false when it exited with an error.
    bool close();

  private:
    bool flushPending();
    bool fail();

    int pipeFd_ = -1;
    int childPid_ = -1;
    bool failed_ = false;
    std::string pending_;  // converted text not yet handed to the spooler
};

// How long the spooler may stop reading, or take to finish after the report, before the step fails
// and the spooler is ended. 15 s by default; tests shorten it.
void setPrinterPatience(std::chrono::milliseconds patience);

}  // namespace platform
