// The printer channel against a stand-in `lp`: the command line per device, the bytes it receives,
// and every way the spooler can fail without the program hanging or dying of SIGPIPE.
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/stand_in_spooler.h"
#include "text/cp437.h"

using platform::PrinterChannel;
using Behaviour = StandInSpooler::Behaviour;

namespace {

// A report larger than the channel's pipe of a megabyte, so that writing it needs a reader.
const std::string bigReport(std::size_t{2} * 1024 * 1024, 'x');

class PrinterChannelTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::setPrinterPatience(std::chrono::milliseconds(300)); }
    void TearDown() override { platform::setPrinterPatience(std::chrono::milliseconds(15000)); }
};

TEST_F(PrinterChannelTest, DeviceChoosesTheSpoolerCommandLine) {
    struct Case {
        const char* device;
        const char* arguments;
    };
    for (const Case& c : {Case{"lpt1:", ""}, Case{"lpt2:", "[-d][lpt2]"}, Case{"LPT2:", "[-d][lpt2]"}}) {
        StandInSpooler lp;
        PrinterChannel channel;
        ASSERT_TRUE(channel.open(c.device)) << c.device;
        EXPECT_TRUE(channel.close()) << c.device;
        EXPECT_EQ(lp.arguments(), c.arguments) << c.device;
        EXPECT_EQ(lp.runs(), 1) << c.device;
    }
}

TEST_F(PrinterChannelTest, UnknownDeviceFailsEveryStepWithoutStartingAnything) {
    StandInSpooler lp;
    PrinterChannel channel;
    EXPECT_FALSE(channel.open("com1:"));
    EXPECT_FALSE(channel.write("text\r\n"));
    EXPECT_FALSE(channel.close());
    EXPECT_EQ(lp.runs(), 0);
}

TEST_F(PrinterChannelTest, ReportArrivesAsUtf8WithLineEndsKept) {
    StandInSpooler lp;
    PrinterChannel channel;
    ASSERT_TRUE(channel.open("lpt1:"));
    // NUL of an empty field, an accented letter, a box glyph, a code below 32 other than CR and LF.
    EXPECT_TRUE(channel.write(std::string("N\0", 2) + "Città ╔"_cp + "\x07" + "\r\n"));
    EXPECT_TRUE(channel.write("  N°"_cp + "\r\n"));
    EXPECT_TRUE(channel.close());
    EXPECT_EQ(lp.input(), "N Città ╔•\r\n  N°\r\n");
}

// Each byte at each place of a line of plain text (of two words and a part, two words, a word and
// a part, less than a word), and a line of three-byte glyphs longer than
// what the channel holds before it writes: what arrives is every byte's glyph in order.
TEST_F(PrinterChannelTest, EveryByteArrivesAsItsGlyphWhereverItStands) {
    auto glyph = [](unsigned char byte) {
        if (byte == '\r' || byte == '\n') return std::string(1, static_cast<char>(byte));
        return byte == 0 ? std::string(" ") : cp437::toUtf8(std::string(1, static_cast<char>(byte)));
    };
    StandInSpooler lp;
    PrinterChannel channel;
    ASSERT_TRUE(channel.open("lpt1:"));
    std::string expected;
    for (int byte = 0; byte < 256; ++byte) {
        for (const std::string_view plain :
             {"abcdefghijklmnopqrstu", "abcdefghijklmnop", "abcdefghijklm", "abcdefg"}) {
            for (std::size_t place = 0; place < plain.size(); ++place) {
                std::string line(plain);
                line[place] = static_cast<char>(byte);
                EXPECT_TRUE(channel.writeLine(line));
                for (const char c : line) expected += glyph(static_cast<unsigned char>(c));
                expected += "\r\n";
            }
        }
    }
    const std::string boxes(std::size_t{700} * 1024, '\xC9');
    EXPECT_TRUE(channel.writeLine(boxes));
    for (std::size_t i = 0; i < boxes.size(); ++i) expected += "╔";
    expected += "\r\n";
    EXPECT_TRUE(channel.close());
    EXPECT_EQ(lp.input(), expected);
}

