// CSV files read and written through libcsv: quoted fields, embedded separators and line ends, a
// UTF-8 byte-order mark, a chosen separator (";" for Italian spreadsheets). A table is a header
// row naming its columns, then rows that remember their line in the file.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tool/problems.h"

struct CsvRow {
    long line = 0;  // the line of the file that ends the row
    std::vector<std::string> fields;
};

// Every row of a CSV text, header included; false with error set ("line 4: ...") when the text is
// not well-formed CSV.
bool parseCsv(std::string_view text, char separator, std::vector<CsvRow>& rows, std::string& error);

// A CSV file read as a table with named columns.
class CsvTable {
  public:
    // Reads path; every problem (missing file, bad CSV, a missing or unknown column) goes to
    // problems. required columns must be there, optional ones may be; names are matched without
    // regard to case.
    bool read(const std::string& path, char separator, std::span<const std::string_view> required,
              std::span<const std::string_view> optional, Problems& problems);

    const std::vector<CsvRow>& rows() const { return rows_; }  // without the header
    // The field of a column in a row, "" when the column is absent or the row is short.
    std::string_view field(const CsvRow& row, std::string_view column) const;
    bool hasColumn(std::string_view column) const;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::vector<std::string> columns_;  // lower-case names, in file order
    std::vector<CsvRow> rows_;
};

// Appends rows as CSV to a text, quoting only the fields that need it; lines end in "\n".
class CsvWriter {
  public:
    CsvWriter(std::string& out, char separator) : out_(out), separator_(separator) {}
    void row(std::span<const std::string> fields);
    void row(std::initializer_list<std::string> fields) { row(std::span(fields.begin(), fields.size())); }

  private:
    std::string& out_;
    char separator_;
    std::string buffer_;
};

// The separator of a --sep value: one character; false for anything else.
std::optional<char> readSeparator(std::string_view text);
