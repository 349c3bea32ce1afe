// The key decoder: bytes from the terminal, with the time they arrived, become keys in the program's
// form (platform/keys.h) and queued pointer changes from SGR mouse reports; a turn of the wheel
// becomes Up or Down, which every list and scrolling window reads. It reads no clock of its
// own, so a test feeds it bytes, tells it the time, and reads what came out.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform {

class KeyDecoder {
  public:
    using Milliseconds = std::int64_t;
    // How long a read that ends in a bare ESC, ESC[ or ESC O waits for the rest of its sequence.
    static constexpr Milliseconds escapeTimeout = 30;

    // Bytes as read at time now; a sequence cut at their end waits for the next feed.
    void feed(std::string_view bytes, Milliseconds now);
    // Resolves a cut sequence whose wait has run out by now: a bare ESC or ESC[ is Escape, ESC O is
    // Alt+O, anything else cut short is dropped.
    void expire(Milliseconds now);
    // When the cut sequence waiting now runs out; none when nothing waits.
    std::optional<Milliseconds> deadline() const;

    bool takeKey(std::string& key);
    bool hasKey() const { return !keys_.empty(); }
    // Applies the oldest queued change of the pointer (cell or buttons) to state.
    bool takePointerChange(PointerState& state);
    bool hasPointerChange() const { return !pointerChanges_.empty(); }
    // Replaces the queued changes by the last one alone (the pointer as it is now), for changes that
    // came while no loop read the pointer: replayed later they would make clicks at old cells.
    void collapsePointerChanges();
    // Forgets every key and pointer change decoded so far (the pointer's cell stays known).
    void dropInput();

    // Mouse reports count from the screen's corner: terminal rows above and columns left of it.
    void setOrigin(int top, int left);
    // Whether any mouse report has come, and the pointer as the latest one left it.
    bool pointerReported() const { return pointerReported_; }
    const PointerState& latestPointer() const { return latest_; }

  private:
    enum class Outcome { consumed, incomplete };
    Outcome decodeOne(std::string_view bytes, std::size_t& used);
    std::size_t skipDroppedSequence(std::string_view bytes);
    Outcome decodeEscape(std::string_view bytes, std::size_t& used);
    Outcome decodeControlSequence(std::string_view bytes, std::size_t& used);
    Outcome decodeUtf8(std::string_view bytes, std::size_t& used);
    void controlSequenceKey(std::string_view parameters, char final);
    void mouseReport(std::string_view parameters, char final);
    void wheelReport(int buttons, bool release);
    void pointerReport(int buttons, int x, int y, bool release);
    void emit(std::string_view key) { keys_.emplace_back(key); }
    void parsePending();

    std::string pending_;            // the start of a sequence cut by the end of a read
    bool skippingSequence_ = false;  // the rest of an overlong control sequence is still to come
    Milliseconds pendingSince_ = 0;
    std::deque<std::string> keys_;
    std::deque<PointerState> pointerChanges_;
    PointerState latest_;
    bool pointerReported_ = false;
    int top_ = 0;
    int left_ = 0;
};

}  // namespace platform
