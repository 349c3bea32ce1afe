// The ring of rooms: one thread fills them in turn, each as soon as it is given back, until the text
// ends or cannot be read; the reader of pieces waits only for a piece that has not come yet.
#include "tool/io/season_json_rooms.h"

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

PieceRooms::PieceRooms(const TextSource& source, std::size_t count, std::size_t headroom,
                       std::size_t pieceBytes, std::size_t padding)
    : source_(source),
      headroom_(headroom),
      piece_(pieceBytes),
      padding_(padding),
      states_(count, State::free),
      pieces_(count) {
    for (std::size_t room = 0; room < count; ++room)
        rooms_.emplace_back(new char[headroom + pieceBytes + padding]);
}

PieceRooms::~PieceRooms() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void PieceRooms::start(std::size_t first) {
    states_[first] = State::taken;
    thread_ = std::thread([this, first] { fillInTurn((first + 1) % count()); });
}

Piece PieceRooms::take(std::size_t room) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return states_[room] == State::filled; });
    states_[room] = State::taken;
    return pieces_[room];
}

void PieceRooms::giveBack(std::size_t room) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        states_[room] = State::free;
    }
    changed_.notify_all();
}

void PieceRooms::fillInTurn(std::size_t room) {
    for (;; room = (room + 1) % count()) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [&] { return stop_ || states_[room] == State::free; });
            if (stop_) return;
        }
        const Piece piece = readPiece(source_, this->piece(room), piece_);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            pieces_[room] = piece;
            states_[room] = State::filled;
        }
        changed_.notify_all();
        if (piece.last || piece.failed) return;
    }
}
