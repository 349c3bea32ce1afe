// CSV through libcsv, with the line of each row kept for the messages.
#include "tool/io/csv_table.h"

#include <csv.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>

#include "disk/whole_files.h"
#include "league/model/record_text.h"
#include "text/translate.h"
#include "tool/io/values.h"

namespace {

// The Italian heading a table takes in place of each English one (export writes the English ones).
struct Heading {
    std::string_view english;
    std::string_view italian;
};
constexpr Heading italianHeadings[] = {
    {"matchday", "giornata"},
    {"player", "giocatore"},
    {"mark", "voto"},
    {"penalty", "malus"},
    {"fielded", "in_campo"},
    {"number", "numero"},
    {"name", "nome"},
    {"role", "ruolo"},
    {"capped", "tetto"},
    {"capped", "fuori_quota"},
    {"team", "squadra"},
    {"opponent", "avversario"},
    {"home", "casa"},
    {"points_for", "punti_fatti"},
    {"points_against", "punti_subiti"},
    {"goals_for", "gol_fatti"},
    {"goals_against", "gol_subiti"},
    {"date", "data"},
    {"formation", "modulo"},
    {"played", "giocata"},
    {"slot", "posto"},
    {"starters", "titolari"},
    {"bench", "panchina"},
};

std::string_view italianHeading(std::string_view english) {
    for (const Heading& heading : italianHeadings)
        if (heading.english == english) return heading.italian;
    return {};
}

std::string fieldTooLong() {
    return tr("a field longer than {1} bytes, more than any value of a season", csvFieldLimit);
}

struct ParseState {
    const std::function<void(const CsvRow&)>* eachRow;
    CsvRow current;
    std::size_t fieldCount = 0;
    long line = 1;
    std::string refused;  // why the text stopped being read, as soon as it is known
};

void endField(void* data, std::size_t size, void* state) {
    auto* parse = static_cast<ParseState*>(state);
    if (!parse->refused.empty()) return;
    if (size > csvFieldLimit) {
        parse->refused = fieldTooLong();
        return;
    }
    std::vector<std::string>& fields = parse->current.fields;
    if (parse->fieldCount == csvRowFieldLimit) {
        parse->refused = tr("more than {1} fields in one row", csvRowFieldLimit);
        return;
    }
    if (parse->fieldCount == fields.size()) fields.emplace_back();
    std::string& field = fields[parse->fieldCount++];
    field.assign(static_cast<const char*>(data), size);
    unguardFormula(field);
}

void endRow(int, void* state) {
    auto* parse = static_cast<ParseState*>(state);
    if (!parse->refused.empty()) return;
    parse->current.fields.resize(parse->fieldCount);
    parse->current.line = parse->line;
    (*parse->eachRow)(parse->current);
    parse->fieldCount = 0;
}

// The columns a table does not know, told in one message however many there are: the first few by
// name, the rest counted.
std::string unknownColumns(const std::vector<std::string_view>& names) {
    constexpr std::size_t named = 5;
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < named; ++i)
        list += (i == 0 ? "'" : ", '") + std::string(names[i]) + "'";
    if (names.size() > named) return tr("unknown columns {1} and {2} more", list, names.size() - named);
    return trn("unknown column {2}", "unknown columns {2}", static_cast<long>(names.size()), names.size(),
               list);
}

std::string lowerCase(std::string_view text) {
    std::string lower(trimmed(text));
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A number as the tables write them, which a spreadsheet reads as a number, not a formula: a sign,
// digits, and a decimal point or comma with digits after it.
bool isNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const std::size_t point = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, point);
    const std::string_view tenths =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return digits(whole) && (point == std::string_view::npos || digits(tenths));
}

// Whether a field must be guarded: after any quotes it begins as a formula does. Counting the quotes
// keeps the guard reversible: a name that really begins with a quote and an equals sign gets a second.
bool needsGuard(std::string_view field) {
    const std::size_t quotes = std::min(field.find_first_not_of('\''), field.size());
    const std::string_view rest = field.substr(quotes);
    return !rest.empty() && std::string_view("=+-@\t\r").find(rest.front()) != std::string_view::npos &&
           !isNumber(rest);
}

