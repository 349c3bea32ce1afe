// A text read ahead in pieces on a thread of its own, into a ring of rooms in turn: while the pieces
// before are still being read out of their rooms, the next ones come into the others.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "tool/io/season_json_stream.h"

// What one piece of the text brought.
struct Piece {
    std::size_t size = 0;
    bool last = false;    // the text ended in it
    bool failed = false;  // the text could not be read
};

// Reads a piece of the text into bytes, all size of them unless the text ends first.
Piece readPiece(const TextSource& source, char* bytes, std::size_t size);

class PieceRooms {
  public:
    // count rooms, each of headroom bytes, a piece of pieceBytes and padding bytes after it.
    PieceRooms(const TextSource& source, std::size_t count, std::size_t headroom, std::size_t pieceBytes,
               std::size_t padding);
    ~PieceRooms();  // stops reading ahead
    PieceRooms(const PieceRooms&) = delete;
    PieceRooms& operator=(const PieceRooms&) = delete;

    std::size_t count() const { return rooms_.size(); }
    char* piece(std::size_t room) { return rooms_[room].get() + headroom_; }
    char* end(std::size_t room) { return rooms_[room].get() + headroom_ + piece_ + padding_; }

    // Starts reading ahead into the rooms after first, in turn; first is the caller's until given back.
    void start(std::size_t first);
    // The piece of room, once it has come.
    Piece take(std::size_t room);
    // Room for a piece again.
    void giveBack(std::size_t room);

  private:
    void fillInTurn(std::size_t room);

    const TextSource& source_;
    const std::size_t headroom_;
    const std::size_t piece_;
    const std::size_t padding_;
    std::vector<std::unique_ptr<char[]>> rooms_;
    std::mutex mutex_;
    std::condition_variable changed_;
    enum class State { free, filled, taken };  // a room for a piece, its piece not yet taken, the caller's
    std::vector<State> states_;
    std::vector<Piece> pieces_;
    bool stop_ = false;
    std::thread thread_;
};
