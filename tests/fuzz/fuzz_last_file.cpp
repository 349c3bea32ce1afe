// Fuzzes the reader of the last-file memory's text: the input is the text of "Files.dat".
#include <cstdint>
#include <string_view>

#include "league/last_file_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LastFileMemory memory = parseLastFileMemory(std::string_view(reinterpret_cast<const char*>(data), size));
    if (memory.presenceWeight > 100) __builtin_trap();  // a weight above 100 reads as 0
    return 0;
}
