// The season's JSON in pieces. The opening up to the squad's bracket (the version, the signature, the
// matchdays) is read as a season of no players. Then the text comes in pieces, each read ahead on a
// thread of its own into one of two rooms while the players of the other are read: each piece is cut
// after the last whole line of a player, its lines read as one list (a bracket before the first, the
// comma after the last turned into the closing bracket), and what is left carried to the front of
// the next piece.
#include "tool/io/season_json_stream.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>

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
// The most that is carried from one piece to the next, a line longer than any player of export's.
constexpr std::size_t carryLimit = std::size_t{64} << 10;

// What one piece of the text brought.
struct Piece {
    std::size_t size = 0;
    bool last = false;    // the text ended in it
    bool failed = false;  // the text could not be read
};

// Reads a piece of the text into bytes, all size of them unless the text ends first.
Piece readPiece(const TextSource& source, char* bytes, std::size_t size) {
    Piece piece;
    while (piece.size < size) {
        const long got = source(bytes + piece.size, size - piece.size);
        if (got <= 0) {
            (got < 0 ? piece.failed : piece.last) = true;
            break;
        }
        piece.size += static_cast<std::size_t>(got);
    }
    return piece;
}

// The two rooms, each a bracket's and a carried line's headroom, a piece, and the parser's padding;
// and the thread that fills them in turn, each room as soon as it is given back, until the text ends.
class Rooms {
  public:
    Rooms(const TextSource& source, std::size_t pieceBytes) : source_(source), piece_(pieceBytes) {
        for (auto& room : rooms_) room.reset(new char[roomBytes()]);
    }
    ~Rooms() {
        if (!thread_.joinable()) return;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    Rooms(const Rooms&) = delete;
    Rooms& operator=(const Rooms&) = delete;

    std::size_t roomBytes() const { return carryLimit + 1 + piece_ + seasonJsonPadding(); }
    char* piece(int room) { return rooms_[room].get() + carryLimit + 1; }
    char* end(int room) { return rooms_[room].get() + roomBytes(); }

    // Starts reading ahead into the room other than first, which is the reader's.
    void start(int first) {
        held_[first] = true;
        thread_ = std::thread([this, first] { fillInTurn(1 - first); });
    }
    // The piece of room once it has come.
    Piece take(int room) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return held_[room]; });
        return pieces_[room];
    }
    // Room for the next piece.
    void giveBack(int room) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            held_[room] = false;
        }
        changed_.notify_all();
    }

  private:
    void fillInTurn(int room) {
        for (;; room = 1 - room) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [&] { return stop_ || !held_[room]; });
                if (stop_) return;
            }
            const Piece piece = readPiece(source_, this->piece(room), piece_);
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                pieces_[room] = piece;
                held_[room] = true;
            }
            changed_.notify_all();
            if (piece.last || piece.failed) return;
        }
    }

    const TextSource& source_;
    const std::size_t piece_;
    std::array<std::unique_ptr<char[]>, 2> rooms_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<bool, 2> held_{};  // filled, and not yet given back by the reader of players
    std::array<Piece, 2> pieces_{};
    bool stop_ = false;
    std::thread thread_;
};

class SquadPieces {
  public:
    SquadPieces(const TextSource& source, std::size_t pieceBytes)
        : source_(source), piece_(pieceBytes), rooms_(source, pieceBytes) {}

    // The season up to the squad's bracket, then the squad to the end of the text.
    bool read(std::size_t sizeHint, std::string& signature) {
        return readOpening(signature) && readSquad(sizeHint);
    }

