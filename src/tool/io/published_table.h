// Marks tables as the sports sites publish them, in CSV (";" or ",", found from the header line),
// xlsx or ods: title rows above the header, the header found by its headings (Nome and Voto, with
// Cod., Ruolo, Gf, Gs, Ass... in any order and case), a club's name alone on a row before its
// players, the header repeated, coach rows (Ruolo ALL). Each player's row is handed on as texts;
// what its values are worth is the rulebook's.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tool/io/csv_table.h"
#include "tool/io/problems.h"

// How a marks file is read: the CSV separator when the user gives one, the sheet of a spreadsheet.
struct TableOptions {
    std::optional<char> separator;
    std::string sheet;
};

// The separator of a CSV text: of ';', ',' and tab, the one that splits the first line naming the
// columns of either layout (Nome and Voto, or player) into them; ',' when no line does.
char detectSeparator(std::string_view text);

// Hands every row of a marks file's bytes to eachRow: a spreadsheet's sheet, or CSV with the given
// or the detected separator. False with error set when the file cannot be read as either.
bool readTableRows(std::string_view bytes, const TableOptions& options,
                   const std::function<void(const CsvRow&)>& eachRow, std::string& error);

// Whether a row names the columns of the published layout (Nome and Voto among its fields).
bool isPublishedHeader(const CsvRow& row);

// A player's row of a published table, its texts as the file has them (UTF-8, blanks trimmed).
struct PublishedRow {
    long line = 0;
    std::string name;
    std::string role;
    std::string club;  // the club row above it, or the Squadra column; empty when there is none
    std::string vote;  // "6,5", "6.5", "s.v.", "6*", "-", ""
    // Every other column of the header with its field: the events (Gf, Ass, Amm...) and the rest.
    std::vector<std::pair<std::string, std::string>> columns;
};

// Reads a published table from the rows of a file, handing each player's row to eachPlayer; a file
// without a header, and every row with more fields than the header (empty trailing fields aside),
// go to problems, named by path. False when there was any problem.
class PublishedTable {
  public:
    PublishedTable(std::string path, Problems& problems, std::function<void(const PublishedRow&)> eachPlayer);
    void take(const CsvRow& row);  // the next row of the file
    bool finish();                 // after the last row
    bool csvFile = true;           // a CSV file: a row's extra fields get the quoting hint

  private:
    void takeHeader(const CsvRow& row);
    std::string_view field(const CsvRow& row, int column) const;
    bool isClubRow(const CsvRow& row) const;

    std::string path_;
    Problems& problems_;
    std::function<void(const PublishedRow&)> eachPlayer_;
    bool good_ = true;
    bool headerFound_ = false;
    std::vector<std::string> headings_;  // as the file writes them
    int name_ = -1;
    int vote_ = -1;
    int role_ = -1;
    int club_ = -1;
    std::string clubRow_;
    PublishedRow current_;
};

// A published vote: the mark in tenths, or none for a player published without one (s.v., sv, 6*,
// -, empty). False with error set when it is neither.
bool readVote(std::string_view text, std::optional<int>& tenths, std::string& error);

// A count of events (Gf 2, Amm 1): a whole number from 0; empty is 0.
std::optional<int> readEventCount(std::string_view text, std::string_view heading, std::string& error);
