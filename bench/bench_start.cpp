// The machine-speed figure of the start-up on the real clock: the five-tick measurement against the
// estimate from a few milliseconds that the start-up uses.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/platform.h"
#include "win10/win10.h"

namespace {

// The terminal's clocks without a terminal: ticks of 1/18.2 s and nanoseconds of the monotonic clock.
class ClockOnlyConsole : public platform::Console {
  public:
    std::string readKey() override { return {}; }
    bool pointerPresent() override { return false; }
    bool readPointer(platform::PointerState&) override { return false; }
    void setPointerVisible(bool) override {}
    std::uint32_t clockTicks() override {
        return static_cast<std::uint32_t>(static_cast<double>(clockNanoseconds()) /
                                          platform::tickNanoseconds);
    }
    void beep() override {}
    void present() override {}
    int runShell() override { return -1; }
};

template <std::int32_t (*figure)()>
void BM_SpeedFigure(benchmark::State& state) {
    ClockOnlyConsole console;
    platform::setConsole(&console);
    std::int32_t last = 0;
    for (auto _ : state) benchmark::DoNotOptimize(last = figure());
    state.counters["figure"] = last;
    platform::setConsole(nullptr);
}

}  // namespace

BENCHMARK(BM_SpeedFigure<win10::measureSpeed>)
    ->Name("BM_MeasureSpeed")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_SpeedFigure<win10::estimateSpeed>)->Name("BM_EstimateSpeed")->Unit(benchmark::kMillisecond);
