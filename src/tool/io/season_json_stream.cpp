// The season's JSON in pieces. The opening up to the squad's bracket (the version, the signature, the
// matchdays) is read as a season of no players. Then the text comes in pieces, read ahead into a ring
// of rooms: each piece is cut after the last whole line of a player, its lines handed as one list to
// one of a few workers (a bracket before the first line, the comma after the last turned into the
// closing bracket), and what is left carried to the front of the next piece. The workers' players
// are appended to the squad in the order of the pieces.
#include "tool/io/season_json_stream.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "disk/input_file.h"
#include "league/model/league.h"
#include "tool/io/season_json_fast.h"
#include "tool/io/season_json_lines.h"
#include "tool/io/season_json_rooms.h"

namespace {

// Where export's squad begins, a line of its own, and the end of its text: the squad's bracket and
// the season's brace, each on a line.
constexpr std::string_view squadOpening = "\n\"squad\": [";
constexpr std::string_view seasonEnd = "]\n}\n";
// The opening of the season beyond which the text cannot be export's: 40 matchdays take far less.
constexpr std::size_t openingLimit = std::size_t{16} << 20;
// The most that is carried from one piece to the next, a line longer than any player of export's.
constexpr std::size_t carryLimit = std::size_t{64} << 10;

// One list of players: the first player's line at data (the byte before it free for a bracket), the
// players' lines' bytes, and the list's up to its closing bracket.
struct PlayerList {
    char* data = nullptr;
    std::size_t lines = 0;
    std::size_t size = 0;
    std::size_t room = 0;  // bytes from data - 1 to the end of their storage
    bool mayBeEmpty = false;
};

// The players of list into records: its lines as export writes them, else the whole list by the
// parser. Only a squad of no players is an empty list: anywhere else one stands for a comma too many.
bool readList(const PlayerList& list, PlainSquadReader& parser, Squad& records) {
    records.clear();
    if (list.lines > 0 && list.data[list.lines] == (list.lines + 1 == list.size ? ']' : '\n') &&
        readExportPlayerLines(std::string_view(list.data, list.lines), records))
        return true;
    records.clear();
    list.data[-1] = '[';
    return parser.read(std::string_view(list.data - 1, 1 + list.size), list.room, records) &&
           (list.mayBeEmpty || !records.empty());
}

// A thread that reads one list at a time into records of its own.
class ListWorker {
  public:
    ListWorker() : thread_([this] { run(); }) {}
    ~ListWorker() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    ListWorker(const ListWorker&) = delete;
    ListWorker& operator=(const ListWorker&) = delete;

    void give(const PlayerList& list) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            list_ = list;
            given_ = true;
        }
        changed_.notify_all();
    }
    // Waits for the list given last: whether it was read; its players are then in records().
    bool finish() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return !given_; });
        return read_;
    }
    const Squad& records() const { return records_; }

  private:
    void run() {
        for (;;) {
            PlayerList list;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [&] { return stop_ || given_; });
                if (stop_) return;
                list = list_;
            }
            bool read = false;
            try {
                read = readList(list, parser_, records_);
            } catch (const std::bad_alloc&) {
            } catch (const std::length_error&) {
            }
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                read_ = read;
                given_ = false;
            }
            changed_.notify_all();
        }
    }

    PlainSquadReader parser_;
    Squad records_;
    std::mutex mutex_;
    std::condition_variable changed_;
    PlayerList list_;
    bool given_ = false;
    bool read_ = false;
    bool stop_ = false;
    std::thread thread_;  // last: it starts once the rest is there
};

// As many workers as leave a core to the reader of pieces and one to the command, at least one and
// at most three: more would wait for the pieces.
std::size_t workerCount() {
    static const std::size_t count = [] {
        const unsigned cores = std::thread::hardware_concurrency();
        return std::clamp<std::size_t>(cores > 2 ? cores - 2 : 1, 1, 3);
    }();
    return count;
}

class SquadPieces {
  public:
    SquadPieces(const TextSource& source, std::size_t pieceBytes)
        : source_(source),
          piece_(pieceBytes),
          rooms_(source, workerCount() + 2, carryLimit + 1, pieceBytes, seasonJsonPadding()) {}

    // The season up to the squad's bracket, then the squad to the end of the text.
    bool read(std::size_t sizeHint, std::string& signature) {
        return readOpening(signature) && readSquad(sizeHint);
    }

  private:
    // A list handed to a worker, not yet appended to the squad.
    struct Given {
        std::size_t worker;
        std::size_t room;
        std::size_t bytes;  // of the text it took
    };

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

