// The frame around every report: the device chooses the spooler's command line, a ready printer
// leaves the screen alone, and any failure ends in exactly one "Stampante non pronta".
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

#include "platform/keys.h"
#include "platform/printer.h"
#include "report_fixture.h"
#include "support/script_console.h"
#include "support/stand_in_spooler.h"
#include "vividav/reports/reports.h"
#include "win10/win10.h"

using namespace vividav::reports;

using namespace report_fixture;
using Behaviour = StandInSpooler::Behaviour;

namespace {

struct Report {
    const char* name;
    void (*print)();
    const char* title;  // the job's name in the spooler's queue
};
const Report reports[] = {
    {"printLineup", printLineup, "Formazione della giornata"},
    {"printMatchdayList", printMatchdayList, "Giornate di campionato"},
    {"printSquadList", printSquadList, "Giocatori in squadra"},
    {"printMatchdayMarks", printMatchdayMarks, "Votazioni della giornata"},
};

// A screen that a report must leave as it found it.
void drawCallerScreen() {
    platform::setColours(15, 1);
    platform::clearScreen();
    win10::drawWindow(40, 12, 50, 8, 3, 15, 1);
    win10::printCentred(12, "la finestra del chiamante");
}

class ReportFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        buildSmallLeague();
        league.currentMatchday = 1;
        platform::setPrinterPatience(std::chrono::milliseconds(200));
    }
    void TearDown() override { platform::setPrinterPatience(std::chrono::milliseconds(15000)); }
};

TEST_F(ReportFrameTest, ReadyPrinterShowsNothingAndLeavesTheScreen) {
    for (const Report& report : reports) {
        StandInSpooler lp;
        platform::ScriptConsole console;  // no keys: a message box would run the script out
        drawCallerScreen();
        const auto before = platform::videoMemory;
        report.print();
        EXPECT_EQ(platform::videoMemory, before) << report.name;
        EXPECT_EQ(lp.runs(), 1) << report.name;
        EXPECT_EQ(lp.arguments(), std::string("[-t][") + report.title + "]") << report.name;
        EXPECT_EQ(lp.input().substr(0, heading.size()), heading) << report.name;
    }
}

TEST_F(ReportFrameTest, DeviceChoosesTheSpoolerDestination) {
    struct Case {
        const char* device;
        const char* arguments;
    };
    for (const Case& c : {Case{"lpt1:", "[-t][Giornate di campionato]"},
                          Case{"lpt2:", "[-d][lpt2][-t][Giornate di campionato]"}}) {
        league.printerDevice = c.device;
        StandInSpooler lp;
        platform::ScriptConsole console;
        printMatchdayList();
        EXPECT_EQ(lp.arguments(), c.arguments) << c.device;
    }
}

TEST_F(ReportFrameTest, FailingPrinterEndsEveryReportInOneMessage) {
    for (const Behaviour behaviour : {Behaviour::missing, Behaviour::failAfterReading, Behaviour::hang}) {
        for (const Report& report : reports) {
            const std::string what =
                std::string(report.name) + " behaviour " + std::to_string(static_cast<int>(behaviour));
            StandInSpooler lp(behaviour);
            platform::ScriptConsole console;
            drawCallerScreen();
            const auto before = platform::videoMemory;
            bool messageSeen = false;
            console
                .check([&] {
                    messageSeen = true;
                    EXPECT_EQ(platform::screenText(12, 31, 20), "Stampante non pronta") << what;
                    EXPECT_EQ(platform::attributeAt(12, 31), 0x4F) << what;
                })
                .key(platform::keys::enter);  // one key: a second message would run the script out
            report.print();
            EXPECT_TRUE(messageSeen) << what;
            EXPECT_TRUE(console.finished()) << what;
            EXPECT_EQ(platform::videoMemory, before) << what;
        }
    }
}

TEST_F(ReportFrameTest, SpoolerFailingAtTheEndStillReceivedTheWholeReport) {
    StandInSpooler lp(Behaviour::failAfterReading);
    platform::ScriptConsole console;
    console.key(platform::keys::enter);
    printSquadList();
    const std::string input = lp.input();
    EXPECT_EQ(input.substr(0, heading.size()), heading);
    EXPECT_NE(input.find("  * = presenza in squadra     + = presenza in campionato\r\n"), std::string::npos);
}

}  // namespace
