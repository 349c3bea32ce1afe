// A small program of the toolkit on the real terminal, driven by the end-to-end tests:
//   toolkit_demo grid     paints every foreground on every background and waits for Escape;
//   toolkit_demo dialogs  shows a window, a prompt, a question and a message box, writing each
//                         answer on the desk, then waits for Escape;
//   toolkit_demo keys     writes every key it reads as hex bytes, one key a row, until a signal.
#include <string>
#include <string_view>

#include "mouse/mouse.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/terminal.h"
#include "text/cp437.h"
#include "win10/win10.h"

namespace {

constexpr int deskForeground = 15;  // white on blue, as the main screen
constexpr int deskBackground = 1;
constexpr int dialogBackground = 3;  // white on cyan
constexpr int boxBackground = 4;     // white on red

void writeAt(int row, int column, std::string_view text) {
    platform::locate(row, column);
    platform::print(text);
}

// Rows 1..8 hold backgrounds 0..7; each row has 16 fields of five cells, one a foreground: its
// number in hex, a glyph and three blanks, so that both printed and blank cells carry the colour.
void paintColourGrid() {
    for (int background = 0; background < 8; ++background) {
        for (int foreground = 0; foreground < 16; ++foreground) {
            platform::setColours(foreground, background);
            const char digit = "0123456789ABCDEF"[foreground];
            writeAt(background + 1, foreground * 5 + 1, std::string(1, digit) + "█"_cp + "   ");
        }
    }
    // The last row to its last cell, which a terminal that wraps would scroll away.
    platform::setColours(0, 7);
    writeAt(25, 1, std::string(79, '-') + ">");
}

void waitForEscape() {
    while (!platform::terminationRequested() && platform::readKey() != platform::keys::escape) {
    }
}

void runGrid() {
    platform::setColours(7, 0);
    platform::clearScreen();
    paintColourGrid();
    waitForEscape();
}

// Key n (from 1) goes on row (n - 1) mod 24 + 1 as "n: hh hh", so a test can wait for each one.
void runKeys() {
    platform::setColours(7, 0);
    platform::clearScreen();
    int count = 0;
    while (!platform::terminationRequested()) {
        const std::string key = platform::readKey();
        if (key.empty()) continue;
        ++count;
        std::string line = std::to_string(count) + ":";
        for (unsigned char byte : key) {
            line += ' ';
            line += "0123456789abcdef"[byte >> 4];
            line += "0123456789abcdef"[byte & 15];
        }
        line.resize(platform::screenColumns, ' ');
        writeAt((count - 1) % 24 + 1, 1, line);
    }
}

void runDialogs() {
    platform::setColours(deskForeground, deskBackground);
    platform::clearScreen();
    win10::drawWindow(40, 6, 40, 4, dialogBackground, 15, 1);
    win10::printCentred(5, "Città di prova"_cp);
    win10::printCentred(6, "Premere un tasto"_cp);

    std::string name = "ROSSI.QDL";
    win10::promptText(40, 12, 40, "File da caricare"_cp, boxBackground, 15, name);
    platform::setColours(deskForeground, deskBackground);
    const bool cancelled = name.find('\x1b') != std::string::npos;
    writeAt(20, 2, cancelled ? "Nome annullato"_cp : "Nome: "_cp + name);

    const int answer = win10::askYesNo("Continuare la prova?"_cp, 40, 12);
    platform::setColours(deskForeground, deskBackground);
    writeAt(21, 2, answer == 1 ? "Risposta: sì"_cp : "Risposta: no"_cp);

    win10::showMessage(40, 12, "Stampante non pronta"_cp);
    platform::setColours(deskForeground, deskBackground);
    writeAt(22, 2, "Fine della prova"_cp);
    waitForEscape();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "dialogs";
    auto terminal = platform::openTerminalConsole();
    if (!terminal) return 1;
    platform::setConsole(terminal.get());
    if (mode == "grid") {
        runGrid();  // without the pointer, which would recolour the cell under it
    } else if (mode == "keys") {
        runKeys();
    } else {
        mouse::resetMouse();
        mouse::showMousePointer();
        runDialogs();
    }
    mouse::hideMousePointer();
    platform::setConsole(nullptr);
    return 0;
}
