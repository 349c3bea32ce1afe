// A sheet through liborcus's import interfaces: the cells of the chosen sheet are gathered, every
// other sheet is passed over, and the rows are handed on in order once the file is read.
#include "tool/io/spreadsheet_rows.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <memory>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <unordered_map>
#include <vector>

#include "text/translate.h"
#include "tool/io/xlsx_inline_strings.h"

namespace {

namespace ss = orcus::spreadsheet;

// A sheet's worth of cells is bounded, so that a small file of repeated cells cannot fill memory.
constexpr std::size_t cellLimit = 4'000'000;
constexpr ss::col_t columnLimit = 1024;
constexpr ss::row_t rowLimit = 1 << 20;

struct Cell {
    ss::row_t row;
    ss::col_t column;
    bool shared;  // text is in the shared strings, at index
    std::size_t index;
    std::string text;
};

// A number as a spreadsheet shows it, to 15 significant digits: a mark worked out by a formula as
// 6.4999999999999991 is the 6.5 its sheet shows.
std::string numberText(double value) {
    char buffer[32];
    auto [end, failure] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (failure != std::errc()) return {};
    return std::string(buffer, end);
}

class SharedStrings final : public ss::iface::import_shared_strings {
  public:
    std::size_t append(std::string_view s) override {
        strings.emplace_back(s);
        return strings.size() - 1;
    }
    std::size_t add(std::string_view s) override {
        auto [found, added] = known_.try_emplace(std::string(s), strings.size());
        if (added) strings.emplace_back(s);
        return found->second;
    }
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override {}
    void append_segment(std::string_view s) override { segments_ += s; }
    std::size_t commit_segments() override {
        std::size_t index = append(segments_);
        segments_.clear();
        return index;
    }

    std::vector<std::string> strings;

  private:
    std::unordered_map<std::string, std::size_t> known_;
    std::string segments_;
};

// Cell addresses in the A1 style ("B12", "$C$3"), which an xlsx sheet gives each of its cells.
class A1Addresses final : public ss::iface::import_reference_resolver {
  public:
    ss::src_address_t resolve_address(std::string_view address) override {
        ss::src_address_t at{0, 0, 0};
        std::size_t i = 0;
        if (i < address.size() && address[i] == '$') ++i;
        ss::col_t column = 0;
        for (; i < address.size() && address[i] >= 'A' && address[i] <= 'Z' && column <= columnLimit; ++i)
            column = column * 26 + (address[i] - 'A' + 1);
        if (i < address.size() && address[i] == '$') ++i;
        ss::row_t row = 0;
        for (; i < address.size() && address[i] >= '0' && address[i] <= '9' && row <= rowLimit; ++i)
            row = row * 10 + (address[i] - '0');
        at.column = column - 1;
        at.row = row - 1;
        return at;
    }
    ss::src_range_t resolve_range(std::string_view range) override {
        std::size_t colon = range.find(':');
        ss::src_address_t first = resolve_address(range.substr(0, colon));
        ss::src_address_t last =
            colon == std::string_view::npos ? first : resolve_address(range.substr(colon + 1));
        return {first, last};
    }
};

class Sheet;

// The result a formula cell stored when it was last worked out.
class FormulaResult final : public ss::iface::import_formula {
  public:
    explicit FormulaResult(Sheet& sheet) : sheet_(sheet) {}
    void set_position(ss::row_t row, ss::col_t column) override {
        row_ = row;
        column_ = column;
        text_.clear();
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(std::size_t) override {}
    void set_result_string(std::string_view value) override { text_ = value; }
    void set_result_value(double value) override { text_ = numberText(value); }
    void set_result_bool(bool value) override { text_ = value ? "1" : "0"; }
    void set_result_empty() override { text_.clear(); }
    void commit() override;

  private:
    Sheet& sheet_;
    ss::row_t row_ = 0;
    ss::col_t column_ = 0;
    std::string text_;
};

class Sheet final : public ss::iface::import_sheet {
  public:
    explicit Sheet(bool kept) : kept_(kept), formula_(*this) {}
    void set_auto(ss::row_t row, ss::col_t column, std::string_view s) override {
        keep(row, column, false, 0, s);
    }
    void set_string(ss::row_t row, ss::col_t column, ss::string_id_t index) override {
        keep(row, column, true, index, {});
    }
    void set_value(ss::row_t row, ss::col_t column, double value) override {
        keep(row, column, false, 0, numberText(value));
    }
    void set_bool(ss::row_t row, ss::col_t column, bool value) override {
        keep(row, column, false, 0, value ? "1" : "0");
    }
    void set_date_time(ss::row_t, ss::col_t, int, int, int, int, int, double) override {}
    void set_format(ss::row_t, ss::col_t, std::size_t) override {}
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, std::size_t) override {}
    void fill_down_cells(ss::row_t, ss::col_t, ss::row_t) override {}
    ss::range_size_t get_sheet_size() const override { return {rowLimit, columnLimit}; }
    ss::iface::import_formula* get_formula() override { return &formula_; }

