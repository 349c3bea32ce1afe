// The rows of one sheet of an xlsx or ods spreadsheet as texts, read through liborcus: a text cell
// as it is (an xlsx text in its cell itself too), a number as its decimal text to the 15 digits a
// sheet shows (6.5, 3), a formula as its stored result.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tool/io/csv_table.h"

// none: not a zip archive; damaged: a zip archive, but no xlsx or ods that can be read.
enum class SpreadsheetKind { none, xlsx, ods, damaged };

// What a file's bytes are, told by their content rather than the file's name.
SpreadsheetKind spreadsheetKind(std::string_view bytes);

// Hands every row of the sheet named sheet (the first sheet when empty) to eachRow in row order,
// its line the sheet's row number (from 1), its fields the cells from column A; rows without any
// cell are not handed on. False with error set when the file cannot be read or has no such sheet.
bool readSheetRows(std::string_view bytes, SpreadsheetKind kind, std::string_view sheet,
                   const std::function<void(const CsvRow&)>& eachRow, std::string& error);
