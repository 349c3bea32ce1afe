// A small model of an xterm-like terminal without autowrap, enough to replay what the presenter sends:
// cursor moves (CUP, CHA, CUF, CR, LF), ECH, ED 2, SGR colours and UTF-8 text. A sequence it does not
// know fails the test, so the presenter cannot send one unnoticed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace model {

struct Cell {
    char32_t character = 0;  // 0: erased
    int foreground = -1;     // ANSI index 0..15, -1 the terminal's default
    int background = -1;
};

class Terminal {
  public:
    Terminal(int rows, int columns)
        : rows_(rows),
          columns_(columns),
          cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {}

    void feed(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size();) i = step(bytes, i);
    }
    const Cell& at(int row, int column) const { return cells_[(row - 1) * columns_ + (column - 1)]; }
    int cursorRow() const { return row_ + 1; }
    int cursorColumn() const { return column_ + 1; }

  private:
    std::size_t step(std::string_view bytes, std::size_t i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0x1b) return controlSequence(bytes, i);
        if (byte == '\r') {
            column_ = 0;
            return i + 1;
        }
        if (byte == '\n') {
            if (row_ + 1 < rows_) ++row_;
            return i + 1;
        }
        if (byte == '\a') return i + 1;
        EXPECT_GE(byte, 0x20) << "control byte " << int(byte);
        std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        cells_[row_ * columns_ + column_] = Cell{point, foreground_, background_};
        if (column_ + 1 < columns_) ++column_;  // no autowrap: the last column is overwritten
        return i + length;
    }

    std::size_t controlSequence(std::string_view bytes, std::size_t i) {
        EXPECT_LT(i + 1, bytes.size());
        EXPECT_EQ(bytes[i + 1], '[') << "only CSI sequences expected";
        std::size_t end = i + 2;
        while (end < bytes.size() && (bytes[end] == ';' || (bytes[end] >= '0' && bytes[end] <= '9'))) ++end;
        std::vector<int> numbers;
        std::string current;
        for (std::size_t k = i + 2; k < end; ++k) {
            if (bytes[k] == ';') {
                numbers.push_back(current.empty() ? 0 : std::stoi(current));
                current.clear();
            } else
                current += bytes[k];
        }
        numbers.push_back(current.empty() ? 0 : std::stoi(current));
        const char final = end < bytes.size() ? bytes[end] : '?';
        auto number = [&](std::size_t index, int fallback) {
            return index < numbers.size() && numbers[index] > 0 ? numbers[index] : fallback;
        };
        switch (final) {
            case 'H':
                row_ = clampRow(number(0, 1) - 1);
                column_ = clampColumn(number(1, 1) - 1);
                break;
            case 'G':
                column_ = clampColumn(number(0, 1) - 1);
                break;
            case 'C':
                column_ = clampColumn(column_ + number(0, 1));
                break;
            case 'X':
                for (int k = 0; k < number(0, 1) && column_ + k < columns_; ++k)
                    cells_[row_ * columns_ + column_ + k] = Cell{0, foreground_, background_};
                break;
            case 'J':
                EXPECT_EQ(numbers[0], 2);
                for (Cell& cell : cells_) cell = Cell{0, foreground_, background_};
                break;
            case 'm':
                for (int value : numbers) colour(value);
                break;
            default:
                ADD_FAILURE() << "unexpected sequence ending in '" << final << "'";
        }
        return end + 1;
    }

    void colour(int value) {
        if (value == 0)
            foreground_ = background_ = -1;
        else if (value >= 30 && value <= 37)
            foreground_ = value - 30;
        else if (value >= 90 && value <= 97)
            foreground_ = value - 90 + 8;
        else if (value >= 40 && value <= 47)
            background_ = value - 40;
        else
            ADD_FAILURE() << "unexpected SGR " << value;
    }
    int clampRow(int row) const { return std::max(0, std::min(row, rows_ - 1)); }
    int clampColumn(int column) const { return std::max(0, std::min(column, columns_ - 1)); }

    int rows_;
    int columns_;
    std::vector<Cell> cells_;
    int row_ = 0;
    int column_ = 0;
    int foreground_ = -1;
    int background_ = -1;
};

}  // namespace model
