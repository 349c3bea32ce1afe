// The scripted console of the tests: keys and pointer events played from a script, checks run at
// chosen points, and video memory read back as rows of text and grids of attributes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace platform {

// Thrown when a window still waits for input after its script has run out, so that a test fails
// instead of hanging: at once when it asks for a key (the terminal would wait for ever), unless it
// asks right after taking a pointer change.
struct ScriptExhausted {
    std::string what;
};

class ScriptConsole : public Console {
  public:
    // Installs itself as the console, blanks video memory (attribute 7) and puts the output state
    // back to the cursor at home and light grey on black.
    ScriptConsole();
    ~ScriptConsole() override;  // puts the previous console back
    ScriptConsole(const ScriptConsole&) = delete;
    ScriptConsole& operator=(const ScriptConsole&) = delete;

    ScriptConsole& key(std::string_view key);         // one key in the program's form
    ScriptConsole& type(std::string_view cp437Text);  // each byte one key
    // The whole pointer state from then on: the cell under it and both buttons.
    ScriptConsole& pointer(int row, int column, bool left = false, bool right = false);
    // A press and a release on one cell, seen by two polls.
    ScriptConsole& click(int row, int column);
    ScriptConsole& check(std::function<void()> action);  // runs when the script reaches it
    ScriptConsole& withoutPointer();                     // no pointing device at all
    // The clock advances one tick every readsPerTick reads (1 unless set): a machine whose every read
    // of the tick clock takes 1 / readsPerTick of a tick. Its nanosecond clock shows that time and
    // takes none to read.
    ScriptConsole& clockStep(int readsPerTick);

    bool finished() const { return script_.empty(); }
    int pendingChecks() const;  // checks the script has not reached
    int beeps() const { return beeps_; }
    int shellRuns() const { return shellRuns_; }
    int shellStatus = 0;  // what runShell returns

    std::string readKey() override;
    bool pointerPresent() override;
    bool readPointer(PointerState& state) override;
    void setPointerVisible(bool visible) override {
        if (pointerVisible_ && !visible) ++pointerHides_;
        pointerVisible_ = visible;
    }
    bool pointerVisible() const { return pointerVisible_; }
    int pointerHides() const { return pointerHides_; }  // times a visible pointer was hidden
    std::uint32_t clockTicks() override;
    std::int64_t clockNanoseconds() override;
    void beep() override { ++beeps_; }
    void present() override {}
    int runShell() override;

  private:
    struct KeyStep {
        std::string key;
    };
    struct PointerStep {
        PointerState state;
    };
    struct CheckStep {
        std::function<void()> action;
    };
    using Step = std::variant<KeyStep, PointerStep, CheckStep>;
    enum class PollKind { none, key, pointer };
    // A check after a step runs once the window has acted on that step: at the next poll of the kind
    // that took the step (a whole round later), or after a few polls of the other kind.
    void runChecks(PollKind kind);
    void noteConsumed(PollKind kind);
    void noteIdlePoll();
    std::string describeHead() const;

    std::deque<Step> script_;
    Console* previous_ = nullptr;
    bool hasPointer_ = true;
    bool pointerVisible_ = false;
    bool pointerStarted_ = false;  // the first read hands out the pointer at rest
    bool pointerTaken_ = false;    // a pointer step was handed out since the last readKey
    int beeps_ = 0;
    int pointerHides_ = 0;
    int shellRuns_ = 0;
    int idlePolls_ = 0;
    PollKind lastConsumer_ = PollKind::none;
    int pollsSinceConsumed_ = 0;
    int readsPerTick_ = 1;
    std::uint32_t clockCalls_ = 0;
};

// Runs a window under the scripted console in use. Returns "" when it ended normally, else why the
// test must fail: the script ran out or stuck, or checks were never reached.
std::string runScript(const std::function<void()>& window);

// In a test: EXPECT_SCRIPT_RUNS(answer = askYesNo(text, 40, 12));
// Variadic, so that a statement with bare commas needs no extra parentheses.
#define EXPECT_SCRIPT_RUNS(...) EXPECT_EQ("", ::platform::runScript([&] { __VA_ARGS__; }))

// Screen reading for tests. Rows and columns from 1; a run goes on at column 1 of the next row and
// stops at the end of the screen.
std::string screenText(int row, int column, int length);  // characters as UTF-8
std::string screenRow(int row);                           // the 80 characters of a row, UTF-8
std::uint8_t attributeAt(int row, int column);
std::uint8_t characterAt(int row, int column);
// Attributes of a run of cells as two hex digits each, blank-separated ("1f 1f 70").
std::string attributeText(int row, int column, int length);
// What attributeText gives for count cells that all have attribute.
std::string sameAttributeText(std::uint8_t attribute, int count);
// A rectangle of rows top..top + height - 1, columns left..left + width - 1, one string a row.
std::vector<std::string> screenBlock(int top, int left, int width, int height);     // UTF-8
std::vector<std::string> attributeBlock(int top, int left, int width, int height);  // as attributeText

}  // namespace platform
