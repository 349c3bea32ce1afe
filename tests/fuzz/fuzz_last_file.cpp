// Fuzzes the reader of the last-file memory: the input is "Files.dat".
#include <cstdint>

#include "file/leaguefile.h"
#include "fuzz_folder.h"
#include "league/league.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeInput("Files.dat", data, size);
    resetLeague();
    if (!readLastFileMemory()) __builtin_trap();  // the file is there, so it must be read
    return 0;
}
