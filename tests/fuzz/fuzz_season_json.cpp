// Fuzzes the season command's JSON reader. The first byte chooses how the rest is taken: as raw bytes,
// read as a season's JSON; or as the bytes of a league (40 matchday records and a few players, any
// byte anywhere, and a signature), written as JSON and read back, which must give every byte again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "league/model/league.h"
#include "tool/io/problems.h"
#include "tool/io/season_json.h"

namespace {

void readRaw(const std::string& text) {
    Problems problems;
    std::string signature;
    const bool read = readSeasonJson(text, "season.json", signature, problems);
    if (read == problems.any()) __builtin_trap();  // read exactly when nothing was wrong
    if (read && signature.size() != 30) __builtin_trap();
}

template <typename Record>
void fill(FuzzedDataProvider& data, Record& record) {
    const std::vector<std::uint8_t> bytes = data.ConsumeBytes<std::uint8_t>(sizeof record);
    std::memset(&record, 0, sizeof record);
    if (!bytes.empty()) std::memcpy(&record, bytes.data(), bytes.size());
}

void roundTrip(FuzzedDataProvider& data) {
    resetLeague();
    const std::string signature = data.ConsumeBytesAsString(30) + std::string(30, ' ');
    League written;
    written.squad.resize(data.ConsumeIntegralInRange(0, 4) + 1);
    for (int day = 1; day <= matchdayCount; ++day) fill(data, written.matchdays[day]);
    for (std::size_t p = 1; p < written.squad.size(); ++p) fill(data, written.squad[p]);
    league.matchdays = written.matchdays;
    league.squad = written.squad;
    const std::string text = seasonJson(signature.substr(0, 30));
    resetLeague();
    Problems problems;
    std::string readSignature;
    if (!readSeasonJson(text, "season.json", readSignature, problems)) __builtin_trap();
    if (readSignature != signature.substr(0, 30)) __builtin_trap();
    if (league.squad.size() != written.squad.size()) __builtin_trap();
    for (int day = 1; day <= matchdayCount; ++day)
        if (std::memcmp(&league.matchdays[day], &written.matchdays[day], sizeof(MatchdayRecord)) != 0)
            __builtin_trap();
    for (std::size_t p = 1; p < written.squad.size(); ++p)
        if (std::memcmp(&league.squad[p], &written.squad[p], sizeof(PlayerRecord)) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    FuzzedDataProvider data(bytes + 1, size - 1);
    if (bytes[0] & 1)
        roundTrip(data);
    else
        readRaw(data.ConsumeRemainingBytesAsString());
    return 0;
}
