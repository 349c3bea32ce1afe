// Writing the page: into one text that holds the whole page, or through a buffer handed to a stream
// in large pieces; texts escaped for HTML, code page 437 record texts turned into UTF-8, numbers
// written without locale or allocation.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace seasonReport {

class HtmlOut {
  public:
    // The page appended to page, which the caller has reserved for it.
    explicit HtmlOut(std::string& page) : buffer_(page) {}
    // The page written to out in pieces.
    explicit HtmlOut(std::ostream& out) : out_(&out), buffer_(own_) { own_.reserve(flushSize + 4096); }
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
    // Points as pagePoints writes them: the nearest value of `decimals` places, with a decimal comma.
    HtmlOut& points(double value, int decimals);

    // Hands what is buffered to the stream; false when the stream failed. Into a text, always true.
    bool flush();

  private:
    static constexpr std::size_t flushSize = 1 << 16;
    void maybeFlush() {
        if (out_ != nullptr && buffer_.size() >= flushSize) flush();
    }
    void escaped(char c);
    std::ostream* out_ = nullptr;
    std::string own_;
    std::string& buffer_;
};

}  // namespace seasonReport
