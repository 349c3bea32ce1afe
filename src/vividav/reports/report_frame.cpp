// The printer as a report sink: every line written with its "\r\n" to the printer channel, a failed
// step remembered so that one message follows the whole report.
#include "league/model/league.h"
#include "league/reports/list_reports.h"
#include "league/reports/matchday_reports.h"
#include "league/reports/stats_reports.h"
#include "platform/printer.h"
#include "text/cp437.h"
#include "vividav/reports/reports.h"
#include "win10/win10.h"

namespace vividav::reports {

namespace {

class PrinterSink : public ReportSink {
  public:
    void line(std::string_view text) override {
        if (!channel.writeLine(text)) failed = true;
    }

    platform::PrinterChannel channel;
    bool failed = false;
};

}  // namespace

void runReport(std::string_view title, const std::function<void(ReportSink&)>& write) {
    PrinterSink sink;
    if (!sink.channel.open(league.printerDevice, title)) sink.failed = true;
    write(sink);
    if (!sink.channel.close()) sink.failed = true;
    if (sink.failed) win10::showMessage(40, 12, "Stampante non pronta"_cp);
}

void printLineup() {
    runReport("Formazione della giornata", writeLineupReport);
}
void printMatchdayList() {
    runReport("Giornate di campionato", writeMatchdayListReport);
}
void printSquadList() {
    runReport("Giocatori in squadra", writeSquadListReport);
}
void printMatchdayMarks() {
    runReport("Votazioni della giornata", writeMatchdayMarksReport);
}
void printGoalRanking(const std::vector<int>& rankingOrder) {
    runReport("Classifica goal",
              [&rankingOrder](ReportSink& sink) { writeGoalRankingReport(sink, rankingOrder); });
}
void printPlayerGraph() {
    runReport("Grafico del giocatore", writePlayerGraphReport);
}
void printTeamTrend() {
    runReport("Andamento della squadra", writeTeamTrendReport);
}

}  // namespace vividav::reports
