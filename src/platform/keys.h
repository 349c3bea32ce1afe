// Keys in the program's form: one character, or code 0 followed by the scan code of an extended key.
#pragma once

#include <string>
#include <string_view>

namespace platform::keys {

constexpr std::string_view enter{"\r", 1};
constexpr std::string_view escape{"\x1b", 1};
constexpr std::string_view tab{"\t", 1};
constexpr std::string_view backspace{"\b", 1};

constexpr char extendedPrefix = '\0';
constexpr std::string_view up{"\0\x48", 2};        // 72
constexpr std::string_view down{"\0\x50", 2};      // 80
constexpr std::string_view left{"\0\x4b", 2};      // 75
constexpr std::string_view right{"\0\x4d", 2};     // 77
constexpr std::string_view pageUp{"\0\x49", 2};    // 73
constexpr std::string_view pageDown{"\0\x51", 2};  // 81
constexpr std::string_view shiftTab{"\0\x0f", 2};  // 15
constexpr std::string_view f1{"\0\x3b", 2};        // 59
constexpr std::string_view f2{"\0\x3c", 2};
constexpr std::string_view f3{"\0\x3d", 2};
constexpr std::string_view f4{"\0\x3e", 2};
constexpr std::string_view f5{"\0\x3f", 2};
constexpr std::string_view f6{"\0\x40", 2};  // 64
constexpr std::string_view f7{"\0\x41", 2};
constexpr std::string_view f8{"\0\x42", 2};
constexpr std::string_view f9{"\0\x43", 2};
constexpr std::string_view f10{"\0\x44", 2};  // 68
constexpr std::string_view f11{"\0\x85", 2};  // 133
constexpr std::string_view f12{"\0\x86", 2};  // 134

// Scan codes of the letters A..Z, as Alt+letter delivers them (Alt+O is 0 followed by 24).
constexpr unsigned char altScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                            49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Alt+letter (either case) as the key string: code 0 and the letter's scan code.
inline std::string alt(char letter) {
    const int index = (letter | 0x20) - 'a';
    return std::string{'\0', static_cast<char>(altScanCodes[index])};
}

constexpr bool isExtended(std::string_view key) {
    return key.size() == 2 && key[0] == extendedPrefix;
}
constexpr unsigned char scanCode(std::string_view key) {
    return isExtended(key) ? static_cast<unsigned char>(key[1]) : 0;
}

}  // namespace platform::keys