TEST_F(PrinterChannelTest, LargeReportReachesTheSpoolerWhole) {
    // The limit holds for the whole report; 8 MB through a shell stand-in under the sanitizers needs
    // more than the others' 300 ms.
    platform::setPrinterPatience(std::chrono::milliseconds(20000));
    StandInSpooler lp;
    PrinterChannel channel;
    ASSERT_TRUE(channel.open("lpt1:"));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(channel.write(bigReport));
    EXPECT_TRUE(channel.close());
    EXPECT_EQ(lp.input().size(), 4 * bigReport.size());
}

TEST_F(PrinterChannelTest, MissingSpoolerFailsTheOpen) {
    StandInSpooler lp(Behaviour::missing);
    PrinterChannel channel;
    EXPECT_FALSE(channel.open("lpt1:"));
    EXPECT_FALSE(channel.write("text\r\n"));
    EXPECT_FALSE(channel.close());
}

TEST_F(PrinterChannelTest, SpoolerExitingWithAnErrorFailsTheClose) {
    StandInSpooler lp(Behaviour::failAfterReading);
    PrinterChannel channel;
    ASSERT_TRUE(channel.open("lpt1:"));
    EXPECT_TRUE(channel.write("text\r\n"));
    EXPECT_FALSE(channel.close());
    EXPECT_EQ(lp.input(), "text\r\n");
}

TEST_F(PrinterChannelTest, SpoolerGoneBeforeReadingFailsTheWriteWithoutSigpipe) {
    StandInSpooler lp(Behaviour::exitWithoutReading);
    PrinterChannel channel;
    ASSERT_TRUE(channel.open("lpt1:"));
    bool allWritten = true;
    for (int i = 0; i < 4; ++i) allWritten = channel.write(bigReport) && allWritten;
    EXPECT_FALSE(allWritten);  // and we are still alive to see it
    EXPECT_FALSE(channel.close());
}

TEST_F(PrinterChannelTest, StalledSpoolerIsGivenUpOnAndEnded) {
    StandInSpooler lp(Behaviour::hang);
    PrinterChannel channel;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(channel.open("lpt1:"));
    EXPECT_FALSE(channel.write(bigReport));
    EXPECT_FALSE(channel.write("text\r\n"));  // a stalled channel does not wait again for every line
    EXPECT_FALSE(channel.close());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// Every wait is short, but the report would take half a minute: the limit is the whole report's.
TEST_F(PrinterChannelTest, SpoolerThatReadsALittleNowAndThenIsGivenUpOnWithinTheLimit) {
    StandInSpooler lp(Behaviour::readSlowly);
    PrinterChannel channel;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(channel.open("lpt1:"));
    bool allWritten = true;
    for (int i = 0; i < 4; ++i) allWritten = channel.write(bigReport) && allWritten;
    EXPECT_FALSE(allWritten);
    EXPECT_FALSE(channel.close());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(PrinterChannelTest, SpoolerThatNeverEndsFailsTheClose) {
    StandInSpooler lp(Behaviour::hang);
    PrinterChannel channel;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(channel.open("lpt1:"));
    EXPECT_TRUE(channel.write("short\r\n"));  // fits in the pipe
    EXPECT_FALSE(channel.close());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(PrinterChannelTest, ChannelCanBeUsedForOneReportAfterAnother) {
    StandInSpooler lp;
    PrinterChannel channel;
    EXPECT_FALSE(channel.open("com1:"));
    ASSERT_TRUE(channel.open("lpt1:"));
    EXPECT_TRUE(channel.write("second\r\n"));
    EXPECT_TRUE(channel.close());
    EXPECT_EQ(lp.input(), "second\r\n");
}

TEST_F(PrinterChannelTest, DestroyingAnOpenChannelEndsTheReport) {
    StandInSpooler lp;
    {
        PrinterChannel channel;
        ASSERT_TRUE(channel.open("lpt1:"));
        EXPECT_TRUE(channel.write("left open\r\n"));
    }
    EXPECT_EQ(lp.input(), "left open\r\n");
}

}  // namespace
