// Printing proven on a real spooler: the program in a terminal prints through a private CUPS
// server, and every job the queue's backend receives is compared, byte for byte, with the lines
// the report writes for the season as the program holds it; each job is titled with its report's
// name. The port marker sends jobs to lpt2, and a queue that refuses jobs ends in the message.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cups/private_cups.h"
#include "harness/pty_session.h"
#include "harness/terminal_input.h"
#include "league/format/league_file.h"
#include "league/model/league.h"
#include "league/reports/list_reports.h"
#include "league/reports/matchday_reports.h"
#include "league/reports/stats_reports.h"
#include "league/scoring/ranking.h"
#include "small_season.h"
#include "text/cp437.h"

namespace {

namespace fs = std::filesystem;
namespace season = e2e::season;
namespace xterm = e2e::xterm;
using e2e::cups::Job;
using e2e::cups::PrivateCups;
using namespace std::chrono_literals;

const std::string statusLine = "[F1] - Help  [ESC] - Menu   [F6] o [TAB] - Cambia finestra   [F12] - Stampa";
const std::string notReady = "Stampante non pronta";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A report's lines as the spooler gets them: UTF-8, each ended by CR LF.
struct SpooledLines : ReportSink {
    void line(std::string_view text) override { bytes += cp437::toUtf8(text) + "\r\n"; }
    std::string bytes;
};

template <typename Write>
std::string spooled(Write write) {
    SpooledLines sink;
    write(sink);
    return sink.bytes;
}

// The reports of the season in the league file at path, with matchday 1 and player 1 selected and
// complete averages, as the program shows them after the start.
struct ExpectedReports {
    std::string marks, lineup, matchdayList, squadList, goalRanking, playerGraph, teamTrend;
};

ExpectedReports reportsOf(const fs::path& path) {
    const std::string file = readFile(path);
    league = League{};
    int version = 0;
    const auto bytes = std::span(reinterpret_cast<const unsigned char*>(file.data()), file.size());
    EXPECT_EQ(decodeLeague(bytes, league, version).status, LoadStatus::loaded);
    league.currentMatchday = 1;
    league.currentPlayer = 1;
    league.averageMode = -1;
    const std::vector<int> order = rankPlayers(RankCriterion::byGoals);
    return {spooled(writeMatchdayMarksReport),
            spooled(writeLineupReport),
            spooled(writeMatchdayListReport),
            spooled(writeSquadListReport),
            spooled([&](ReportSink& sink) { writeGoalRankingReport(sink, order); }),
            spooled(writePlayerGraphReport),
            spooled(writeTeamTrendReport)};
}

class PrintingThroughCups : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const std::string reason = PrivateCups::unavailableReason(); !reason.empty())
            GTEST_SKIP() << "no private print server: " << reason;
        ASSERT_TRUE(server_.start()) << server_.failure();
        std::string pattern = (fs::temp_directory_path() / "vividav-cups-season-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        season::writeSeason(folder_, season::leagueBytes());
    }
    void TearDown() override {
        session_.kill();
        server_.stop();
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }

    // The program in the season's folder; lp finds the server through CUPS_SERVER.
    void start() {
        e2e::Launch launch{
            {VIVIDAV_PROGRAM}, folder_.string(), {{"CUPS_SERVER", server_.socket()}, {"SHELL", "/bin/sh"}}};
        ASSERT_TRUE(session_.start(launch)) << session_.errorText();
        ASSERT_TRUE(session_.waitForText(25, 1, statusLine, 10s)) << session_.screenDump();
        ASSERT_TRUE(session_.waitForText(2, 8, season::nameOf(1), 3s)) << session_.screenDump();
    }

    // F12 and the wait for the job it makes, the count-th of the run.
    void printJob(std::size_t count) {
        session_.send(xterm::f12);
        ASSERT_TRUE(server_.waitForJobs(count, 15s)) << "job " << count << " never reached the backend\n"
                                                     << server_.errorLog() << session_.screenDump();
    }

    // Opens a window by its hot key, prints its report and closes it.
    void printFromWindow(char hotLetter, int titleRow, int titleColumn, std::string_view title,
                         std::size_t count) {
        session_.send(xterm::alt(hotLetter));
        ASSERT_TRUE(session_.waitForText(titleRow, titleColumn, title, 3s)) << session_.screenDump();
        printJob(count);
        session_.send(xterm::escape);
        ASSERT_TRUE(session_.waitUntil(
            [&] { return session_.text(titleRow, titleColumn, season::cellsOf(title)) != title; }, 3s))
            << session_.screenDump();
    }

    PrivateCups server_;
    fs::path folder_;
    e2e::PtySession session_;
};

