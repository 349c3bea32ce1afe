// The published layout: finding its header among title rows, telling club, coach and header rows
// from players', and the votes and counts of its fields.
#include "tool/io/published_table.h"

#include <algorithm>
#include <array>

#include "text/translate.h"
#include "tool/io/spreadsheet_rows.h"
#include "tool/io/values.h"

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(trimmed(text));
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

int columnOf(const std::vector<std::string>& fields, std::string_view lowerName) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (lowerCase(fields[i]) == lowerName) return static_cast<int>(i);
    return -1;
}

// A line split at sep, quotes dropped: enough to tell a header line's columns.
std::vector<std::string> roughFields(std::string_view line, char sep) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == sep && !quoted)
            fields.emplace_back();
        else if (c != '\r')
            fields.back() += c;
    }
    return fields;
}

std::size_t lastNonEmpty(const std::vector<std::string>& fields) {
    std::size_t count = fields.size();
    while (count > 0 && trimmed(fields[count - 1]).empty()) --count;
    return count;
}

}  // namespace

char detectSeparator(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    constexpr int linesLooked = 200;
    for (int line = 0; line < linesLooked && !text.empty(); ++line) {
        std::size_t end = text.find('\n');
        std::string_view current = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        for (char sep : {';', ',', '\t'}) {
            std::vector<std::string> fields = roughFields(current, sep);
            if (fields.size() < 2) continue;
            bool published = columnOf(fields, "nome") >= 0 && columnOf(fields, "voto") >= 0;
            if (published || columnOf(fields, "player") >= 0) return sep;
        }
    }
    return ',';
}

bool readTableRows(std::string_view bytes, const TableOptions& options,
                   const std::function<void(const CsvRow&)>& eachRow, std::string& error) {
    SpreadsheetKind kind = spreadsheetKind(bytes);
    if (kind != SpreadsheetKind::none) return readSheetRows(bytes, kind, options.sheet, eachRow, error);
    return parseCsv(bytes, options.separator ? *options.separator : detectSeparator(bytes), eachRow, error);
}

bool isPublishedHeader(const CsvRow& row) {
    return columnOf(row.fields, "nome") >= 0 && columnOf(row.fields, "voto") >= 0;
}

PublishedTable::PublishedTable(std::string path, Problems& problems,
                               std::function<void(const PublishedRow&)> eachPlayer)
    : path_(std::move(path)), problems_(problems), eachPlayer_(std::move(eachPlayer)) {}

void PublishedTable::takeHeader(const CsvRow& row) {
    headerFound_ = true;
    headings_.clear();
    for (const std::string& heading : row.fields) headings_.emplace_back(trimmed(heading));
    headings_.resize(lastNonEmpty(headings_));
    name_ = columnOf(headings_, "nome");
    vote_ = columnOf(headings_, "voto");
    role_ = columnOf(headings_, "ruolo");
    club_ = columnOf(headings_, "squadra");
}

std::string_view PublishedTable::field(const CsvRow& row, int column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= row.fields.size()) return {};
    return trimmed(row.fields[static_cast<std::size_t>(column)]);
}

bool PublishedTable::isClubRow(const CsvRow& row) const {
    if (!field(row, role_).empty()) return false;
    return std::count_if(row.fields.begin(), row.fields.end(),
                         [](const std::string& text) { return !trimmed(text).empty(); }) == 1;
}

void PublishedTable::take(const CsvRow& row) {
    if (!headerFound_) {
        if (isPublishedHeader(row)) takeHeader(row);
        return;  // a title row
    }
    std::size_t used = lastNonEmpty(row.fields);
    if (used == 0) return;
    if (used > headings_.size()) {
        std::string what = tr("{1} fields, but the header names {2} columns", used, headings_.size());
        if (csvFile)
            what += tr("; a value with a decimal comma in a comma-separated file must be quoted (\"6,5\")");
        problems_.addAt(path_, row.line, what);
        good_ = false;
        return;
    }
    if (lowerCase(field(row, name_)) == lowerCase(headings_[static_cast<std::size_t>(name_)]) &&
        lowerCase(field(row, vote_)) == lowerCase(headings_[static_cast<std::size_t>(vote_)]))
        return;  // the header again
    if (isClubRow(row)) {
        for (const std::string& text : row.fields)
            if (!trimmed(text).empty()) clubRow_ = trimmed(text);
        return;
    }
    if (field(row, name_).empty() || lowerCase(field(row, role_)) == "all") return;  // no player, a coach
    current_.line = row.line;
    current_.name = field(row, name_);
    current_.role = field(row, role_);
    current_.club = club_ >= 0 ? std::string(field(row, club_)) : clubRow_;
    current_.vote = field(row, vote_);
    current_.columns.clear();
    for (std::size_t i = 0; i < headings_.size(); ++i) {
        int column = static_cast<int>(i);
        if (column == name_ || column == vote_ || column == role_ || column == club_ || headings_[i].empty())
            continue;
        current_.columns.emplace_back(headings_[i], field(row, column));
    }
    eachPlayer_(current_);
}

bool PublishedTable::finish() {
    if (!headerFound_) {
        problems_.add(path_, tr("has no header row naming the columns Nome and Voto (or player and mark)"));
        return false;
    }
    return good_;
}

bool readVote(std::string_view text, std::optional<int>& tenths, std::string& error) {
    static constexpr std::array<std::string_view, 6> withoutVote{"", "s.v.", "s.v", "sv", "6*", "-"};
    const std::string lower = lowerCase(text);
    if (std::find(withoutVote.begin(), withoutVote.end(), lower) != withoutVote.end()) {
        tenths.reset();
        return true;
    }
    std::optional<int> mark = readPoints(text, markLimit, "Voto", error);
    if (!mark) {
        error += tr("; a player without a vote is s.v., sv, 6*, - or empty");
        return false;
    }
    if (*mark == 0) {
        error = tr("Voto 0 is no mark; a player without a vote is s.v., sv, 6*, - or empty");
        return false;
    }
    tenths = *mark;
    return true;
}

std::optional<int> readEventCount(std::string_view text, std::string_view heading, std::string& error) {
    std::string_view value = trimmed(text);
    if (value.empty()) return 0;
    int count = 0;
    for (char c : value) {
        if (c < '0' || c > '9' || count > 99) {
            error = tr("{1} '{2}' is not a count of events (0, 1, 2...)", heading, value);
            return std::nullopt;
        }
        count = count * 10 + (c - '0');
    }
    return count;
}
