// The scripted console: plays its script to the key loops of the window under test and fails the
// test, by throwing ScriptExhausted, when a loop would otherwise wait for ever.
#include "support/script_console.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "text/cp437.h"

namespace platform {

namespace {

// Polls in a row that take nothing before the script counts as run out (nothing left) or as stuck
// (the loop never reads the kind of step at the head).
constexpr int emptyPollLimit = 100;
constexpr int stuckPollLimit = 10000;

}  // namespace

ScriptConsole::ScriptConsole() : previous_(&console()) {
    setConsole(this);
    videoMemory.fill(makeCell(' ', 7));
    output = OutputState{};
}

ScriptConsole::~ScriptConsole() {
    setConsole(previous_);
}

ScriptConsole& ScriptConsole::key(std::string_view key) {
    script_.push_back(KeyStep{std::string(key)});
    return *this;
}

ScriptConsole& ScriptConsole::type(std::string_view cp437Text) {
    for (char character : cp437Text) script_.push_back(KeyStep{std::string(1, character)});
    return *this;
}

ScriptConsole& ScriptConsole::pointer(int row, int column, bool left, bool right) {
    script_.push_back(PointerStep{PointerState{row, column, left, right}});
    return *this;
}

ScriptConsole& ScriptConsole::click(int row, int column) {
    return pointer(row, column, true).pointer(row, column, false);
}

ScriptConsole& ScriptConsole::check(std::function<void()> action) {
    script_.push_back(CheckStep{std::move(action)});
    return *this;
}

ScriptConsole& ScriptConsole::withoutPointer() {
    hasPointer_ = false;
    return *this;
}

ScriptConsole& ScriptConsole::clockStep(int readsPerTick) {
    readsPerTick_ = std::max(readsPerTick, 1);
    return *this;
}

int ScriptConsole::pendingChecks() const {
    return static_cast<int>(std::count_if(script_.begin(), script_.end(), [](const Step& step) {
        return std::holds_alternative<CheckStep>(step);
    }));
}

std::string ScriptConsole::readKey() {
    runChecks(PollKind::key);
    if (!script_.empty()) {
        if (auto* step = std::get_if<KeyStep>(&script_.front())) {
            std::string key = std::move(step->key);
            script_.pop_front();
            noteConsumed(PollKind::key);
            return key;
        }
    }
    // The terminal waits for input without a time limit: once the script has run out, a key loop
    // that asks for a key would wait for ever, unless it asks right after taking a pointer change,
    // which the terminal answers at once. A loop that needs empty keys to go on fails here.
    const bool answersAPointerChange = std::exchange(pointerTaken_, false);
    if (script_.empty() && !answersAPointerChange)
        throw ScriptExhausted{"the script ran out: the window waits for a key after the last step"};
    noteIdlePoll();
    return {};
}

bool ScriptConsole::pointerPresent() {
    return hasPointer_;
}

bool ScriptConsole::readPointer(PointerState& state) {
    if (!hasPointer_) {
        noteIdlePoll();
        return false;
    }
    runChecks(PollKind::pointer);
    if (!script_.empty()) {
        if (auto* step = std::get_if<PointerStep>(&script_.front())) {
            state = step->state;
            script_.pop_front();
            noteConsumed(PollKind::pointer);
            pointerStarted_ = true;
            pointerTaken_ = true;
            return true;
        }
    }
    if (!pointerStarted_) {  // whatever an earlier console left in state, this one starts at rest
        pointerStarted_ = true;
        state = PointerState{};
        return true;
    }
    noteIdlePoll();
    return false;
}

std::uint32_t ScriptConsole::clockTicks() {
    return clockCalls_++ / static_cast<std::uint32_t>(readsPerTick_);
}

std::int64_t ScriptConsole::clockNanoseconds() {
    return static_cast<std::int64_t>(clockCalls_ * platform::tickNanoseconds / readsPerTick_);
}

int ScriptConsole::runShell() {
    ++shellRuns_;
    return shellStatus;
}

void ScriptConsole::noteConsumed(PollKind kind) {
    idlePolls_ = 0;
    lastConsumer_ = kind;
    pollsSinceConsumed_ = 0;
}

void ScriptConsole::runChecks(PollKind kind) {
    constexpr int otherKindPolls = 3;
    ++pollsSinceConsumed_;
    const bool stepActedOn =
        lastConsumer_ == PollKind::none || lastConsumer_ == kind || pollsSinceConsumed_ >= otherKindPolls;
    if (!stepActedOn) return;
    while (!script_.empty()) {
        auto* step = std::get_if<CheckStep>(&script_.front());
        if (!step) return;
        std::function<void()> action = std::move(step->action);
        script_.pop_front();  // first, so that a check may itself poll
        idlePolls_ = 0;
        action();
    }
}

void ScriptConsole::noteIdlePoll() {
    const int limit = script_.empty() ? emptyPollLimit : stuckPollLimit;
    if (++idlePolls_ < limit) return;
    idlePolls_ = 0;
    if (script_.empty())
        throw ScriptExhausted{"the script ran out: the window still polls for input after the last step"};
    throw ScriptExhausted{"the script is stuck: " + std::to_string(stuckPollLimit) +
                          " polls in a row took nothing; at its head " + describeHead()};
}

std::string ScriptConsole::describeHead() const {
    if (const auto* step = std::get_if<KeyStep>(&script_.front())) {
        std::string text = "the key";
        for (unsigned char byte : step->key) text += " " + std::to_string(byte);
        return text;
    }
    if (const auto* step = std::get_if<PointerStep>(&script_.front())) {
        const PointerState& state = step->state;
        return "a pointer step at row " + std::to_string(state.row) + ", column " +
               std::to_string(state.column) + (state.left ? ", left pressed" : "") +
               (state.right ? ", right pressed" : "") + (hasPointer_ ? "" : " (there is no pointer)");
    }
    return "a check";
}

std::string runScript(const std::function<void()>& window) {
    try {
        window();
    } catch (const ScriptExhausted& failure) {
        return failure.what;
    }
    auto* script = dynamic_cast<ScriptConsole*>(&console());
    if (script && script->pendingChecks() > 0)
        return "the window ended before " + std::to_string(script->pendingChecks()) +
               " check(s) of the script";
    return {};
}

// Screen reading ---------------------------------------------------------------------------------

namespace {

// The cell indexes of a run, cut at the end of the screen.
std::pair<int, int> runBounds(int row, int column, int length) {
    const int first = std::clamp(cellIndex(row, column), 0, screenCells);
    const int last = std::clamp(first + std::max(length, 0), first, screenCells);
    return {first, last};
}

}  // namespace

std::string screenText(int row, int column, int length) {
    const auto [first, last] = runBounds(row, column, length);
    std::string bytes;
    for (int index = first; index < last; ++index)
        bytes += static_cast<char>(cellCharacter(videoMemory[index]));
    return cp437::toUtf8(bytes);
}

std::string screenRow(int row) {
    return screenText(row, 1, screenColumns);
}

std::uint8_t attributeAt(int row, int column) {
    return cellAttribute(videoMemory.at(cellIndex(row, column)));
}

std::uint8_t characterAt(int row, int column) {
    return cellCharacter(videoMemory.at(cellIndex(row, column)));
}

std::string sameAttributeText(std::uint8_t attribute, int count) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02x", attribute);
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i) text += ' ';
        text += hex;
    }
    return text;
}

std::string attributeText(int row, int column, int length) {
    const auto [first, last] = runBounds(row, column, length);
    std::string text;
    for (int index = first; index < last; ++index) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x", cellAttribute(videoMemory[index]));
        if (!text.empty()) text += ' ';
        text += hex;
    }
    return text;
}

std::vector<std::string> screenBlock(int top, int left, int width, int height) {
    std::vector<std::string> rows;
    for (int row = top; row < top + height; ++row) rows.push_back(screenText(row, left, width));
    return rows;
}

std::vector<std::string> attributeBlock(int top, int left, int width, int height) {
    std::vector<std::string> rows;
    for (int row = top; row < top + height; ++row) rows.push_back(attributeText(row, left, width));
    return rows;
}

}  // namespace platform
