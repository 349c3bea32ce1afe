// The page's writer: escaping, record texts in UTF-8, numbers.
#include "tool/season_report/html_out.h"

#include <charconv>
#include <cmath>

#include "league/model/record_text.h"
#include "text/cp437.h"

namespace seasonReport {

// Builds the page by appending to one buffer, which is either the caller's own text or a store
// emptied into a stream whenever it reaches 64 KB. The writing methods return the object, so calls
// chain in page order. None of them reports a failed stream; the stream keeps that state, and
// flush tells it at the end.
HtmlOut& HtmlOut::raw(std::string_view markup) {
    buffer_.append(markup);
    maybeFlush();
    return *this;
}

void HtmlOut::escaped(char c) {
    switch (c) {
        case '<':
            buffer_ += "&lt;";
            break;
        case '>':
            buffer_ += "&gt;";
            break;
        case '&':
            buffer_ += "&amp;";
            break;
        case '"':
            buffer_ += "&quot;";
            break;
        default:
            buffer_ += c;
    }
}

HtmlOut& HtmlOut::text(std::string_view utf8) {
    for (char c : utf8) escaped(c);
    maybeFlush();
    return *this;
}

// Only ASCII needs escaping, and a glyph beyond ASCII is a sequence of bytes above it.
HtmlOut& HtmlOut::recordText(std::string_view cp437) {
    for (const char byte : ::recordText(cp437)) {
        // Through unsigned char, since a plain char may be negative for bytes from 128 up and
        // would index before the table.
        const char32_t glyph = cp437::toUnicode[static_cast<unsigned char>(byte)];
        if (glyph < 0x80)
            escaped(static_cast<char>(glyph));
        else
            cp437::appendUtf8(buffer_, glyph);
    }
    maybeFlush();
    return *this;
}

HtmlOut& HtmlOut::integer(long long value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    buffer_.append(digits, end);
    maybeFlush();
    return *this;
}

// Works on a scaled integer: 12.05 with 2 places becomes 1205, then 12 and 05. The sign is taken
// after rounding, so -0.04 with 1 place gives 0.0 and not -0.0. decimals indexes scales and must
// be 0 to 3.
HtmlOut& HtmlOut::fixed(double value, int decimals) {
    static constexpr long long scales[] = {1, 10, 100, 1000};
    const long long scale = scales[decimals];
    const long long scaled = std::llround(value * static_cast<double>(scale));
    if (scaled < 0) buffer_ += '-';
    const long long magnitude = scaled < 0 ? -scaled : scaled;
    integer(magnitude / scale);
    if (decimals > 0) {
        char places[4] = {'0', '0', '0', '0'};
        long long fraction = magnitude % scale;
        // Filled from the right, which keeps leading zeros such as the 0 of 05.
        for (int i = decimals - 1; i >= 0; --i, fraction /= 10)
            places[i] = static_cast<char>('0' + fraction % 10);
        buffer_ += '.';
        buffer_.append(places, static_cast<std::size_t>(decimals));
    }
    return *this;
}

HtmlOut& HtmlOut::points(double value, int decimals) {
    char digits[48];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals).ptr;
    for (char* c = digits; c != end; ++c)
        if (*c == '.') *c = ',';
    buffer_.append(digits, end);
    maybeFlush();
    return *this;
}

bool HtmlOut::flush() {
    // The buffer is the caller's page here and must not be cleared.
    if (out_ == nullptr) return true;
    out_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    return static_cast<bool>(*out_);
}

}  // namespace seasonReport
