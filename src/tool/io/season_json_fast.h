// The season's JSON as export writes it, read in one pass with simdjson straight into the league:
// the import of a million players then takes seconds and holds little more than the text and the
// league. Anything that is not plainly right (a problem, a duplicate key, an unusual but valid
// spelling such as 260.0) is left to the full reader, which finds and words every problem.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "league/model/league.h"

// The padding simdjson reads past the end of the text: a text kept in storage of at least its size
// plus this many bytes is read where it lies, without a copy.
std::size_t seasonJsonPadding();

// Reads text, held in storage of capacity bytes, into league and signature; false when the text is
// anything but a season the full reader would take without a problem and fill the same way (the
// league is then in no known state: the full reader starts afresh).
bool readPlainSeasonJson(std::string_view text, std::size_t capacity, std::string& signature);

// Reads lists of players, one list after another, each player as the full reader reads a member of
// the squad; its parser's storage is kept from one list to the next.
class PlainSquadReader {
  public:
    PlainSquadReader();
    ~PlainSquadReader();
    PlainSquadReader(const PlainSquadReader&) = delete;
    PlainSquadReader& operator=(const PlainSquadReader&) = delete;

    // Appends the players of text, a JSON list held in storage of capacity bytes, to squad; false
    // when the text is anything but a list of players the full reader would take without a problem
    // (squad then holds some of them).
    bool read(std::string_view text, std::size_t capacity, Squad& squad);

  private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};
