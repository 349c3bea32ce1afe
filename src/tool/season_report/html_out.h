// Writing the page: a buffer handed to the stream in large pieces, texts escaped for HTML, code
// page 437 record texts turned into UTF-8, numbers written without locale or allocation.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace seasonReport {

class HtmlOut {
  public:
    explicit HtmlOut(std::ostream& out) : out_(out) { buffer_.reserve(flushSize + 4096); }
    HtmlOut(const HtmlOut&) = delete;
    HtmlOut& operator=(const HtmlOut&) = delete;
    ~HtmlOut() { flush(); }

    // Markup and texts of our own, written as they stand (UTF-8).
    HtmlOut& raw(std::string_view markup);
    // A text of our own in an element or an attribute: <, >, & and " escaped.
    HtmlOut& text(std::string_view utf8);
    // A record text (code page 437, NUL ends it, trailing blanks dropped), converted and escaped.
    HtmlOut& recordText(std::string_view cp437);
    HtmlOut& integer(long long value);
    // value with exactly `decimals` places (0 to 3), rounded half away from zero.
    HtmlOut& fixed(double value, int decimals);

    bool flush();

  private:
    static constexpr std::size_t flushSize = 1 << 16;
    void maybeFlush() {
        if (buffer_.size() >= flushSize) flush();
    }
    std::ostream& out_;
    std::string buffer_;
};

}  // namespace seasonReport
