// Support for the league file tests: a fresh temporary folder as the current folder of each test,
// the message boxes read off the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_test_support.h"
#include "support/league_bytes.h"
#include "support/scratch_folder.h"
#include "support/script_console.h"

// The league's records 0..40 and 0..n as one byte image, to see that nothing changed.
Bytes leagueImage();

void writeBytes(const std::string& path, const Bytes& bytes);
Bytes readBytes(const std::string& path);
std::vector<std::string> folderEntries(const std::string& folder = ".");  // sorted, without . and ..

// True when a message box of exactly text (code page 437) is shown centred on row 12: the text where
// printCentred puts it and the box's right frame where a box of that text's width has it.
bool messageShown(const std::string& text);
// The same for the question of a yes/no box, on row 11.
bool questionShown(const std::string& text);

// Each test runs in a new temporary folder with an empty league and a scripted console.
class FileTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Queues the dismissal of a message box, noting whether it showed text.
    void expectMessage(const std::string& text);
    // Queues the answer ("S" or "N") to a question, noting whether it asked text.
    void expectQuestion(const std::string& text, std::string_view answer);
    // Every box expected was shown with its text.
    void verifyBoxes();
    bool boxesAllShown() const;

    ScratchFolder scratch_;
    std::string folder = scratch_.path().string();
    platform::ScriptConsole console;

  private:
    std::vector<std::string> expectedBoxes_;
    std::vector<bool> seenBoxes_;
    std::vector<std::string> screensAtBoxes_;  // rows 11 and 12 when each box was expected
    void queueBox(const std::string& text, bool question, std::string_view key);
};
