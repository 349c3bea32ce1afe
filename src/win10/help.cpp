// The help viewer: finds a topic in the help file (the season's own, else the installed one) and
// shows it in the scrolling text window. A step that fails (opening the file, reading a line, keeping
// a line) asks to cancel or retry, and a retry repeats just that step, so a restored file lets the
// help go on.
#include <string>
#include <string_view>
#include <vector>

#include "disk/files.h"
#include "win10/colours.h"
#include "win10/help_file.h"
#include "win10/win10.h"

namespace win10 {

namespace {

constexpr std::string_view topicMarker = "##Topic##";
constexpr std::string_view endMarker = "##EndFl##";
constexpr std::string_view notFoundText = "Topic non trovato nel file ";
constexpr std::string_view failureText = "Errore nella ricerca dell'HELP ";
constexpr std::size_t maxTopicLines = 1000;

constexpr int messageColumn = 40;
constexpr int messageRow = 12;
constexpr int retryAnswer = 2;

bool userRetries() {
    return askCancelRetry(failureText, messageColumn, messageRow) == retryAnswer;
}

// The help file of the season's folder, else the one of the installed data folder (a bare name
// only: a name with a folder in it means that file alone).
bool openFirstFound(help::HelpFile& file, std::string_view helpFile) {
    const bool opened = file.open(disk::resolveFileName(helpFile));
    if (opened || helpFile.find('/') != std::string_view::npos) return opened;
    for (const std::string& folder : helpDataFolders()) {
        if (file.open(folder + "/" + std::string(helpFile))) return true;
    }
    return false;
}

// Opens the help file, asking after each failure; false when the user gives up.
bool openHelpFile(help::HelpFile& file, std::string_view helpFile) {
    for (;;) {
        if (openFirstFound(file, helpFile)) return true;
        if (!userRetries()) return false;
    }
}

// One line without its line end (CR LF, or a bare LF). The end of the file before the end marker is
// a failure like any other: the user may retry the read, or give up (false).
bool readHelpLine(help::HelpFile& file, std::string& line) {
    for (;;) {
        if (file.readLine(line)) return true;
        if (!userRetries()) return false;
    }
}

enum class Search { found, notFound, abandoned };

// Reads the lines after the topic's name up to the next marker, which is not kept.
Search readTopicText(help::HelpFile& file, std::vector<std::string>& lines) {
    std::string line;
    for (;;) {
        if (!readHelpLine(file, line)) return Search::abandoned;
        if (line == topicMarker || line == endMarker) return Search::found;
        // A topic holds at most maxTopicLines lines; keeping one more fails every time it is retried.
        while (lines.size() >= maxTopicLines) {
            if (!userRetries()) return Search::abandoned;
        }
        lines.push_back(line);
    }
}

Search findTopic(help::HelpFile& file, std::string_view topic, std::vector<std::string>& lines) {
    std::string line;
    for (;;) {
        if (!readHelpLine(file, line)) return Search::abandoned;
        if (line == endMarker) return Search::notFound;
        if (line != topicMarker) continue;
        if (!readHelpLine(file, line)) return Search::abandoned;
        if (line == endMarker) return Search::notFound;
        if (line == topic) return readTopicText(file, lines);
    }
}

}  // namespace

void showHelp(int column, int row, int width, int height, std::string_view helpFile, std::string_view topic,
              int background, int foreground) {
    std::vector<std::string> lines;
    Search result = Search::abandoned;
    {
        help::HelpFile file;
        if (!openHelpFile(file, helpFile)) return;
        result = findTopic(file, topic, lines);
    }  // the file is closed before anything is shown
    if (result == Search::abandoned) return;
    if (result == Search::notFound) {
        showMessage(column, row, std::string(notFoundText) + std::string(helpFile));
        return;
    }
    showTextWindow(column, row, width, height, background, foreground, lines,
                   static_cast<int>(lines.size()) - 1);
}

void showDialogHelp(std::string_view topic) {
    showHelp(40, 12, 60, 15, "quadri.hlp", topic, role::messageBox.background, role::messageBox.foreground);
}

}  // namespace win10
