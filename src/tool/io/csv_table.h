// CSV files read and written through libcsv: quoted fields, embedded separators and line ends, a
// UTF-8 byte-order mark, a chosen separator (";" for Italian spreadsheets). A table is a header
// row naming its columns, then rows that remember their line in the file.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tool/io/problems.h"

// The longest field and the most fields of a row a table may have: far more than any value or table
// of a season needs, and refused as soon as they are read, so that a stray file cannot make the
// reader hold more than a few times its size.
constexpr std::size_t csvFieldLimit = 4096;
constexpr std::size_t csvRowFieldLimit = 4096;

struct CsvRow {
    long line = 0;  // the line of the file that ends the row
    std::vector<std::string> fields;
};

// A field as written into a table that a spreadsheet opens: one that would begin a formula there
// (=, +, -, @, a tab or a carriage return, numbers aside) gets a leading quote; unguardFormula, which
// every table read applies, takes it off again, so that what was written comes back unchanged.
std::string guardFormula(std::string_view field);
void unguardFormula(std::string& field);

// Hands every row of a CSV text, header included, to eachRow as it is read (the row is reused for
// the next one); false with error set ("line 4: ...") when the text is not well-formed CSV.
bool parseCsv(std::string_view text, char separator, const std::function<void(const CsvRow&)>& eachRow,
              std::string& error);

// A CSV file read as a table with named columns, its rows handed on one at a time, so that a file
// of a million rows is never held as a million rows.
class CsvTable {
  public:
    // Reads path, handing each row after the header to eachRow; every problem (missing file, bad
    // CSV, a missing or unknown column) goes to problems, and then no row is handed on. A row with
    // more fields than the header (empty trailing fields aside) is refused at its line. required
    // columns must be there, optional ones may be; names are matched without regard to case.
    bool read(const std::string& path, char separator, std::span<const std::string_view> required,
              std::span<const std::string_view> optional, Problems& problems,
              const std::function<void(const CsvRow&)>& eachRow);

    // The field of a column in a row, "" when the column is absent or the row is short.
    std::string_view field(const CsvRow& row, std::string_view column) const;
    bool hasColumn(std::string_view column) const;
    // The lines of the file, known once it is read and before its first row is handed on: at least
    // the number of its rows, for a caller that makes room for them.
    std::size_t lineCount() const { return lineCount_; }
    const std::string& path() const { return path_; }

  private:
    bool fitsHeader(const CsvRow& row, char separator, Problems& problems) const;

    std::string path_;
    std::vector<std::string> columns_;  // lower-case names, in file order
    std::size_t lineCount_ = 0;
};

// Appends rows as CSV to a text, quoting only the fields that need it; lines end in "\n". A row is
// given whole, or field by field straight into the text (field, number, then endRow), which makes
// no string of its own for a field.
class CsvWriter {
  public:
    CsvWriter(std::string& out, char separator) : out_(out), separator_(separator) {}
    void row(std::span<const std::string> fields);
    void row(std::initializer_list<std::string> fields) { row(std::span(fields.begin(), fields.size())); }

    void field(std::string_view text);
    void number(long value);
    // A record text as shownText gives it (code page 437 to UTF-8, up to a NUL, trailing blanks off).
    void recordField(std::string_view bytes);
    void endRow();
    // What field writes of text in a row of more than one field, past the start of the text: for a
    // value written again and again, made once and put in with cellField.
    std::string cell(std::string_view text);
    void cellField(std::string_view cell);
    // A whole row of two or more such cells, written at once as cellField and endRow write them.
    void cellRow(std::initializer_list<std::string_view> cells);

  private:
    // Appends text as a field to into, quoted or guarded as it needs; opensText: it begins the text.
    void append(std::string& into, std::string_view text, bool opensText);

    std::string& out_;
    char separator_;
    std::size_t fieldsInRow_ = 0;
    bool lastEmptyBare_ = false;  // the row's last field was empty and written bare
    std::string buffer_;
    std::string guarded_;
};

// The separator of a --sep value: one character; false for anything else.
std::optional<char> readSeparator(std::string_view text);
