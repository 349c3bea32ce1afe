// The season's JSON read as export lays it out (the matchdays first, then the squad, one player a
// line) in pieces of a bounded size, the players of each piece decoded straight into the squad: an
// import of a million players holds the league and a piece or two, never the whole text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Puts the next bytes of a text into room, at most size of them: how many, 0 at its end, or -1 when
// it cannot be read.
using TextSource = std::function<long(char* room, std::size_t size)>;

// The size of a piece: big enough for thousands of players, small enough to stay in the caches.
constexpr std::size_t seasonJsonPieceBytes = std::size_t{1} << 20;

// Reads the season's JSON from source into league and signature, piece by piece; sizeHint is the
// text's size when known (0 otherwise), so that the squad's storage is made once. False when the
// text is laid out otherwise, does not fit the pieces, cannot be read, or is anything but a season
// the full reader would take without a problem and fill the same way: the league is then in no
// known state, and the whole text is for readSeasonJson, which finds and words every problem.
bool streamSeasonJson(const TextSource& source, std::size_t sizeHint, std::string& signature,
                      std::size_t pieceBytes = seasonJsonPieceBytes);
