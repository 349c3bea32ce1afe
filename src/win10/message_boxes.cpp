// The three modal boxes, white on red with a shadow: a message that any key or click dismisses, a
// yes/no question and the error box that offers to cancel or retry.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "mouse/mouse.h"
#include "platform/platform.h"
#include "win10/colours.h"
#include "win10/win10.h"

namespace win10 {

namespace {

constexpr std::string_view yesNoLine = "[S]i   [N]o";
constexpr std::string_view errorTitle = "Errore";
constexpr std::string_view cancelRetryLine = "[A]nnulla   [R]iprova";

// The screen columns a click on the answer line stands for.
struct AnswerZone {
    int firstColumn;
    int lastColumn;
    char key;
};
constexpr AnswerZone yesZone{32, 39, 'S'}, noZone{41, 48, 'N'};
constexpr AnswerZone cancelZone{30, 39, 'A'}, retryZone{41, 50, 'R'};

// Saves the screen, draws the box and restores the screen when the box closes.
class Box {
  public:
    Box(int column, int row, int width, int height) {
        saveScreen(saved_);
        drawWindow(column, row, width, height, role::messageBox.background, role::messageBox.foreground, 1);
    }
    ~Box() { restoreScreen(saved_); }
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

  private:
    ScreenSaveBuffer saved_ = newScreenSaveBuffer();
};

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

// Waits for one of two answers: a key or a click on the answer line. A click elsewhere loses the key
// read in the same round; a click on the answer line between the answers keeps it.
int awaitAnswer(int answerRow, const AnswerZone& first, const AnswerZone& second) {
    mouse::MouseWatch mouse;
    for (;;) {
        std::string key = platform::readKey();
        if (mouse.poll()) {
            if (mouse.row != answerRow)
                key.clear();
            else if (mouse.column >= first.firstColumn && mouse.column <= first.lastColumn)
                key = first.key;
            else if (mouse.column >= second.firstColumn && mouse.column <= second.lastColumn)
                key = second.key;
        }
        if (key.size() != 1) continue;
        const char answer = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        if (answer == first.key) return 1;
        if (answer == second.key) return 2;
    }
}

}  // namespace

void showMessage(int column, int row, std::string_view text) {
    Box box(column, row, length(text) + 3, 0);
    printCentred(row, text);
    mouse::MouseWatch mouse;
    for (;;) {
        const bool clicked = mouse.poll();
        const bool keyRead = !platform::readKey().empty();  // a key read with a click is discarded too
        if (clicked || keyRead) return;
    }
}

int askYesNo(std::string_view text, int column, int row) {
    Box box(column, row, std::max(length(text), length(yesNoLine)) + 3, 2);
    printCentred(row - 1, text);
    printCentred(row + 1, yesNoLine);
    return awaitAnswer(row + 1, yesZone, noZone);
}

int askCancelRetry(std::string_view text, int column, int row) {
    Box box(column, row + 1, std::max(length(text), length(cancelRetryLine)) + 2, 4);
    printCentred(row - 2, errorTitle);
    printCentred(row, text);
    printCentred(row + 2, cancelRetryLine);
    return awaitAnswer(row + 2, cancelZone, retryZone);
}

}  // namespace win10
