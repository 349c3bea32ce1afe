// Fuzzes the last-file memory's reader: each input is read as the text of "Files.dat", then as
// "Files.dat" on disk, once as it is and once repeated past the length of three lines at their limit
// (as an endless file would read): no line may come back longer than the limit.
#include <cstdint>
#include <string>
#include <string_view>

#include "file/leaguefile.h"
#include "fuzz_folder.h"
#include "league/format/last_file_text.h"
#include "league/model/league.h"

namespace {

constexpr std::size_t lineLimit = 4096;

void readFromDisk(const std::string& text) {
    fuzz::writeInput("Files.dat", reinterpret_cast<const unsigned char*>(text.data()), text.size());
    if (!file::readLastFileMemory()) __builtin_trap();  // the file is there
    if (league.leagueFileName.size() > lineLimit || league.presenceWeight > 100) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    LastFileMemory memory = parseLastFileMemory(text);
    if (memory.presenceWeight > 100) __builtin_trap();  // a weight above 100 reads as 0
    readFromDisk(text);
    if (text.empty()) return 0;
    std::string endless;
    while (endless.size() <= 3 * (lineLimit + 2)) endless += text;
    readFromDisk(endless);
    return 0;
}
