// The scripted console of the tests: keys and pointer events played from a script, checks run at
// chosen points, and video memory read back as rows of text and grids of attributes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/platform.h"

namespace platform {

// Thrown when a window still waits for input after its script has run out, so that a test fails
// instead of hanging.
struct ScriptExhausted {
    std::string what;
};

class ScriptConsole : public Console {
public:
    ScriptConsole();   // installs itself as the console and blanks video memory (attribute 7)
    ~ScriptConsole() override;  // puts the previous console back

    ScriptConsole& key(std::string_view key);           // one key in the program's form
    ScriptConsole& type(std::string_view cp437Text);    // each byte one key
    ScriptConsole& pointer(int row, int column, bool left = false, bool right = false);
    ScriptConsole& check(std::function<void()> action);  // runs when the script reaches it
    ScriptConsole& withoutPointer();                     // no pointing device at all

    bool finished() const { return script_.empty(); }
    int beeps() const { return beeps_; }
    int shellRuns() const { return shellRuns_; }
    int shellStatus = 0;  // what runShell returns

    std::string readKey() override;
    bool pointerPresent() override;
    bool readPointer(PointerState& state) override;
    void setPointerVisible(bool visible) override { pointerVisible_ = visible; }
    bool pointerVisible() const { return pointerVisible_; }
    std::uint32_t clockTicks() override;
    void beep() override { ++beeps_; }
    void present() override {}
    int runShell() override;

private:
    struct KeyStep { std::string key; };
    struct PointerStep { PointerState state; };
    struct CheckStep { std::function<void()> action; };
    using Step = std::variant<KeyStep, PointerStep, CheckStep>;
    void runChecks();
    void noteIdlePoll();

    std::deque<Step> script_;
    Console* previous_ = nullptr;
    bool hasPointer_ = true;
    bool pointerVisible_ = false;
    int beeps_ = 0;
    int shellRuns_ = 0;
    int idlePolls_ = 0;
    std::uint32_t clockCalls_ = 0;
};

// Screen reading for tests. Rows and columns from 1.
std::string screenText(int row, int column, int length);  // characters as UTF-8
std::string screenRow(int row);                            // the 80 characters of a row, UTF-8
std::uint8_t attributeAt(int row, int column);
std::uint8_t characterAt(int row, int column);
// Attributes of a run of cells as two hex digits each, blank-separated ("1f 1f 70").
std::string attributeText(int row, int column, int length);

}  // namespace platform
