// The presenter's encoding: cursor moves, colour changes and glyphs for the cells that changed, each
// row's runs of changes reached by the cheapest cursor move, runs of blanks erased with ECH when that
// is shorter than writing them.
#include "platform/presenter.h"

#include <algorithm>
#include <charconv>

#include "text/cp437.h"

namespace platform {

namespace {

// The notice shown while the terminal is too small, one line each.
const std::string& noticeLine(int index) {
    static const std::string lines[] = {
        "Terminale troppo piccolo:"_cp,
        "servono 80 x 25 caratteri."_cp,
        "Ingrandirlo per continuare."_cp,
    };
    return lines[index];
}
constexpr int noticeLines = 3;

// Cells in a row that an overwrite may cover instead of a cursor move.
constexpr int longestOverwrittenGap = 8;

struct Glyph {
    char bytes[4];
    unsigned char length;
};

Glyph utf8Glyph(char32_t point) {
    Glyph glyph{};
    if (point < 0x80) {
        glyph.bytes[0] = static_cast<char>(point);
        glyph.length = 1;
    } else if (point < 0x800) {
        glyph.bytes[0] = static_cast<char>(0xC0 | (point >> 6));
        glyph.bytes[1] = static_cast<char>(0x80 | (point & 0x3F));
        glyph.length = 2;
    } else {
        glyph.bytes[0] = static_cast<char>(0xE0 | (point >> 12));
        glyph.bytes[1] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        glyph.bytes[2] = static_cast<char>(0x80 | (point & 0x3F));
        glyph.length = 3;
    }
    return glyph;
}

// Built on first use, after the code page table of another unit is surely initialised.
const std::array<Glyph, 256>& glyphs() {
    static const std::array<Glyph, 256> table = [] {
        std::array<Glyph, 256> built{};
        for (int code = 0; code < 256; ++code)
            built[code] = utf8Glyph(code == 0 ? U' ' : cp437::toUnicode[code]);
        return built;
    }();
    return table;
}

void appendNumber(std::string& out, int number) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

int digitCount(int number) {
    return number < 10 ? 1 : number < 100 ? 2 : number < 1000 ? 3 : 4;
}

bool isBlank(Cell cell) {
    return cellCharacter(cell) == ' ' || cellCharacter(cell) == 0;
}

bool sameLook(Cell a, Cell b) {
    return a == b || (cellAttribute(a) == cellAttribute(b) && isBlank(a) && isBlank(b));
}

void appendGlyph(std::string& out, std::uint8_t character) {
    const Glyph& glyph = glyphs()[character];
    out.append(glyph.bytes, glyph.length);
}

// ESC[3x;4xm, ESC[9x;4xm for bright foregrounds; only the half that changes when one does.
void appendColours(std::string& out, int attribute, int previous) {
    const int foreground = ansiColour(attribute & 15);
    const int background = ansiColour((attribute >> 4) & 7);
    const bool foregroundChanges = previous < 0 || (previous & 15) != (attribute & 15);
    const bool backgroundChanges = previous < 0 || ((previous >> 4) & 7) != ((attribute >> 4) & 7);
    if (!foregroundChanges && !backgroundChanges) return;  // only the blink bit: ESC[m would reset both
    out += "\x1b[";
    if (foregroundChanges) appendNumber(out, (foreground & 8 ? 90 : 30) + (foreground & 7));
    if (foregroundChanges && backgroundChanges) out += ';';
    if (backgroundChanges) appendNumber(out, 40 + background);
    out += 'm';
}

// Encodes the rows of one update; the cursor and colours in force are tracked in pen.
class UpdateEncoder {
  public:
    UpdateEncoder(const Frame* shown, const Frame& wanted, const Placement& placement, TerminalPen& pen,
                  std::string& out)
        : shown_(shown), wanted_(wanted), placement_(placement), pen_(pen), out_(out) {}

    void encodeRow(int row);

  private:
    bool changed(int row, int column) const {
        const int index = row * screenColumns + column;
        return !shown_ || !sameLook((*shown_)[index], wanted_[index]);
    }
    Cell cell(int row, int column) const { return wanted_[row * screenColumns + column]; }
    int terminalRow(int row) const { return row + placement_.top + 1; }
    int terminalColumn(int column) const { return column + placement_.left + 1; }

