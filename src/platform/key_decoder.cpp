// The key decoder: the common forms of the xterm family's key sequences (CSI, SS3, the Linux
// console's function keys, ESC x as Alt+x), UTF-8 text mapped to code page 437, and SGR mouse
// reports (X10 ones too) queued as pointer changes. What it does not know it drops whole.
#include "platform/key_decoder.h"

#include <algorithm>
#include <charconv>

#include "platform/keys.h"
#include "text/cp437.h"

namespace platform {

namespace {

constexpr char escapeByte = 0x1b;
// A control sequence longer than this is no key of any terminal; it is dropped.
constexpr std::size_t longestControlSequence = 32;
// Pointer changes kept while the program is busy; past this, moves with the same buttons merge.
constexpr std::size_t pointerQueueLimit = 1024;

struct NumberedKey {
    int number;
    std::string_view key;
};
// ESC [ n ~
constexpr NumberedKey tildeKeys[] = {
    {5, keys::pageUp}, {6, keys::pageDown}, {11, keys::f1},  {12, keys::f2},  {13, keys::f3},
    {14, keys::f4},    {15, keys::f5},      {17, keys::f6},  {18, keys::f7},  {19, keys::f8},
    {20, keys::f9},    {21, keys::f10},     {23, keys::f11}, {24, keys::f12},
};

struct LetteredKey {
    char final;
    std::string_view key;
};
// ESC [ x
constexpr LetteredKey controlSequenceKeys[] = {
    {'A', keys::up}, {'B', keys::down}, {'C', keys::right}, {'D', keys::left}, {'Z', keys::shiftTab},
};
// ESC O x (keypad Enter is ESC O M)
constexpr LetteredKey singleShiftKeys[] = {
    {'A', keys::up}, {'B', keys::down}, {'C', keys::right}, {'D', keys::left},  {'P', keys::f1},
    {'Q', keys::f2}, {'R', keys::f3},   {'S', keys::f4},    {'M', keys::enter},
};
// ESC [ [ x, the Linux console's F1 to F5
constexpr LetteredKey linuxConsoleKeys[] = {
    {'A', keys::f1}, {'B', keys::f2}, {'C', keys::f3}, {'D', keys::f4}, {'E', keys::f5},
};

template <typename Table>
std::string_view findLettered(const Table& table, char final) {
    for (const LetteredKey& entry : table)
        if (entry.final == final) return entry.key;
    return {};
}

constexpr std::string_view ctrlAt{"\0\x03", 2};  // NUL, as DOS delivered Ctrl+@

bool isLetter(unsigned char byte) {
    return (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z';
}
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
bool isFinalByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

// Bytes of the UTF-8 character a byte starts; 0 when it starts none.
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Reads "a;b;c" (as many numbers as wanted); false on anything else.
template <std::size_t N>
bool readNumbers(std::string_view text, int (&numbers)[N]) {
    const char* position = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t index = 0; index < N; ++index) {
        if (index > 0) {
            if (position == end || *position != ';') return false;
            ++position;
        }
        const auto result = std::from_chars(position, end, numbers[index]);
        if (result.ec != std::errc{}) return false;
        position = result.ptr;
    }
    return position == end;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, Milliseconds now) {
    if (bytes.empty()) return;
    pending_.append(bytes);
    pendingSince_ = now;
    parsePending();
}

void KeyDecoder::expire(Milliseconds now) {
    if (pending_.empty() || now - pendingSince_ < escapeTimeout) return;
    if (pending_ == "\x1b" || pending_ == "\x1b[")
        emit(keys::escape);
    else if (pending_ == "\x1bO")
        emit(keys::alt('O'));
    pending_.clear();
}

std::optional<KeyDecoder::Milliseconds> KeyDecoder::deadline() const {
    if (pending_.empty()) return std::nullopt;
    return pendingSince_ + escapeTimeout;
}

bool KeyDecoder::takeKey(std::string& key) {
    if (keys_.empty()) return false;
    key = std::move(keys_.front());
    keys_.pop_front();
    return true;
}

bool KeyDecoder::takePointerChange(PointerState& state) {
    if (pointerChanges_.empty()) return false;
    state = pointerChanges_.front();
    pointerChanges_.pop_front();
    return true;
}

void KeyDecoder::collapsePointerChanges() {
    if (pointerChanges_.size() > 1) pointerChanges_.erase(pointerChanges_.begin(), pointerChanges_.end() - 1);
}

void KeyDecoder::setOrigin(int top, int left) {
    top_ = top;
    left_ = left;
}

void KeyDecoder::parsePending() {
    const std::string_view bytes = pending_;
    std::size_t start = skipDroppedSequence(bytes);
    while (start < bytes.size()) {
        std::size_t used = 0;
        if (decodeOne(bytes.substr(start), used) == Outcome::incomplete) break;
        start += used;
    }
    pending_.erase(0, start);
}

// The bytes at the start that still belong to an overlong control sequence already dropped.
std::size_t KeyDecoder::skipDroppedSequence(std::string_view bytes) {
    std::size_t skipped = 0;
    while (skippingSequence_ && skipped < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[skipped]);
        if (byte >= 0x20 && byte <= 0x3F)
            ++skipped;
        else {
            if (isFinalByte(byte)) ++skipped;
            skippingSequence_ = false;
        }
    }
    return skipped;
}

KeyDecoder::Outcome KeyDecoder::decodeOne(std::string_view bytes, std::size_t& used) {
    const auto byte = static_cast<unsigned char>(bytes[0]);
    if (byte == escapeByte) return decodeEscape(bytes, used);
    if (byte >= 0x80) return decodeUtf8(bytes, used);
    used = 1;
    if (byte == '\r' || byte == '\n')
        emit(keys::enter);
    else if (byte == 0x7F || byte == '\b')
        emit(keys::backspace);
    else if (byte == 0)
        emit(ctrlAt);
    else
        emit(std::string(1, static_cast<char>(byte)));  // text, Tab and the Ctrl+letter codes
    return Outcome::consumed;
}

KeyDecoder::Outcome KeyDecoder::decodeEscape(std::string_view bytes, std::size_t& used) {
    if (bytes.size() < 2) return Outcome::incomplete;
    const auto next = static_cast<unsigned char>(bytes[1]);
    if (next == '[') return decodeControlSequence(bytes, used);
    if (next == 'O') {
        if (bytes.size() < 3) return Outcome::incomplete;
        if (bytes[2] >= '1' && bytes[2] <= '9') {  // a modifier (ESC O 2 P is Shift+F1): no key of ours
            if (bytes.size() < 4) return Outcome::incomplete;
            used = isFinalByte(static_cast<unsigned char>(bytes[3])) ? 4 : 3;
            return Outcome::consumed;
        }
        if (!isFinalByte(static_cast<unsigned char>(bytes[2]))) {
            emit(keys::alt('O'));  // ESC O and then something else: Alt+O
            used = 2;
            return Outcome::consumed;
        }
        if (auto key = findLettered(singleShiftKeys, bytes[2]); !key.empty()) emit(key);
        used = 3;
        return Outcome::consumed;
    }
    if (next == escapeByte) {  // Escape, and the next ESC starts afresh
        emit(keys::escape);
        used = 1;
        return Outcome::consumed;
    }
    if (isLetter(next)) {
        emit(keys::alt(static_cast<char>(next)));
        used = 2;
        return Outcome::consumed;
    }
    // Alt with anything else is no key of ours: dropped with the whole character it came with.
    used = 2;
    if (const std::size_t length = utf8Length(next); length > 0) {
        std::size_t have = 2;
        while (have < 1 + length && have < bytes.size() &&
               isContinuation(static_cast<unsigned char>(bytes[have])))
            ++have;
        if (have < 1 + length && have == bytes.size()) return Outcome::incomplete;
        used = have;
    }
    return Outcome::consumed;
}

KeyDecoder::Outcome KeyDecoder::decodeControlSequence(std::string_view bytes, std::size_t& used) {
    if (bytes.size() < 3) return Outcome::incomplete;
    if (bytes[2] == '[') {  // the Linux console's ESC [ [ A..E
        if (bytes.size() < 4) return Outcome::incomplete;
        if (auto key = findLettered(linuxConsoleKeys, bytes[3]); !key.empty()) emit(key);
        used = isFinalByte(static_cast<unsigned char>(bytes[3])) ? 4 : 3;
        return Outcome::consumed;
    }
    std::size_t end = 2;  // parameter and intermediate bytes run up to the final byte
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x20 &&
           static_cast<unsigned char>(bytes[end]) <= 0x3F)
        ++end;
    if (end == bytes.size()) {
        if (end <= longestControlSequence) return Outcome::incomplete;
        used = end;  // far too long: dropped, and so is the rest of it when it comes
        skippingSequence_ = true;
        return Outcome::consumed;
    }
    const auto final = static_cast<unsigned char>(bytes[end]);
    if (!isFinalByte(final)) {  // broken off by another byte, which is read afresh
        used = end;
        return Outcome::consumed;
    }
    const std::string_view parameters = bytes.substr(2, end - 2);
    if (final == 'M' && parameters.empty()) {  // an X10 mouse report: three bytes follow
        if (bytes.size() < end + 4) return Outcome::incomplete;
        const int buttons = static_cast<unsigned char>(bytes[end + 1]) - 32;
        const bool release = (buttons & 0b1100011) == 3;
        pointerReport(buttons, static_cast<unsigned char>(bytes[end + 2]) - 32,
                      static_cast<unsigned char>(bytes[end + 3]) - 32, release);
        used = end + 4;
        return Outcome::consumed;
    }
    if ((final == 'M' || final == 'm') && !parameters.empty() && parameters[0] == '<')
        mouseReport(parameters.substr(1), static_cast<char>(final));
    else
        controlSequenceKey(parameters, static_cast<char>(final));
    used = end + 1;
    return Outcome::consumed;
}

