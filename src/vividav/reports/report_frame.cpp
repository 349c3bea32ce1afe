// The frame every printed report runs in: open the printer device, the page heading, the body,
// close, and one message at the end when any step failed. A failed step is skipped, never retried.
#include <string>

#include "league/league.h"
#include "vividav/reports/report_texts.h"
#include "vividav/reports/reports.h"
#include "win10/win10.h"

void ReportRun::line(std::string_view text) {
    std::string withLineEnd(text);
    withLineEnd += "\r\n";
    if (!channel.write(withLineEnd)) reportFailed = true;
}

void runReport(const std::function<void(ReportRun&)>& body) {
    ReportRun run;
    run.reportFailed = false;
    if (!run.channel.open(league.printerDevice)) run.reportFailed = true;
    printPageHeader(run);
    body(run);
    if (!run.channel.close()) run.reportFailed = true;
    if (run.reportFailed) showMessage(40, 12, reportTexts().printerNotReady);
}

void printPageHeader(ReportRun& run) {
    run.line(reportTexts().headingTitle);
    run.line(reportTexts().headingCopyright);
    run.line("");
}

void printSeparator(ReportRun& run) {
    run.line(reportTexts().separator);
}