TEST_F(PrintingThroughCups, EveryReportReachesTheDefaultQueueAsTheReportWritesIt) {
    start();
    // The dialogs store what they hold before printing: first, so that every report below reads the
    // season the program then holds, which the save at the end writes out.
    printFromWindow('g', 6, 30, " Impostazione Giornata ", 1);
    printFromWindow('f', 4, 31, " Imposta formazione ", 2);
    printJob(3);  // the matchday window
    session_.send(xterm::tab);
    printJob(4);  // the squad window
    session_.send(xterm::tab);
    printFromWindow('o', 3, 30, " Classifaica GOLEADOR ", 5);
    printFromWindow('i', 3, 20, "Voti totalizzati per giornata di campionato", 6);
    printFromWindow('q', 3, 28, "Grafico andamento squadra", 7);
    printFromWindow('t', 3, 30, " Statistiche in numeri ", 8);

    session_.send(xterm::alt('s'));
    ASSERT_TRUE(session_.waitForText(11, 33, "File da salvare", 3s)) << session_.screenDump();
    for (int i = 0; i < 40; ++i) session_.send(xterm::backspace);
    session_.send("FINE");
    session_.send(xterm::enter);
    const fs::path saved = folder_ / "FINE.QDL";
    ASSERT_TRUE(
        session_.waitUntil([&] { return readFile(saved).size() == season::leagueBytes().size(); }, 5s))
        << session_.screenDump();

    const ExpectedReports expected = reportsOf(saved);
    struct Printed {
        const char* title;
        const std::string& text;
    };
    const std::vector<Printed> printed{
        {"Votazioni della giornata", expected.marks},      {"Formazione della giornata", expected.lineup},
        {"Giornate di campionato", expected.matchdayList}, {"Giocatori in squadra", expected.squadList},
        {"Classifica goal", expected.goalRanking},         {"Grafico del giocatore", expected.playerGraph},
        {"Andamento della squadra", expected.teamTrend},   {"Andamento della squadra", expected.teamTrend},
    };
    const std::vector<Job> jobs = server_.jobs();
    ASSERT_EQ(jobs.size(), printed.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(jobs[i].queue, "lpt1") << "job " << i + 1;
        EXPECT_EQ(jobs[i].title, printed[i].title) << "job " << i + 1;
        EXPECT_EQ(jobs[i].text, printed[i].text) << "job " << i + 1 << ", " << printed[i].title;
    }
    EXPECT_FALSE(session_.waitForTextAnywhere(notReady, 0ms));
}

TEST_F(PrintingThroughCups, ThePortMarkerPrintsOnLpt2AndARefusingQueueGivesTheMessageOnce) {
    { std::ofstream marker(folder_ / "pLPT2.PRN"); }
    start();
    printJob(1);
    ASSERT_EQ(server_.jobs().front().queue, "lpt2");
    EXPECT_EQ(server_.jobs().front().title, "Giornate di campionato");

    ASSERT_TRUE(server_.run({"cupsreject", "lpt2"})) << server_.lastOutput();
    session_.send(xterm::f12);
    ASSERT_TRUE(session_.waitForTextAnywhere(notReady, 20s)) << session_.screenDump();
    EXPECT_EQ(server_.jobs().size(), 1U);
    session_.send(xterm::enter);
    ASSERT_TRUE(
        session_.waitUntil([&] { return session_.screenDump().find(notReady) == std::string::npos; }, 3s))
        << session_.screenDump();

    // The queue accepting again, F12 prints again.
    ASSERT_TRUE(server_.run({"cupsaccept", "lpt2"})) << server_.lastOutput();
    printJob(2);
    EXPECT_EQ(server_.jobs().back().queue, "lpt2");
}

}  // namespace