void KeyDecoder::controlSequenceKey(std::string_view parameters, char final) {
    if (final == '~') {
        int number[1];
        if (!readNumbers(parameters, number)) return;
        for (const NumberedKey& entry : tildeKeys)
            if (entry.number == number[0]) emit(entry.key);
        return;
    }
    // Plain keys only: a modifier (ESC [ 1 ; 5 A) makes a key the program does not have.
    if (!parameters.empty() && parameters != "1") return;
    if (final == 'Z' && !parameters.empty()) return;
    if (auto key = findLettered(controlSequenceKeys, final); !key.empty()) emit(key);
}

KeyDecoder::Outcome KeyDecoder::decodeUtf8(std::string_view bytes, std::size_t& used) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = utf8Length(lead);
    used = 1;
    if (length == 0) return Outcome::consumed;  // a stray byte
    while (used < length && used < bytes.size() && isContinuation(static_cast<unsigned char>(bytes[used])))
        ++used;
    if (used < length) return used == bytes.size() ? Outcome::incomplete : Outcome::consumed;
    char32_t point = lead & (0x7F >> length);
    for (std::size_t index = 1; index < length; ++index)
        point = (point << 6) | (static_cast<unsigned char>(bytes[index]) & 0x3F);
    unsigned char character = 0;
    // A glyph of the control codes (☺, ◘, ⌂...) typed as text must not act as a control key.
    if (point >= 0x80 && cp437::fromUnicode(point, character) && character != 0 &&
        !cp437::isControl(character))
        emit(std::string(1, static_cast<char>(character)));
    return Outcome::consumed;
}

