// What every printed report shares: the sink it writes its lines to, one at a time in code page 437
// without its line end (the printer, standard output or a test takes them), the page heading and the
// separator line.
#pragma once

#include <string_view>

struct ReportSink {
    virtual ~ReportSink() = default;
    virtual void line(std::string_view text) = 0;
};

// The heading of every report: the title, the copyright line and an empty line.
void writePageHeader(ReportSink& sink);
// The separator line of every report: 75 "-".
void writeSeparator(ReportSink& sink);
