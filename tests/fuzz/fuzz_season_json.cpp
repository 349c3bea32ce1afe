// Fuzzes the season command's JSON reader, whole and in pieces. The first byte chooses how the rest is
// taken, and how large the pieces are: as raw bytes, read as a season's JSON, alone or after the
// opening of a season as export writes it; or as the bytes of a league (40 matchday records and a
// few players, any byte anywhere, and a signature), written as JSON and read back, which must give
// every byte again. What the pieces take must be what the whole reader makes of it.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "league/model/league.h"
#include "tool/io/problems.h"
#include "tool/io/season_json.h"
#include "tool/io/season_json_stream.h"

namespace {

// The league's records and the signature, as one text to compare.
std::string leagueBytes(const std::string& signature) {
    std::string bytes = signature;
    bytes.append(reinterpret_cast<const char*>(league.matchdays.data()), sizeof league.matchdays);
    bytes.append(reinterpret_cast<const char*>(league.squad.data()),
                 league.squad.size() * sizeof(PlayerRecord));
    return bytes;
}

// The text read in pieces of pieceBytes, into the bytes of leagueBytes; empty when it is left to the
// whole reader.
std::string streamed(const std::string& text, std::size_t pieceBytes) {
    resetLeague();
    std::size_t at = 0;
    const TextSource source = [&](char* room, std::size_t size) -> long {
        const std::size_t count = std::min(size, text.size() - at);
        text.copy(room, count, at);
        at += count;
        return static_cast<long>(count);
    };
    std::string signature;
    return streamSeasonJson(source, text.size(), signature, pieceBytes) ? leagueBytes(signature) : "";
}

// What the pieces take, the whole reader takes and reads the same way.
void readRaw(const std::string& text, std::size_t pieceBytes) {
    const std::string inPieces = streamed(text, pieceBytes);
    resetLeague();
    Problems problems;
    std::string signature;
    const bool read = readSeasonJson(text, "season.json", signature, problems);
    if (read == problems.any()) __builtin_trap();  // read exactly when nothing was wrong
    if (read && signature.size() != 30) __builtin_trap();
    if (!inPieces.empty() && (!read || inPieces != leagueBytes(signature))) __builtin_trap();
}

// The opening of a season as export writes it, up to its first player.
const std::string exportOpening =
    "{\n\"version\": 260,\n\"matchdays\": [\n{\"matchday\":1}\n],\n\"squad\": [\n";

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
    const std::string whole = leagueBytes(readSignature);
    const std::string inPieces = streamed(text, data.ConsumeIntegralInRange<std::size_t>(64, 16384));
    if (!inPieces.empty() && inPieces != whole) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    FuzzedDataProvider data(bytes + 1, size - 1);
    const std::size_t pieceBytes = 64 + bytes[0] * 64u;
    if (bytes[0] & 1)
        roundTrip(data);
    else if (bytes[0] & 4)
        readRaw(exportOpening + data.ConsumeRemainingBytesAsString(), pieceBytes);
    else
        readRaw(data.ConsumeRemainingBytesAsString(), pieceBytes);
    return 0;
}
