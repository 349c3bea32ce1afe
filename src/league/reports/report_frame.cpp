// The lines every report shares: the page heading and the separator.
#include "league/reports/report_frame.h"

#include "league/reports/report_texts.h"

void writePageHeader(ReportSink& sink) {
    sink.line(reportTexts().headingTitle);
    sink.line(reportTexts().headingCopyright);
    sink.line("");
}

void writeSeparator(ReportSink& sink) {
    sink.line(reportTexts().separator);
}
