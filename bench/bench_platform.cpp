// The presenter's bytes and time: the first paint of a list screen (white on blue, a frame, nine
// lines of text), the selection bar of 76 cells moving one row, and a message box opened and closed.
// The "bytes" counter is what goes to the terminal for one such change.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/presenter.h"

namespace {

using platform::Frame;
using platform::makeCell;

void put(Frame& frame, int row, int column, std::string_view text, std::uint8_t attribute) {
    for (unsigned char character : text)
        frame[platform::cellIndex(row, column++)] = makeCell(character, attribute);
}

void recolour(Frame& frame, int row, int firstColumn, int lastColumn, std::uint8_t attribute) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
        platform::Cell& cell = frame[platform::cellIndex(row, column)];
        cell = makeCell(platform::cellCharacter(cell), attribute);
    }
}

Frame listScreen() {
    Frame frame;
    frame.fill(makeCell(' ', 0x1F));
    put(frame, 1, 1, "\xC9" + std::string(78, '\xCD') + "\xBB", 0x17);
    for (int row = 2; row <= 24; ++row) {
        put(frame, row, 1, "\xBA", 0x17);
        put(frame, row, 80, "\xBA", 0x17);
    }
    put(frame, 25, 1, "\xC8" + std::string(78, '\xCD') + "\xBC", 0x17);
    for (int line = 1; line <= 9; ++line)
        put(frame, 2 + line, 3,
            std::to_string(line) + "  Giocatore numero " + std::to_string(line) + "   P  6.50", 0x1F);
    recolour(frame, 3, 3, 78, 0x70);  // the selection bar on the first line
    return frame;
}

// A message box as the toolkit draws it: white on red, a frame, one line of text, a shadow.
Frame withMessageBox(Frame frame) {
    const int top = 10, bottom = 14, left = 19, right = 61;
    put(frame, top, left, "\xC9" + std::string(right - left - 1, '\xCD') + "\xBB", 0x4F);
    for (int row = top + 1; row < bottom; ++row)
        put(frame, row, left, "\xBA" + std::string(right - left - 1, ' ') + "\xBA", 0x4F);
    put(frame, bottom, left, "\xC8" + std::string(right - left - 1, '\xCD') + "\xBC", 0x4F);
    put(frame, 12, 28, "Errore nel salvataggio del file", 0x4F);
    for (int row = top + 1; row <= bottom + 1; ++row) recolour(frame, row, right + 1, right + 2, 0x07);
    recolour(frame, bottom + 1, left + 2, right + 2, 0x07);
    return frame;
}

void setBytes(benchmark::State& state, std::size_t bytes) {
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(bytes));
}

void BM_FirstPaintOfListScreen(benchmark::State& state) {
    const Frame frame = listScreen();
    std::string out;
    for (auto _ : state) {
        platform::Presenter presenter;
        presenter.resize(25, 80);
        out.clear();
        presenter.update(frame, out);
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state, out.size());
}
BENCHMARK(BM_FirstPaintOfListScreen);

void BM_SelectionBarMovesOneRow(benchmark::State& state) {
    Frame rows[2] = {listScreen(), listScreen()};
    recolour(rows[1], 3, 3, 78, 0x1F);
    recolour(rows[1], 4, 3, 78, 0x70);
    platform::Presenter presenter;
    presenter.resize(25, 80);
    std::string out;
    presenter.update(rows[0], out);
    int next = 1;
    for (auto _ : state) {
        out.clear();
        presenter.update(rows[next], out);
        next ^= 1;
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state, out.size());
}
BENCHMARK(BM_SelectionBarMovesOneRow);

void BM_MessageBoxOpenAndClose(benchmark::State& state) {
    const Frame screen = listScreen();
    const Frame boxed = withMessageBox(screen);
    platform::Presenter presenter;
    presenter.resize(25, 80);
    std::string out;
    presenter.update(screen, out);
    std::size_t opening = 0, closing = 0;
    for (auto _ : state) {
        out.clear();
        presenter.update(boxed, out);
        opening = out.size();
        out.clear();
        presenter.update(screen, out);
        closing = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state, opening + closing);
    state.counters["open_bytes"] = benchmark::Counter(static_cast<double>(opening));
    state.counters["close_bytes"] = benchmark::Counter(static_cast<double>(closing));
}
BENCHMARK(BM_MessageBoxOpenAndClose);

void BM_UnchangedFrame(benchmark::State& state) {
    const Frame screen = listScreen();
    platform::Presenter presenter;
    presenter.resize(25, 80);
    std::string out;
    presenter.update(screen, out);
    for (auto _ : state) {
        out.clear();
        presenter.update(screen, out);
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state, out.size());
}
BENCHMARK(BM_UnchangedFrame);

}  // namespace
