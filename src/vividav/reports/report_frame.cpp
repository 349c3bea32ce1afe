// The printer as a report sink: every line written with its "\r\n" to the printer channel, a failed
// step remembered so that one message follows the whole report.
#include "league/league.h"
#include "platform/printer.h"
#include "text/cp437.h"
#include "vividav/reports/reports.h"
#include "win10/win10.h"

namespace {

class PrinterSink : public ReportSink {
  public:
    void line(std::string_view text) override {
        std::string withLineEnd(text);
        withLineEnd += "\r\n";
        if (!channel.write(withLineEnd)) failed = true;
    }

    platform::PrinterChannel channel;
    bool failed = false;
};

}  // namespace

void runReport(const std::function<void(ReportSink&)>& write) {
    PrinterSink sink;
    if (!sink.channel.open(league.printerDevice)) sink.failed = true;
    write(sink);
    if (!sink.channel.close()) sink.failed = true;
    if (sink.failed) showMessage(40, 12, "Stampante non pronta"_cp);
}

void printLineup() {
    runReport(writeLineupReport);
}
void printMatchdayList() {
    runReport(writeMatchdayListReport);
}
void printSquadList() {
    runReport(writeSquadListReport);
}
void printMatchdayMarks() {
    runReport(writeMatchdayMarksReport);
}
void printGoalRanking(const std::vector<int>& rankingOrder) {
    runReport([&rankingOrder](ReportSink& sink) { writeGoalRankingReport(sink, rankingOrder); });
}
void printPlayerGraph() {
    runReport(writePlayerGraphReport);
}
void printTeamTrend() {
    runReport(writeTeamTrendReport);
}
