// Saving the whole screen into a window's own buffer and putting it back, at once or as a dissolve
// in three interleaved passes; and the machine-speed figure that chooses between the two, measured
// over three clock ticks or estimated from a few milliseconds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "win10/screen_cells.h"
#include "win10/win10.h"

namespace win10 {

namespace {

constexpr std::string_view wrongSizeText = "ScreenSave: Vettore Non correttamente dimensionato";
constexpr std::size_t bufferEntries = 4001;
constexpr std::size_t screenCells = platform::screenCells;

// The cells a buffer can hold or give back; a short buffer is never read or written past its end.
std::size_t cellsIn(const ScreenSaveBuffer& buffer) {
    return std::min(buffer.size(), screenCells);
}

// Waits for the clock to change and returns its new value.
std::uint32_t nextTick() {
    const std::uint32_t start = platform::clockTicks();
    std::uint32_t now = start;
    while (now == start) now = platform::clockTicks();
    return now;
}

}  // namespace

void saveScreen(ScreenSaveBuffer& buffer) {
    if (buffer.size() < bufferEntries) showMessage(40, 12, wrongSizeText);  // then keeps what fits
    screenCells::PointerHidden hidden;
    std::copy_n(platform::videoMemory.begin(), cellsIn(buffer), buffer.begin());
}

void restoreScreen(const ScreenSaveBuffer& buffer) {
    screenCells::PointerHidden hidden;
    std::copy_n(buffer.begin(), cellsIn(buffer), platform::videoMemory.begin());
}

void restoreScreenDissolve(const ScreenSaveBuffer& buffer) {
    screenCells::PointerHidden hidden;
    const std::size_t cells = cellsIn(buffer);
    for (std::size_t pass = 0; pass < 3; ++pass)
        for (std::size_t index = pass; index < cells; index += 3)
            platform::videoMemory[index] = buffer[index];
}

// Counts in a 16-bit integer that wraps, over three clock ticks without resetting between them; the
// figure is the mean of the three running counts, summed in 16 bits as well.
std::int32_t measureSpeed() {
    std::int16_t count = 0;
    std::int16_t sum = 0;
    for (int round = 0; round < 3; ++round) {
        const std::uint32_t noted = nextTick();
        do {
            count = static_cast<std::int16_t>(count + 1);
        } while (platform::clockTicks() == noted);
        sum = static_cast<std::int16_t>(sum + count);
    }
    return static_cast<std::int32_t>(std::nearbyint(sum / 3.0));
}

namespace {

constexpr std::int64_t estimateNanoseconds = 4'000'000;  // 4 ms
constexpr int readsBetweenTimings = 64;

// The figure of three rounds of readsPerTick reads each, counted as measureSpeed counts them.
std::int32_t figureOfRounds(std::int64_t readsPerTick) {
    std::int16_t count = 0;
    std::int16_t sum = 0;
    for (int round = 0; round < 3; ++round) {
        count = static_cast<std::int16_t>(count + readsPerTick);  // wraps as the 16-bit count does
        sum = static_cast<std::int16_t>(sum + count);
    }
    return static_cast<std::int32_t>(std::nearbyint(sum / 3.0));
}

}  // namespace

std::int32_t estimateSpeed() {
    // The loop of measureSpeed (count, read the clock, compare), timed in batches so that reading
    // the finer clock costs the loop next to nothing.
    const std::uint32_t noted = platform::clockTicks();
    std::int64_t reads = 0;
    const std::int64_t start = platform::clockNanoseconds();
    std::int64_t elapsed = 0;
    do {
        for (int i = 0; i < readsBetweenTimings; ++i) static_cast<void>(platform::clockTicks() != noted);
        reads += readsBetweenTimings;
        elapsed = platform::clockNanoseconds() - start;
    } while (elapsed < estimateNanoseconds);
    const double readsPerTick =
        static_cast<double>(reads) * platform::tickNanoseconds / static_cast<double>(elapsed);
    return figureOfRounds(std::llround(readsPerTick));
}

}  // namespace win10
