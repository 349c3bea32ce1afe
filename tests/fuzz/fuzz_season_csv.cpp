// Fuzzes the season command's CSV reader. The first byte chooses how the rest is taken: as raw bytes,
// read as a table with every separator the command accepts and as a squad file; or as the recipe
// of a table (fields drawn from the bytes, formulas, quotes, separators and line ends among them)
// that the writer puts out and the reader must give back field for field.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_folder.h"
#include "league/model/league.h"
#include "tool/io/csv_table.h"
#include "tool/io/problems.h"
#include "tool/io/season_csv.h"

namespace {

void readRaw(const std::string& text) {
    for (char separator : {',', ';', '\t'}) {
        std::size_t rows = 0;
        std::string error;
        parseCsv(
            text, separator,
            [&](const CsvRow& row) {
                ++rows;
                if (row.fields.size() > csvRowFieldLimit) __builtin_trap();
                for (const std::string& field : row.fields)
                    if (field.size() > csvFieldLimit) __builtin_trap();
            },
            error);
    }
    fuzz::writeInput("squad.csv", reinterpret_cast<const unsigned char*>(text.data()), text.size());
    Problems problems;
    std::vector<std::string> notes;
    const bool read = readSquadCsv("squad.csv", ',', false, notes, problems);
    if (read == problems.any()) __builtin_trap();  // read exactly when nothing was wrong
    if (read && static_cast<std::size_t>(squadSize()) > text.size()) __builtin_trap();
}

// A field made of pieces a table may hold, the ones that trouble a writer most among them.
std::string fieldFrom(FuzzedDataProvider& data) {
    static const char* const pieces[] = {"=",  "+",    "-",          "@",     "'",       "\t", "\r",
                                         "\n", "\"",   ",",          ";",     " ",       "6",  "6.5",
                                         "-1", "+2,5", "HYPERLINK(", "Rossi", "\xC3\xA0"};
    std::string field;
    const int count = data.ConsumeIntegralInRange(0, 6);
    for (int k = 0; k < count; ++k) {
        if (data.ConsumeBool())
            field += pieces[data.ConsumeIntegralInRange<std::size_t>(0, std::size(pieces) - 1)];
        else
            field += data.ConsumeRandomLengthString(8);
    }
    return field;
}

void roundTrip(FuzzedDataProvider& data) {
    const char separator = data.PickValueInArray({',', ';', '\t', '|'});
    const std::size_t width = data.ConsumeIntegralInRange(1, 5);
    std::vector<std::vector<std::string>> table(data.ConsumeIntegralInRange(1, 6));
    std::string text;
    CsvWriter writer(text, separator);
    for (std::vector<std::string>& row : table) {
        for (std::size_t k = 0; k < width; ++k) row.push_back(fieldFrom(data));
        writer.row(row);
    }
    std::size_t at = 0;
    std::string error;
    const bool read = parseCsv(
        text, separator,
        [&](const CsvRow& row) {
            if (at >= table.size() || row.fields != table[at]) __builtin_trap();
            ++at;
        },
        error);
    if (!read || at != table.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    FuzzedDataProvider data(bytes + 1, size - 1);
    if (bytes[0] & 1)
        roundTrip(data);
    else
        readRaw(data.ConsumeRemainingBytesAsString());
    return 0;
}
