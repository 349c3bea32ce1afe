// Fuzzes the key decoder: the first byte places the screen in a larger terminal, the second cuts the
// rest into reads and sets how far the clock moves between them; every key and pointer change is taken.
#include <cstdint>
#include <string>

#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    platform::KeyDecoder decoder;
    decoder.setOrigin(data[0] % 16, data[0] / 16);
    const std::size_t readLength = 1 + data[1] % 16;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
    platform::KeyDecoder::Milliseconds now = 0;
    std::string key;
    platform::PointerState pointer;
    for (std::size_t start = 0; start <= bytes.size(); start += readLength) {
        decoder.feed(bytes.substr(start, readLength), now);
        now += data[1] / 4;  // 0 to 63 ms: some reads come after a cut sequence's wait ran out
        decoder.expire(start + readLength > bytes.size() ? now + decoder.escapeTimeout : now);
        while (decoder.takeKey(key))
            if (key.empty()) __builtin_trap();
        while (decoder.takePointerChange(pointer))
            if (pointer.row < 1 || pointer.row > 25 || pointer.column < 1 || pointer.column > 80)
                __builtin_trap();
    }
    return 0;
}
