// Fuzzes the help viewer: the input is "quadri.hlp", searched for a topic of the program under the
// scripted console; the topic's window is scrolled and closed with Esc, and "A" cancels an error box.
#include <cstdint>

#include "fuzz_folder.h"
#include "platform/keys.h"
#include "support/script_console.h"
#include "win10/win10.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeInput("quadri.hlp", data, size);
    platform::ScriptConsole console;
    console.withoutPointer().key(keys::pageDown).key(keys::down).key(keys::up).key(keys::escape).key("A");
    try {
        showHelp(40, 12, 60, 15, "quadri.hlp", "GESTIONE_CAMPIONATO", 4, 15);
    } catch (const platform::ScriptExhausted&) {
    }
    return 0;
}
