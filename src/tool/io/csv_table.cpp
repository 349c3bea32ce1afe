// CSV through libcsv, with the line of each row kept for the messages.
#include "tool/io/csv_table.h"

#include <csv.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "disk/whole_files.h"
#include "tool/io/values.h"

namespace {

struct ParseState {
    const std::function<void(const CsvRow&)>* eachRow;
    CsvRow current;
    std::size_t fieldCount = 0;
    long line = 1;
};

void endField(void* data, std::size_t size, void* state) {
    auto* parse = static_cast<ParseState*>(state);
    std::vector<std::string>& fields = parse->current.fields;
    if (parse->fieldCount == fields.size()) fields.emplace_back();
    fields[parse->fieldCount++].assign(static_cast<const char*>(data), size);
}

void endRow(int, void* state) {
    auto* parse = static_cast<ParseState*>(state);
    parse->current.fields.resize(parse->fieldCount);
    parse->current.line = parse->line;
    (*parse->eachRow)(parse->current);
    parse->fieldCount = 0;
}

std::string lowerCase(std::string_view text) {
    std::string lower(trimmed(text));
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

bool parseCsv(std::string_view text, char separator, const std::function<void(const CsvRow&)>& eachRow,
              std::string& error) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        error = "out of memory";
        return false;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    ParseState state{&eachRow, {}, 0, 1};
    bool good = true;
    // Line by line, so that each row knows the line that ends it.
    while (good && !text.empty()) {
        std::size_t end = text.find('\n');
        std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        if (csv_parse(&parser, text.data(), length, endField, endRow, &state) != length) good = false;
        text.remove_prefix(length);
        if (good && end != std::string_view::npos && !text.empty()) ++state.line;
    }
    if (good && csv_fini(&parser, endField, endRow, &state) != 0) good = false;
    if (!good) error = "line " + std::to_string(state.line) + ": " + csv_strerror(csv_error(&parser));
    csv_free(&parser);
    return good;
}

bool CsvTable::read(const std::string& path, char separator, std::span<const std::string_view> required,
                    std::span<const std::string_view> optional, Problems& problems,
                    const std::function<void(const CsvRow&)>& eachRow) {
    path_ = path;
    std::string text;
    if (!disk::readWholeText(path, text)) {
        problems.add(path, "cannot be read");
        return false;
    }
    lineCount_ = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    bool header = true;
    bool good = true;
    auto known = [&](std::string_view name) {
        return std::find(required.begin(), required.end(), name) != required.end() ||
               std::find(optional.begin(), optional.end(), name) != optional.end();
    };
    auto takeHeader = [&](const CsvRow& row) {
        for (const std::string& name : row.fields) columns_.push_back(lowerCase(name));
        for (const std::string& name : columns_) {
            if (known(name)) continue;
            problems.addAt(path, row.line, "unknown column '" + name + "'");
            good = false;
        }
        for (std::string_view name : required) {
            if (hasColumn(name)) continue;
            problems.addAt(path, row.line, "no column '" + std::string(name) + "'");
            good = false;
        }
    };
    std::string error;
    bool wellFormed = parseCsv(
        text, separator,
        [&](const CsvRow& row) {
            if (header) {
                header = false;
                takeHeader(row);
            } else if (good) {
                eachRow(row);
            }
        },
        error);
    if (!wellFormed) {
        problems.add(path, error);
        return false;
    }
    if (header) {
        problems.add(path, "is empty; the first line names the columns");
        return false;
    }
    return good;
}

bool CsvTable::hasColumn(std::string_view column) const {
    return std::find(columns_.begin(), columns_.end(), column) != columns_.end();
}

std::string_view CsvTable::field(const CsvRow& row, std::string_view column) const {
    auto found = std::find(columns_.begin(), columns_.end(), column);
    if (found == columns_.end()) return {};
    auto index = static_cast<std::size_t>(found - columns_.begin());
    return index < row.fields.size() ? std::string_view(row.fields[index]) : std::string_view();
}

void CsvWriter::row(std::span<const std::string> fields) {
    std::string& line = out_;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += separator_;
        const std::string& field = fields[i];
        bool needsQuotes = !field.empty() && (field.front() == ' ' || field.back() == ' ');
        for (char c : field)
            if (c == separator_ || c == '"' || c == '\r' || c == '\n') needsQuotes = true;
        if (!needsQuotes) {
            line += field;
            continue;
        }
        buffer_.resize(field.size() * 2 + 2);
        line.append(buffer_.data(), csv_write(buffer_.data(), buffer_.size(), field.data(), field.size()));
    }
    line += '\n';
}

std::optional<char> readSeparator(std::string_view text) {
    if (text.size() != 1 || text[0] == '"' || text[0] == '\n' || text[0] == '\r') return std::nullopt;
    return text[0];
}
