// Fuzzes the league file loader: the input is the league file, loaded under the scripted console with
// answers for its question and messages; a dialog still waiting when they run out ends the run.
#include <cstdint>
#include <string>

#include "file/leaguefile.h"
#include "fuzz_folder.h"
#include "league/league.h"
#include "platform/keys.h"
#include "platform/script_console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeInput("FUZZ.QDL", data, size);
    resetLeague();
    platform::ScriptConsole console;
    console.withoutPointer().key("S").key(keys::enter).key(keys::enter);
    std::string name = "FUZZ";
    try {
        loadLeagueFile(name);
    } catch (const platform::ScriptExhausted&) {
    }
    return 0;
}