    // The squad, a piece at a time; the last piece ends with the end of the season.
    bool readSquad(std::size_t sizeHint) {
        sizeHint_ = sizeHint;
        if (!ended_) rooms_.start(room_);
        for (;;) {
            if (ended_) return giveLast() && appendAll();
            // The players up to the last line's comma; what follows it is carried.
            std::size_t carried = 0;
            const std::size_t comma = std::string_view(data_, held_).rfind(",\n");
            if (comma != std::string_view::npos) {
                data_[comma] = ']';
                if (!give({data_, comma, comma + 1, roomFrom(data_), false}, comma + 2)) return false;
                carried = comma + 2;
            }
            if (held_ - carried > carryLimit) return false;  // a line longer than any player's
            if (!next(data_ + carried, held_ - carried, comma == std::string_view::npos)) return false;
        }
    }

    // The last players and the end of the season.
    bool giveLast() {
        if (held_ < seasonEnd.size() ||
            std::string_view(data_ + held_ - seasonEnd.size(), seasonEnd.size()) != seasonEnd)
            return false;
        // The last player's line ends before the line of the squad's bracket.
        const std::size_t lines = held_ > seasonEnd.size() ? held_ - seasonEnd.size() - 1 : 0;
        const PlayerList last{data_, lines, held_ - seasonEnd.size() + 1, roomFrom(data_), lists_ == 0};
        if (!given_.empty()) return give(last, held_);
        // Nothing to wait for: read here, without a worker (a season of one piece needs none).
        Squad records;
        if (!readList(last, parser_, records)) return false;
        league.squad.insert(league.squad.end(), records.begin(), records.end());
        return true;
    }

    std::size_t roomFrom(const char* data) {
        return static_cast<std::size_t>(rooms_.end(room_) - (data - 1));
    }

    // Hands list to the next worker, once that worker's list before is appended to the squad.
    bool give(const PlayerList& list, std::size_t bytes) {
        const std::size_t worker = lists_ % workerCount();
        if (given_.size() == workerCount() && !appendOldest()) return false;
        if (worker == workers_.size()) workers_.push_back(std::make_unique<ListWorker>());
        workers_[worker]->give(list);
        given_.push_back({worker, room_, bytes});
        ++lists_;
        return true;
    }

    // The players of the oldest list given, appended to the squad; its room is then free.
    bool appendOldest() {
        const Given oldest = given_.front();
        given_.pop_front();
        if (!workers_[oldest.worker]->finish()) return false;
        const Squad& records = workers_[oldest.worker]->records();
        league.squad.insert(league.squad.end(), records.begin(), records.end());
        if (!reserved_) reserveSquad(sizeHint_, oldest.bytes);
        rooms_.giveBack(oldest.room);
        return true;
    }

    bool appendAll() {
        while (!given_.empty())
            if (!appendOldest()) return false;
        return true;
    }

    // The next piece, after the carried bytes, in the next room; the room before is free once its
    // list is appended, at once when it gave none.
    bool next(const char* carried, std::size_t size, bool gaveNone) {
        const std::size_t room = (room_ + 1) % rooms_.count();
        // A list that rooms without lists since have left the oldest holds it still.
        if (!given_.empty() && given_.front().room == room && !appendOldest()) return false;
        const Piece piece = rooms_.take(room);
        if (piece.failed) return false;
        char* start = rooms_.piece(room) - size;
        std::memcpy(start, carried, size);
        if (gaveNone) rooms_.giveBack(room_);
        room_ = room;
        data_ = start;
        held_ = size + piece.size;
        ended_ = piece.last;
        return true;
    }

    // Room for the squad that the text of sizeHint bytes would hold, in the proportion of the first
    // list, which took piece bytes, and a quarter more: the room is taken at once, and the records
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
    PlainSquadReader parser_;  // for a last list that no worker needs to read
    bool ended_ = false;       // the data holds the end of the text
    std::size_t openingBytes_ = 0;
    std::size_t sizeHint_ = 0;
    bool reserved_ = false;
    std::size_t room_ = 0;   // the room of the data
    char* data_ = nullptr;   // the bytes not yet handed out, from a line's start, in room_
    std::size_t held_ = 0;   // how many
    std::size_t lists_ = 0;  // lists handed out
    std::deque<Given> given_;
    PieceRooms rooms_;
    // Last: the workers end before the rooms they read go, the rooms' thread before what it fills.
    std::vector<std::unique_ptr<ListWorker>> workers_;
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