// Whether a field beginning with c may need a guard: needsGuard's first test, without a search.
bool mayBeFormula(char c) {
    return c == '\'' || c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

}  // namespace

std::string guardFormula(std::string_view field) {
    return needsGuard(field) ? "'" + std::string(field) : std::string(field);
}

void unguardFormula(std::string& field) {
    if (field.starts_with('\'') && needsGuard(std::string_view(field).substr(1))) field.erase(0, 1);
}

bool parseCsv(std::string_view text, char separator, const std::function<void(const CsvRow&)>& eachRow,
              std::string& error) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        error = tr("out of memory");
        return false;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    ParseState state{&eachRow, {}, 0, 1, {}};
    bool good = true;
    // Line by line, so that each row knows the line that ends it, and a long line in pieces, so that
    // a field past the limit is refused as soon as that much of it is read, not once it ends.
    constexpr std::size_t piece = 1 << 16;
    while (good && !text.empty()) {
        const std::size_t end = text.find('\n', 0);
        const std::size_t lineLength = end == std::string_view::npos ? text.size() : end + 1;
        const std::size_t length = std::min(lineLength, piece);
        if (csv_parse(&parser, text.data(), length, endField, endRow, &state) != length) good = false;
        if (state.refused.empty() && parser.entry_pos > csvFieldLimit) state.refused = fieldTooLong();
        if (!state.refused.empty()) good = false;
        text.remove_prefix(length);
        if (good && length == lineLength && end != std::string_view::npos && !text.empty()) ++state.line;
    }
    if (good && csv_fini(&parser, endField, endRow, &state) != 0) good = false;
    if (good && !state.refused.empty()) good = false;
    if (!good) {
        const std::string why = state.refused.empty() ? csv_strerror(csv_error(&parser)) : state.refused;
        error = tr("line {1}: {2}", state.line, why);
    }
    csv_free(&parser);
    return good;
}

// A row with more fields than the header names (empty trailing fields aside) is refused at its line:
// its values would land in the wrong columns, a mark of 6,5 in a comma file becoming 6.
bool CsvTable::fitsHeader(const CsvRow& row, char separator, Problems& problems) const {
    std::size_t used = row.fields.size();
    while (used > columns_.size() && trimmed(row.fields[used - 1]).empty()) --used;
    if (used <= columns_.size()) return true;
    std::string what = tr("{1} fields, but the header names {2} columns", used, columns_.size());
    if (separator == ',')
        what +=
            tr("; a value with a comma in a comma-separated file must be quoted (a decimal comma: \"6,5\")");
    problems.addAt(path_, row.line, what);
    return false;
}

bool CsvTable::read(const std::string& path, char separator, std::span<const std::string_view> required,
                    std::span<const std::string_view> optional, Problems& problems,
                    const std::function<void(const CsvRow&)>& eachRow) {
    path_ = path;
    std::string text;
    if (std::string error; !disk::readWholeFile(path, text, error)) {
        problems.add(path, error);
        return false;
    }
    lineCount_ = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    bool header = true;
    bool good = true;  // the header
    bool rowsFit = true;
    auto known = [&](std::string_view name) {
        return std::find(required.begin(), required.end(), name) != required.end() ||
               std::find(optional.begin(), optional.end(), name) != optional.end();
    };
    // A heading in Italian stands for its English one when the table knows that one.
    auto english = [&](std::string name) {
        for (const Heading& heading : italianHeadings)
            if (name == heading.italian && !known(name) && known(heading.english))
                return std::string(heading.english);
        return name;
    };
    auto takeHeader = [&](const CsvRow& row) {
        for (const std::string& name : row.fields) columns_.push_back(english(lowerCase(name)));
        std::vector<std::string_view> unknown;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const std::string& name = columns_[i];
            if (!known(name)) {
                unknown.push_back(name);
                continue;
            }
            const auto first = std::find(columns_.begin(), columns_.begin() + static_cast<long>(i), name);
            if (first != columns_.begin() + static_cast<long>(i)) {
                problems.addAt(path, row.line,
                               tr("column '{1}' is given twice (columns {2} and {3})", name,
                                  first - columns_.begin() + 1, i + 1));
                good = false;
            }
        }
        if (!unknown.empty()) {
            problems.addAt(path, row.line, unknownColumns(unknown));
            good = false;
        }
        for (std::string_view name : required) {
            if (hasColumn(name)) continue;
            const std::string_view italian = italianHeading(name);
            problems.addAt(path, row.line,
                           italian.empty() ? tr("no column '{1}'", name)
                                           : tr("no column '{1}' (or '{2}')", name, italian));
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
            } else if (!fitsHeader(row, separator, problems)) {
                rowsFit = false;  // the other rows are still read, so that every problem is listed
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
        problems.add(path, tr("is empty; the first line names the columns"));
        return false;
    }
    return good && rowsFit;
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
    for (const std::string& text : fields) field(text);
    endRow();
}