void KeyDecoder::mouseReport(std::string_view parameters, char final) {
    int numbers[3];
    if (!readNumbers(parameters, numbers)) return;
    wheelReport(numbers[0], final == 'm');
    pointerReport(numbers[0], numbers[1], numbers[2], final == 'm');
}

// A notch of the wheel (64 up, 65 down, with any of Shift 4, Alt 8 and Ctrl 16) moves as the arrow
// keys do; the sideways wheel (66, 67) and releases do nothing.
void KeyDecoder::wheelReport(int buttons, bool release) {
    constexpr int modifiers = 4 | 8 | 16;
    if (release || buttons < 0) return;
    const int button = buttons & ~modifiers;
    if (button == 64) emit(keys::up);
    if (button == 65) emit(keys::down);
}

void KeyDecoder::dropInput() {
    keys_.clear();
    pointerChanges_.clear();
}

// One report of the terminal (buttons code, cell from 1 in the terminal) as a change of the pointer.
void KeyDecoder::pointerReport(int buttons, int x, int y, bool release) {
    pointerReported_ = true;
    PointerState next = latest_;
    // In a wider type: a report may carry any int, and the origin taken from it must not overflow.
    next.row = static_cast<int>(std::clamp<long long>(static_cast<long long>(y) - top_, 1, screenRows));
    next.column =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(x) - left_, 1, screenColumns));
    const bool wheelOrSideButton = buttons & (64 | 128);  // the wheel, and buttons 8 to 11
    const bool motion = buttons & 32;
    const int button = buttons & 3;
    if (!wheelOrSideButton) {
        if (release) {
            if (button == 0 || button == 3) next.left = false;
            if (button == 2 || button == 3) next.right = false;
        } else if (motion && button == 3) {  // moving with no button held
            next.left = next.right = false;
        } else {
            if (button == 0) next.left = true;
            if (button == 2) next.right = true;
        }
    }
    const bool changed = next.row != latest_.row || next.column != latest_.column ||
                         next.left != latest_.left || next.right != latest_.right;
    if (!changed) return;
    latest_ = next;
    if (pointerChanges_.size() >= pointerQueueLimit && pointerChanges_.back().left == next.left &&
        pointerChanges_.back().right == next.right) {
        pointerChanges_.back() = next;
        return;
    }
    pointerChanges_.push_back(next);
}

}  // namespace platform
