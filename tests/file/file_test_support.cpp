// The temporary folders, byte builders and screen readings of the league file tests.
#include "file_test_support.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "disk/fileio.h"
#include "file/known_file.h"
#include "league/model/league.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "text/cp437.h"

Bytes leagueImage() {
    Bytes image;
    for (const MatchdayRecord& record : league.matchdays) append(image, bytesOf(record));
    for (const PlayerRecord& record : league.squad) append(image, bytesOf(record));
    return image;
}

void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// A box of text on row (interior row) whose frame is width cells wide inside: the text where
// printCentred starts it, blank box cells up to the right frame, and a frame glyph there.
bool boxShown(const std::string& text, int row, int width) {
    const int length = static_cast<int>(text.size());
    const int start = static_cast<int>(std::nearbyint(41 - length / 2.0));
    const int left = 40 - width / 2;
    const int rightFrame = left + width;
    if (platform::screenText(row, start, length) != cp437::toUtf8(text)) return false;
    if (platform::attributeAt(row, start) != 0x4F) return false;
    for (int column = start + length; column < rightFrame; ++column)
        if (platform::characterAt(row, column) != ' ') return false;
    const std::uint8_t frame = platform::characterAt(row, rightFrame);
    return frame != ' ' && frame != 0;
}

}  // namespace

bool messageShown(const std::string& text) {
    return boxShown(text, 12, static_cast<int>(text.size()) + 3);
}

bool questionShown(const std::string& text) {
    return boxShown(text, 11, std::max(static_cast<int>(text.size()), 11) + 3);
}

void FileTest::SetUp() {
    resetLeague();
    file::known::forget();  // no file loaded or saved yet
    fileio::operations = fileio::systemOperations();
}

void FileTest::TearDown() {
    fileio::operations = fileio::systemOperations();
    // A test may have left the folder read-only; the scratch folder is removed after this.
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
}

void FileTest::queueBox(const std::string& text, bool question, std::string_view key) {
    const std::size_t index = expectedBoxes_.size();
    expectedBoxes_.push_back(text);
    seenBoxes_.push_back(false);
    screensAtBoxes_.emplace_back("(never reached)");
    console.check([this, index, text, question] {
        seenBoxes_[index] = question ? questionShown(text) : messageShown(text);
        screensAtBoxes_[index] =
            "\nrow 11: " + platform::screenRow(11) + "\nrow 12: " + platform::screenRow(12);
    });
    console.key(key);
    // A question polls the pointer after the key in the same round; this still belongs to it.
    if (question) console.pointer(25, 80);
}

void FileTest::expectMessage(const std::string& text) {
    queueBox(text, false, platform::keys::enter);
}

void FileTest::expectQuestion(const std::string& text, std::string_view answer) {
    queueBox(text, true, answer);
}

bool FileTest::boxesAllShown() const {
    return std::all_of(seenBoxes_.begin(), seenBoxes_.end(), [](bool seen) { return seen; });
}

void FileTest::verifyBoxes() {
    for (std::size_t i = 0; i < expectedBoxes_.size(); ++i)
        EXPECT_TRUE(seenBoxes_[i]) << "not shown as expected: \"" << cp437::toUtf8(expectedBoxes_[i]) << "\""
                                   << screensAtBoxes_[i];
}