void CsvWriter::field(std::string_view text) {
    if (fieldsInRow_++ > 0) out_ += separator_;
    append(out_, text, out_.empty());
}

std::string CsvWriter::cell(std::string_view text) {
    std::string written;
    append(written, text, false);
    return written;
}

void CsvWriter::cellField(std::string_view cell) {
    if (fieldsInRow_++ > 0) out_ += separator_;
    out_ += cell;
    lastEmptyBare_ = cell.empty();
}

void CsvWriter::cellRow(std::initializer_list<std::string_view> cells) {
    if (fieldsInRow_ > 0 || cells.size() < 2) {  // the rule of a row's one empty field: endRow's
        for (std::string_view cell : cells) cellField(cell);
        return endRow();
    }
    // The row's room taken once and filled: a table of millions of rows is mostly these few bytes.
    std::size_t size = cells.size();  // the separators and the line's end
    for (std::string_view cell : cells) size += cell.size();
    const std::size_t at = out_.size();
    out_.resize(at + size);
    char* into = out_.data() + at;
    for (std::string_view cell : cells) {
        std::memcpy(into, cell.data(), cell.size());
        into += cell.size();
        *into++ = separator_;
    }
    into[-1] = '\n';
}

void CsvWriter::append(std::string& line, std::string_view text, bool opensText) {
    // A field a spreadsheet would run as a formula gets a leading quote, inside quotes; reading
    // the table back takes it off again.
    const bool guarded = !text.empty() && mayBeFormula(text.front()) && needsGuard(text);
    if (guarded) {
        guarded_.assign(1, '\'');
        guarded_ += text;
        text = guarded_;
    }
    // Quoted too: blanks and tabs at either end, which a reader trims from a bare field, and the
    // one empty field of a row (endRow quotes it once the row is known to hold no other), which would
    // otherwise make an empty line that readers skip.
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // And a byte-order mark that would begin the text, which the reader takes for the file's.
    const bool byteOrderMark = opensText && text.starts_with("\xEF\xBB\xBF");
    bool needsQuotes =
        guarded || byteOrderMark || (!text.empty() && (blank(text.front()) || blank(text.back())));
    for (std::size_t i = 0; i < text.size() && !needsQuotes; ++i) {
        const char c = text[i];
        needsQuotes = c == separator_ || c == '"' || c == '\r' || c == '\n';
    }
    lastEmptyBare_ = text.empty() && !needsQuotes;
    if (!needsQuotes) {
        line += text;
        return;
    }
    buffer_.resize(text.size() * 2 + 2);
    line.append(buffer_.data(), csv_write(buffer_.data(), buffer_.size(), text.data(), text.size()));
}

void CsvWriter::number(long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    field(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void CsvWriter::recordField(std::string_view bytes) {
    const std::string_view text = recordText(bytes);
    // Plain ASCII is its own UTF-8, control codes included, as shownText passes them through.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return field(shownText(bytes));
    field(text);
}

void CsvWriter::endRow() {
    if (fieldsInRow_ == 1 && lastEmptyBare_) out_ += "\"\"";
    out_ += '\n';
    fieldsInRow_ = 0;
    lastEmptyBare_ = false;
}

std::optional<char> readSeparator(std::string_view text) {
    if (text.size() != 1 || text[0] == '"' || text[0] == '\n' || text[0] == '\r') return std::nullopt;
    return text[0];
}
