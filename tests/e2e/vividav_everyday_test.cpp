// The real program in a terminal, as used day to day: the mouse wheel moves the selection of both
// lists and scrolls a text window as Up and Down do, and while the terminal is too small for the
// screen, keys and clicks are dropped instead of acting on the screen behind the notice.
#include <gtest/gtest.h>

#include <string>

#include "program_in_terminal.h"

namespace {

using namespace e2e::program;
namespace xterm = e2e::xterm;

// A notch of the wheel at a cell, as an xterm reports it: button 64 up, 65 down.
std::string wheel(bool down, int row, int column) {
    return "\x1b[<" + std::to_string(down ? 65 : 64) + ";" + std::to_string(column) + ";" +
           std::to_string(row) + "M";
}

TEST_F(ProgramInTerminal, TheWheelMovesTheSelectionOfBothListsAndScrollsTheHelp) {
    copyDemo();
    start();
    ASSERT_TRUE(barOn(12));
    pointerRow_ = 15;
    pointerColumn_ = 40;
    session_.send(wheel(true, 15, 40) + wheel(true, 15, 40));
    ASSERT_TRUE(waitForBar(14)) << session_.screenDump();
    session_.send(wheel(false, 15, 40));
    ASSERT_TRUE(waitForBar(13)) << session_.screenDump();

    session_.send(xterm::tab);
    ASSERT_TRUE(waitForBar(2)) << session_.screenDump();
    pointerRow_ = 5;
    session_.send(wheel(true, 5, 40));
    ASSERT_TRUE(waitForBar(3)) << session_.screenDump();

    // The help's text window: a notch down shows the topic from its second line, one up from its first.
    session_.send(xterm::f1);
    ASSERT_TRUE(session_.waitForTextAnywhere("GESTIONE DEL CAMPIONATO", 3s)) << session_.screenDump();
    const std::string firstPage = session_.screenDump();
    session_.send(wheel(true, 5, 40));
    ASSERT_TRUE(session_.waitUntil([&] { return session_.screenDump() != firstPage; }, 3s))
        << session_.screenDump();
    EXPECT_EQ(session_.screenDump().find("GESTIONE DEL CAMPIONATO"), std::string::npos);
    session_.send(wheel(false, 5, 40));
    ASSERT_TRUE(session_.waitUntil([&] { return session_.screenDump() == firstPage; }, 3s))
        << session_.screenDump();
}

TEST_F(ProgramInTerminal, KeysAndClicksWhileTheTerminalIsTooSmallAreDropped) {
    copyDemo();
    start();
    const std::string before = session_.screenDump();
    session_.resize(20, 60);
    ASSERT_TRUE(session_.waitForTextAnywhere("troppo piccolo", 5s)) << session_.screenDump();
    // Unseen, these would open the exit question, move the selection and open the menu.
    session_.send(xterm::alt('e'));
    session_.send(xterm::down);
    session_.send(xterm::leftClick(14, 20));
    session_.send(xterm::enter);
    ASSERT_TRUE(session_.waitQuiet(300ms, 3s));

    session_.resize(25, 80);
    ASSERT_TRUE(session_.waitForText(25, 1, statusLine, 5s)) << session_.screenDump();
    ASSERT_TRUE(session_.waitQuiet(200ms, 3s));
    EXPECT_EQ(session_.screenDump(), before);
    EXPECT_TRUE(barOn(12));
    EXPECT_FALSE(session_.exited());

    session_.send(xterm::down);  // and the screen in view answers again
    EXPECT_TRUE(waitForBar(13)) << session_.screenDump();
}

}  // namespace
