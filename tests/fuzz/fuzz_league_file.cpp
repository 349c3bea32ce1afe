// Fuzzes the league file's reader: the input is a whole league file, decoded into a league.
#include <cstdint>
#include <span>

#include "league/league.h"
#include "league/league_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    League decoded;
    int version = 0;
    LoadOutcome outcome = decodeLeague(std::span<const unsigned char>(data, size), decoded, version);
    if (outcome.status == LoadStatus::loaded && decoded.squad.empty()) __builtin_trap();  // record 0 stays
    return 0;
}