  private:
    // The text to the squad's bracket, read as a season whose squad closes there; the line break
    // after the bracket is left out of the data, which then starts with the first player in room 0.
    bool readOpening(std::string& signature) {
        std::string opening;
        std::size_t found = std::string::npos;
        while (found == std::string::npos || opening.size() == found + squadOpening.size()) {
            if (ended_ || opening.size() > openingLimit) return false;
            const Piece piece = readPiece(source_, rooms_.piece(0), piece_);
            if (piece.failed) return false;
            ended_ = piece.last;
            const std::size_t searched =
                opening.size() < squadOpening.size() ? 0 : opening.size() - squadOpening.size();
            opening.append(rooms_.piece(0), piece.size);
            if (found == std::string::npos) found = opening.find(squadOpening, searched);
        }
        const std::size_t rest = found + squadOpening.size();
        if (opening[rest] != '\n') return false;
        data_ = rooms_.piece(0);
        held_ = opening.size() - rest - 1;
        std::memcpy(data_, opening.data() + rest + 1, held_);
        openingBytes_ = rest + 1;
        opening.resize(rest);
        opening += "]}";
        opening.reserve(opening.size() + seasonJsonPadding());
        return readPlainSeasonJson(opening, opening.capacity(), signature);
    }

    // The squad, a piece at a time, each read ahead while the one before it is read; the last piece
    // ends with the end of the season.
    bool readSquad(std::size_t sizeHint) {
        if (!ended_) rooms_.start(room_);
        for (;;) {
            if (ended_) return readLast();
            // The players up to the last line's comma; what follows it is carried.
            std::size_t carried = 0;
            const std::size_t comma = std::string_view(data_, held_).rfind(",\n");
            if (comma != std::string_view::npos) {
                data_[comma] = ']';
                if (!readList(comma + 1, comma, false)) return false;
                if (!reserved_) reserveSquad(sizeHint, comma + 2);
                carried = comma + 2;
            }
            if (held_ - carried > carryLimit) return false;  // a line longer than any player's
            if (!next(data_ + carried, held_ - carried)) return false;
        }
    }

    // The next piece, after the carried bytes in the other room.
    bool next(const char* carried, std::size_t size) {
        const int other = 1 - room_;
        const Piece piece = rooms_.take(other);
        if (piece.failed) return false;
        char* start = rooms_.piece(other) - size;
        std::memcpy(start, carried, size);
        rooms_.giveBack(room_);
        room_ = other;
        data_ = start;
        held_ = size + piece.size;
        ended_ = piece.last;
        return true;
    }

    // The last players and the end of the season.
    bool readLast() {
        if (held_ < seasonEnd.size() ||
            std::string_view(data_ + held_ - seasonEnd.size(), seasonEnd.size()) != seasonEnd)
            return false;
        // The last player's line ends before the line of the squad's bracket.
        const std::size_t lines = held_ > seasonEnd.size() ? held_ - seasonEnd.size() - 1 : 0;
        return readList(held_ - seasonEnd.size() + 1, lines, league.squad.size() == 1);
    }

    // The list of the first size bytes of the data, bracketed, appended to the squad: its first lines
    // bytes, the players' lines, read as export writes them, else all of it by the parser. Only a
    // squad of no players is an empty list: anywhere else one stands for a comma too many.
    bool readList(std::size_t size, std::size_t lines, bool mayBeEmpty) {
        const std::size_t before = league.squad.size();
        if (lines > 0 && data_[lines] == (lines + 1 == size ? ']' : '\n') &&
            readExportPlayerLines(std::string_view(data_, lines), league.squad))
            return true;
        league.squad.resize(before);
        data_[-1] = '[';
        const auto room = static_cast<std::size_t>(rooms_.end(room_) - (data_ - 1));
        return parser_.read(std::string_view(data_ - 1, 1 + size), room, league.squad) &&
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
    PlainSquadReader parser_;
    bool ended_ = false;  // the data holds the end of the text
    std::size_t openingBytes_ = 0;
    bool reserved_ = false;
    int room_ = 0;          // the room of the data
    char* data_ = nullptr;  // the bytes not yet read, a line's start, in room_
    std::size_t held_ = 0;  // how many
    Rooms rooms_;           // last, so that its thread ends before anything it fills goes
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
    } catch (const std::system_error&) {  // no thread to read ahead
        return false;
    }
}
