// Fuzzes the league file's reader: each input is decoded three ways. As a whole file in memory; as
// an endless stream (the input over and over) that announces a length of a few times the input, of
// which no more may be read; and as a file whose length is past what any squad can hold, which must
// be refused without a byte of the league changing.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "league/format/league_file.h"
#include "league/model/league.h"

namespace {

// The input repeated for ever, announcing the given length.
class EndlessSource : public ByteSource {
  public:
    EndlessSource(std::span<const unsigned char> bytes, std::uint64_t announced)
        : bytes_(bytes), announced_(announced) {}
    std::uint64_t size() const override { return announced_; }
    Result readInto(const std::vector<std::span<unsigned char>>& pieces) override {
        Result result;
        for (std::span<unsigned char> piece : pieces) {
            for (std::size_t done = 0; done < piece.size();) {
                if (bytes_.empty()) {
                    std::memset(piece.data(), 0, piece.size());
                    break;
                }
                const std::size_t at = offset_ % bytes_.size();
                const std::size_t run = std::min(piece.size() - done, bytes_.size() - at);
                std::memcpy(piece.data() + done, bytes_.data() + at, run);
                done += run;
                offset_ += run;
            }
            result.bytes += piece.size();
        }
        given_ += result.bytes;
        return result;
    }
    std::uint64_t given() const { return given_; }

  private:
    std::span<const unsigned char> bytes_;
    std::uint64_t announced_;
    std::uint64_t offset_ = 0;
    std::uint64_t given_ = 0;
};

void decodeWhole(std::span<const unsigned char> file) {
    League decoded;
    int version = 0;
    LoadOutcome outcome = decodeLeague(file, decoded, version);
    if (outcome.status == LoadStatus::loaded && decoded.squad.empty()) __builtin_trap();  // record 0 stays
}

void decodeEndless(std::span<const unsigned char> file) {
    const std::uint64_t announced = file.size() * (1 + (file.empty() ? 0 : file.back() % 8));
    EndlessSource source(file, announced);
    League decoded;
    int version = 0;
    if (readLeagueHeader(source, version).status != LoadStatus::loaded) return;
    readLeagueBody(source, version, decoded);
    // The last record may be asked for whole although only a part of it is announced.
    const std::uint64_t allowed =
        std::max<std::uint64_t>(announced, leagueHeaderBytes + matchdayCount * sizeof(MatchdayRecord)) +
        sizeof(PlayerRecord);
    if (source.given() > allowed) __builtin_trap();  // read past the length it announced
}

void decodeHuge(std::span<const unsigned char> file) {
    EndlessSource source(file, (std::uint64_t{1} << 62) + file.size());
    League decoded;
    decoded.squad.resize(3);
    int version = 0;
    if (readLeagueHeader(source, version).status != LoadStatus::loaded || version > leagueFileVersion) return;
    if (readLeagueBody(source, version, decoded).status != LoadStatus::squadTooLarge) __builtin_trap();
    if (decoded.squad.size() != 3) __builtin_trap();  // nothing changed
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> file(data, size);
    decodeWhole(file);
    decodeEndless(file);
    decodeHuge(file);
    return 0;
}
