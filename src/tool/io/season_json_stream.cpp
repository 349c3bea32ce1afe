// The season's JSON in pieces. The opening up to the squad's bracket (the version, the signature, the
// matchdays) is read as a season of no players; then each piece is cut after the last whole line of
// a player, its lines read as one list (a bracket before the first, the comma after the last turned
// into the closing bracket), and what is left of the piece carried to the front of the next one.
#include "tool/io/season_json_stream.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>

#include "disk/input_file.h"
#include "league/model/league.h"
#include "tool/io/season_json_fast.h"
#include "tool/io/season_json_lines.h"

namespace {

// Where export's squad begins, a line of its own, and the end of its text: the squad's bracket and
// the season's brace, each on a line.
constexpr std::string_view squadOpening = "\n\"squad\": [";
constexpr std::string_view seasonEnd = "]\n}\n";
// The opening of the season beyond which the text cannot be export's: 40 matchdays take far less.
constexpr std::size_t openingLimit = std::size_t{16} << 20;

class SquadPieces {
  public:
    SquadPieces(const TextSource& source, std::size_t pieceBytes)
        : source_(source), piece_(pieceBytes), room_(new char[roomBytes()]) {
        room_[0] = '[';  // the opening bracket of every list, just before the data
    }

    // The season up to the squad's bracket, then the squad to the end of the text.
    bool read(std::size_t sizeHint, std::string& signature) {
        return readOpening(signature) && readSquad(sizeHint);
    }

  private:
    std::size_t roomBytes() const { return 1 + piece_ + seasonJsonPadding(); }
    char* data() { return room_.get() + 1; }

    // Reads until the data fills a piece or the text ends.
    bool fill() {
        while (!ended_ && held_ < piece_) {
            const long got = source_(data() + held_, piece_ - held_);
            if (got < 0) return false;
            if (got == 0) ended_ = true;
            held_ += static_cast<std::size_t>(got);
        }
        return true;
    }

    // The text to the squad's bracket, read as a season whose squad closes there; the line break
    // after the bracket is left out of the data, which then starts with the first player.
    bool readOpening(std::string& signature) {
        std::string opening;
        std::size_t found = std::string::npos;
        while (found == std::string::npos || opening.size() == found + squadOpening.size()) {
            if (!fill() || held_ == 0 || opening.size() > openingLimit) return false;
            const std::size_t searched =
                opening.size() < squadOpening.size() ? 0 : opening.size() - squadOpening.size();
            opening.append(data(), held_);
            held_ = 0;
            if (found == std::string::npos) found = opening.find(squadOpening, searched);
        }
        const std::size_t rest = found + squadOpening.size();
        if (opening[rest] != '\n') return false;
        held_ = opening.size() - rest - 1;
        std::memcpy(data(), opening.data() + rest + 1, held_);
        openingBytes_ = rest + 1;
        opening.resize(rest);
        opening += "]}";
        opening.reserve(opening.size() + seasonJsonPadding());
        return readPlainSeasonJson(opening, opening.capacity(), signature);
    }

    // The squad, a piece at a time; the last piece ends with the end of the season.
    bool readSquad(std::size_t sizeHint) {
        for (;;) {
            if (!fill()) return false;
            if (ended_) {
                if (held_ < seasonEnd.size() ||
                    std::string_view(data() + held_ - seasonEnd.size(), seasonEnd.size()) != seasonEnd)
                    return false;
                // The last player's line ends before the line of the squad's bracket.
                const std::size_t lines = held_ > seasonEnd.size() ? held_ - seasonEnd.size() - 1 : 0;
                return readList(held_ - seasonEnd.size() + 1, lines, league.squad.size() == 1);
            }
            const std::size_t comma = std::string_view(data(), held_).rfind(",\n");
            if (comma == std::string_view::npos) return false;  // a player longer than a piece
            data()[comma] = ']';
            if (!readList(comma + 1, comma, false)) return false;
            if (!reserved_) reserveSquad(sizeHint, comma + 2);
            held_ -= comma + 2;
            std::memmove(data(), data() + comma + 2, held_);
        }
    }

    // The list of the first size bytes of the data, bracketed, appended to the squad: its first lines
    // bytes, the players' lines, read as export writes them, else all of it by the parser. Only a
    // squad of no players is an empty list: anywhere else one stands for a comma too many.
    bool readList(std::size_t size, std::size_t lines, bool mayBeEmpty) {
        const std::size_t before = league.squad.size();
        if (lines > 0 && data()[lines] == (lines + 1 == size ? ']' : '\n') &&
            readExportPlayerLines(std::string_view(data(), lines), league.squad))
            return true;
        league.squad.resize(before);
        return reader_.read(std::string_view(room_.get(), 1 + size), roomBytes(), league.squad) &&
               (mayBeEmpty || league.squad.size() > before);
    }

    // Room for the squad that the text of sizeHint bytes would hold, in the proportion of the first
    // piece, which took piece bytes, and a quarter more: the room is taken at once, and the records
    // are never moved.
    void reserveSquad(std::size_t sizeHint, std::size_t piece) {
        reserved_ = true;
        if (sizeHint <= openingBytes_ + piece) return;
        const double players = static_cast<double>(league.squad.size()) *
                               static_cast<double>(sizeHint - openingBytes_) / static_cast<double>(piece);
        const double most =
            static_cast<double>(disk::machineMemory()) / static_cast<double>(sizeof(PlayerRecord));
        const double wanted = std::min(players * 1.25 + 64, most);
        try {
            league.squad.reserve(static_cast<std::size_t>(wanted));
        } catch (const std::bad_alloc&) {  // the squad grows as it comes
        } catch (const std::length_error&) {
        }
    }

    const TextSource& source_;
    const std::size_t piece_;
    std::unique_ptr<char[]> room_;  // the opening bracket, a piece of data, the parser's padding
    std::size_t held_ = 0;          // bytes of data
    bool ended_ = false;
    std::size_t openingBytes_ = 0;
    bool reserved_ = false;
    PlainSquadReader reader_;
};

}  // namespace

bool streamSeasonJson(const TextSource& source, std::size_t sizeHint, std::string& signature,
                      std::size_t pieceBytes) {
    try {
        SquadPieces pieces(source, pieceBytes);
        return pieces.read(sizeHint, signature);
    } catch (const std::bad_alloc&) {  // the full reader tells it
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}