    int nextChange(int row, int column) const;
    void encodeBlankRun(int row, int& column);
    std::size_t moveCost(const TerminalPen& from, int row, int column) const;
    std::size_t move(const TerminalPen& from, int row, int column, std::string* out) const;
    void moveTo(int row, int column);
    void setAttribute(int attribute);
    void writeCell(int row, int column);

    const Frame* shown_;
    const Frame& wanted_;
    const Placement& placement_;
    TerminalPen& pen_;
    std::string& out_;
};

int UpdateEncoder::nextChange(int row, int column) const {
    while (column < screenColumns && !changed(row, column)) ++column;
    return column < screenColumns ? column : -1;
}

void UpdateEncoder::encodeRow(int row) {
    const auto rowStart = static_cast<std::ptrdiff_t>(row) * screenColumns;
    if (shown_ && std::equal(wanted_.begin() + rowStart, wanted_.begin() + rowStart + screenColumns,
                             shown_->begin() + rowStart))
        return;  // an undamaged row
    int column = 0;
    while ((column = nextChange(row, column)) >= 0) {
        if (isBlank(cell(row, column))) {
            encodeBlankRun(row, column);
        } else {
            writeCell(row, column);
            ++column;
        }
    }
}

// A run of blanks of one attribute starting at a changed cell: cleared up to its last changed cell,
// by ECH or by writing blanks, whichever (with the move to the next change) is shorter.
void UpdateEncoder::encodeBlankRun(int row, int& column) {
    const int attribute = cellAttribute(cell(row, column));
    int end = column;
    while (end < screenColumns && isBlank(cell(row, end)) && cellAttribute(cell(row, end)) == attribute)
        ++end;
    int last = end - 1;
    while (!changed(row, last)) --last;
    const int count = last - column + 1;
    const int following = nextChange(row, last + 1);

    moveTo(row, column);
    setAttribute(attribute);
    TerminalPen afterErase = pen_;
    TerminalPen afterBlanks = pen_;
    afterBlanks.column = pen_.column + count;
    const std::size_t eraseCost =
        3 + (count > 1 ? digitCount(count) : 0) + (following >= 0 ? moveCost(afterErase, row, following) : 0);
    const std::size_t blanksCost = count + (following >= 0 ? moveCost(afterBlanks, row, following) : 0);
    if (eraseCost < blanksCost) {
        out_ += "\x1b[";
        if (count > 1) appendNumber(out_, count);
        out_ += 'X';
        column = last + 1;
    } else {
        for (; column <= last; ++column) writeCell(row, column);
    }
}

std::size_t UpdateEncoder::moveCost(const TerminalPen& from, int row, int column) const {
    return move(from, row, column, nullptr);
}

// The cheapest way from the cursor in `from` to (row, column): the absolute move, a move within the
// row or to the start of the next one, or rewriting the few unchanged cells in between. Appends it to
// out when out is given; returns its length.
std::size_t UpdateEncoder::move(const TerminalPen& from, int row, int column, std::string* out) const {
    const int targetRow = terminalRow(row);
    const int targetColumn = terminalColumn(column);
    if (from.row == targetRow && from.column == targetColumn) return 0;

    std::string best = "\x1b[";
    if (targetRow != 1 || targetColumn != 1) {
        appendNumber(best, targetRow);
        best += ';';
        appendNumber(best, targetColumn);
    }
    best += 'H';
    auto consider = [&best](std::string candidate) {
        if (candidate.size() < best.size()) best = std::move(candidate);
    };
    // CR (when asked), then forward by cells: ESC[C for one, ESC[nC for more.
    auto forward = [](std::string_view start, int cells) {
        std::string step(start);
        if (cells == 0) return step;
        step += "\x1b[";
        if (cells > 1) appendNumber(step, cells);
        step += 'C';
        return step;
    };

    if (from.row == targetRow) {
        std::string absolute = "\x1b[";
        appendNumber(absolute, targetColumn);
        absolute += 'G';
        consider(std::move(absolute));
        consider(forward("\r", targetColumn - 1));
        if (from.column > 0 && from.column < targetColumn) {
            consider(forward("", targetColumn - from.column));
            const int gapStart = from.column - placement_.left - 1;
            if (gapStart >= 0 && column - gapStart <= longestOverwrittenGap) {
                std::string overwrite;
                bool sameColours = true;
                for (int gap = gapStart; gap < column && sameColours; ++gap) {
                    sameColours = cellAttribute(cell(row, gap)) == from.attribute;
                    appendGlyph(overwrite, cellCharacter(cell(row, gap)));
                }
                if (sameColours) consider(std::move(overwrite));
            }
        }
    } else if (from.row > 0 && from.row + 1 == targetRow) {
        if (from.column == targetColumn) consider("\n");
        consider(forward("\r\n", targetColumn - 1));
    }
    if (out) *out += best;
    return best.size();
}

void UpdateEncoder::moveTo(int row, int column) {
    move(pen_, row, column, &out_);
    pen_.row = terminalRow(row);
    pen_.column = terminalColumn(column);
}

void UpdateEncoder::setAttribute(int attribute) {
    if (attribute == pen_.attribute) return;
    appendColours(out_, attribute, pen_.attribute);
    pen_.attribute = attribute;
}

void UpdateEncoder::writeCell(int row, int column) {
    moveTo(row, column);
    setAttribute(cellAttribute(cell(row, column)));
    appendGlyph(out_, cellCharacter(cell(row, column)));
    // Without autowrap the cursor stays on the last column; where exactly is the terminal's business.
    pen_.column = pen_.column >= placement_.terminalColumns ? 0 : pen_.column + 1;
}

// The attribute most blanks have: the screen is erased in it before the rest is drawn.
int commonBlankAttribute(const Frame& frame) {
    std::array<int, 256> counts{};
    for (Cell cell : frame)
        if (isBlank(cell)) ++counts[cellAttribute(cell)];
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

}  // namespace

Placement placementFor(int terminalRows, int terminalColumns) {
    Placement placement;
    placement.terminalRows = terminalRows;
    placement.terminalColumns = terminalColumns;
    placement.top = std::max(0, (terminalRows - screenRows) / 2);
    placement.left = std::max(0, (terminalColumns - screenColumns) / 2);
    return placement;
}

bool screenFits(const Placement& placement) {
    return placement.terminalRows >= screenRows && placement.terminalColumns >= screenColumns;
}

void encodeFrameUpdate(const Frame* shown, const Frame& wanted, const Placement& placement, TerminalPen& pen,
                       std::string& out) {
    Frame erased;
    if (!shown) {
        out += "\x1b[0m";
        pen = TerminalPen{};
        const bool exactFit =
            placement.terminalRows == screenRows && placement.terminalColumns == screenColumns;
        if (exactFit) {
            // Erasing in the commonest blank colours leaves only the rest to draw.
            const int attribute = commonBlankAttribute(wanted);
            appendColours(out, attribute, -1);
            pen.attribute = attribute;
            erased.fill(makeCell(' ', static_cast<std::uint8_t>(attribute)));
            shown = &erased;
        }
        out += "\x1b[2J";  // the surround of a larger terminal stays blank in its own colours
    }
    UpdateEncoder encoder(shown, wanted, placement, pen, out);
    for (int row = 0; row < screenRows; ++row) encoder.encodeRow(row);
}

void encodeTooSmallNotice(const Placement& placement, TerminalPen& pen, std::string& out) {
    out += "\x1b[0m\x1b[2J";
    pen = TerminalPen{};
    std::string sizeLine = "(ora ";
    appendNumber(sizeLine, placement.terminalColumns);
    sizeLine += " x ";
    appendNumber(sizeLine, placement.terminalRows);
    sizeLine += ')';
    for (int line = 0; line <= noticeLines && line < placement.terminalRows; ++line) {
        const std::string& text = line < noticeLines ? noticeLine(line) : sizeLine;
        out += "\x1b[";
        appendNumber(out, line + 1);
        out += ";1H";
        const auto shownLength = std::min<std::size_t>(text.size(), std::max(0, placement.terminalColumns));
        for (std::size_t index = 0; index < shownLength; ++index)
            appendGlyph(out, static_cast<std::uint8_t>(text[index]));
    }
}

void Presenter::resize(int terminalRows, int terminalColumns) {
    placement_ = placementFor(terminalRows, terminalColumns);
    invalidate();
}

void Presenter::invalidate() {
    shownValid_ = false;
    noticeShown_ = false;
    pen_ = TerminalPen{};
}

void Presenter::update(const Frame& wanted, std::string& out) {
    if (!screenFits(placement_)) {
        if (!noticeShown_) encodeTooSmallNotice(placement_, pen_, out);
        noticeShown_ = true;
        shownValid_ = false;
        return;
    }
    encodeFrameUpdate(shownValid_ ? &shown_ : nullptr, wanted, placement_, pen_, out);
    shown_ = wanted;
    shownValid_ = true;
    noticeShown_ = false;
}

}  // namespace platform
