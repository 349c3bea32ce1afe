// Fuzzes the help viewer: each input is "quadri.hlp", searched for a topic of the program under the
// scripted console; the topic's window is scrolled and closed with Esc, and "A" cancels an error box.
// The input is read once as it is and once repeated past the reader's limit (made small here, as an
// endless file would read), which must end in the error box or the topic like any other file.
#include <cstdint>
#include <string>

#include "fuzz_folder.h"
#include "platform/keys.h"
#include "support/script_console.h"
#include "win10/help_file.h"
#include "win10/win10.h"

namespace {

constexpr std::size_t fuzzLimit = 16 * 1024;

void searchHelp(const std::string& file) {
    fuzz::writeInput("quadri.hlp", reinterpret_cast<const unsigned char*>(file.data()), file.size());
    platform::ScriptConsole console;
    console.withoutPointer()
        .key(platform::keys::pageDown)
        .key(platform::keys::down)
        .key(platform::keys::up)
        .key(platform::keys::escape)
        .key("A");
    try {
        win10::showHelp(40, 12, 60, 15, "quadri.hlp", "GESTIONE_CAMPIONATO", 4, 15);
    } catch (const platform::ScriptExhausted&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    win10::help::setHelpFileLimit(fuzzLimit);
    const std::string file(reinterpret_cast<const char*>(data), size);
    searchHelp(file);
    if (file.empty()) return 0;
    std::string endless;
    while (endless.size() <= fuzzLimit) endless += file;
    searchHelp(endless);
    return 0;
}