    void keep(ss::row_t row, ss::col_t column, bool shared, std::size_t index, std::string_view text) {
        if (!kept_ || row < 0 || column < 0 || column >= columnLimit) return;
        if (cells.size() == cellLimit) {
            tooLarge = true;
            return;
        }
        cells.push_back(Cell{row, column, shared, index, std::string(text)});
    }

    std::vector<Cell> cells;
    bool tooLarge = false;

  private:
    bool kept_;
    FormulaResult formula_;
};

void FormulaResult::commit() {
    if (!text_.empty()) sheet_.keep(row_, column_, false, 0, text_);
}

class Factory final : public ss::iface::import_factory {
  public:
    explicit Factory(std::string_view wanted) : wanted_(wanted) {}
    ss::iface::import_shared_strings* get_shared_strings() override { return &strings; }
    ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override {
        return &addresses_;
    }
    ss::iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override {
        names.emplace_back(name);
        bool kept = !chosen && (wanted_.empty() || name == wanted_);
        sheets_.push_back(std::make_unique<Sheet>(kept));
        if (kept) {
            chosen = sheets_.back().get();
            chosenIndex = sheets_.size() - 1;
        }
        return sheets_.back().get();
    }
    ss::iface::import_sheet* get_sheet(std::string_view name) override {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return sheets_[i].get();
        return nullptr;
    }
    ss::iface::import_sheet* get_sheet(ss::sheet_t index) override {
        if (index < 0 || static_cast<std::size_t>(index) >= sheets_.size()) return nullptr;
        return sheets_[static_cast<std::size_t>(index)].get();
    }
    void finalize() override {}

    SharedStrings strings;
    std::vector<std::string> names;
    Sheet* chosen = nullptr;
    std::size_t chosenIndex = 0;  // in the workbook's order

  private:
    std::string wanted_;
    A1Addresses addresses_;
    std::vector<std::unique_ptr<Sheet>> sheets_;
};

bool readInto(Factory& factory, std::string_view bytes, SpreadsheetKind kind, std::string& error) {
    try {
        if (kind == SpreadsheetKind::xlsx) {
            orcus::orcus_xlsx filter(&factory);
            filter.read_stream(bytes);
        } else {
            orcus::orcus_ods filter(&factory);
            filter.read_stream(bytes);
        }
    } catch (const std::exception& failure) {
        error = tr("is not a readable {1} spreadsheet: {2}", kind == SpreadsheetKind::xlsx ? "xlsx" : "ods",
                   failure.what());
        return false;
    }
    return true;
}

void handRows(const Factory& factory, std::vector<Cell>& cells,
              const std::function<void(const CsvRow&)>& eachRow) {
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    CsvRow row;
    for (std::size_t i = 0; i < cells.size();) {
        row.line = cells[i].row + 1;
        row.fields.clear();
        for (; i < cells.size() && cells[i].row + 1 == row.line; ++i) {
            const Cell& cell = cells[i];
            if (row.fields.size() <= static_cast<std::size_t>(cell.column))
                row.fields.resize(static_cast<std::size_t>(cell.column) + 1);
            const std::vector<std::string>& strings = factory.strings.strings;
            if (!cell.shared)
                row.fields[static_cast<std::size_t>(cell.column)] = cell.text;
            else if (cell.index < strings.size())
                row.fields[static_cast<std::size_t>(cell.column)] = strings[cell.index];
        }
        eachRow(row);
    }
}

}  // namespace

SpreadsheetKind spreadsheetKind(std::string_view bytes) {
    if (!bytes.starts_with("PK\x03\x04")) return SpreadsheetKind::none;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    try {
        if (orcus::orcus_ods::detect(data, bytes.size())) return SpreadsheetKind::ods;
        if (orcus::orcus_xlsx::detect(data, bytes.size())) return SpreadsheetKind::xlsx;
    } catch (const std::exception&) {
    }
    return SpreadsheetKind::damaged;
}

bool readSheetRows(std::string_view bytes, SpreadsheetKind kind, std::string_view sheet,
                   const std::function<void(const CsvRow&)>& eachRow, std::string& error) {
    if (kind != SpreadsheetKind::xlsx && kind != SpreadsheetKind::ods) {
        error = tr("is a zip archive, but no xlsx or ods spreadsheet that can be read");
        return false;
    }
    Factory factory(sheet);
    if (!readInto(factory, bytes, kind, error)) return false;
    if (factory.chosen == nullptr) {
        if (sheet.empty()) {
            error = tr("has no sheet");
        } else {
            error = tr("has no sheet '{1}'; its sheets:", sheet);
            for (std::size_t i = 0; i < factory.names.size(); ++i)
                error += (i ? ", '" : " '") + factory.names[i] + "'";
        }
        return false;
    }
    if (kind == SpreadsheetKind::xlsx)  // the cells liborcus passes over
        for (const InlineStringCell& cell : xlsxInlineStrings(bytes, factory.chosenIndex))
            factory.chosen->keep(static_cast<ss::row_t>(cell.row), static_cast<ss::col_t>(cell.column), false,
                                 0, cell.text);
    if (factory.chosen->tooLarge) {
        error = tr("has more than {1} cells in its sheet", cellLimit);
        return false;
    }
    handRows(factory, factory.chosen->cells, eachRow);
    return true;
}
