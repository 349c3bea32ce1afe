// xlsx and ods files written from their XML parts by hand, for the readers of published marks
// tables: each part is the XML a spreadsheet program writes (shared strings, numbers as values,
// repeated empty cells and rows), put into a zip archive of stored entries.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sheetfile {

// A cell: a text, or a number written as its decimal text; an empty text is no cell at all.
struct Cell {
    Cell(const char* text) : text(text) {}  // NOLINT: rows are written as lists of texts
    Cell(std::string text) : text(std::move(text)) {}
    std::string text;
    bool number = false;
};
inline Cell number(const char* decimal) {
    Cell cell(decimal);
    cell.number = true;
    return cell;
}
using Rows = std::vector<std::vector<Cell>>;
using Sheets = std::vector<std::pair<std::string, Rows>>;  // name, rows

inline std::uint32_t crc32Of(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}
inline void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// A zip archive of the parts, in order, each stored as it is.
inline std::string zipOf(const std::vector<std::pair<std::string, std::string>>& parts) {
    std::string archive;
    std::string directory;
    // Named references rather than a structured binding: clang 14 cannot capture a binding in the
    // lambda below.
    for (const auto& part : parts) {
        const std::string& name = part.first;
        const std::string& data = part.second;
        const std::uint32_t offset = static_cast<std::uint32_t>(archive.size());
        const std::uint32_t crc = crc32Of(data);
        auto common = [&](std::string& out) {
            put16(out, 20);      // version needed
            put16(out, 0);       // flags
            put16(out, 0);       // stored
            put16(out, 0);       // time
            put16(out, 0x5A21);  // date: 2025-01-01
            put32(out, crc);
            put32(out, static_cast<std::uint32_t>(data.size()));
            put32(out, static_cast<std::uint32_t>(data.size()));
            put16(out, static_cast<unsigned>(name.size()));
            put16(out, 0);  // extra field
        };
        put32(archive, 0x04034B50);
        common(archive);
        archive += name;
        archive += data;
        put32(directory, 0x02014B50);
        put16(directory, 20);  // version made by
        common(directory);
        put16(directory, 0);  // comment
        put16(directory, 0);  // disk
        put16(directory, 0);  // internal attributes
        put32(directory, 0);  // external attributes
        put32(directory, offset);
        directory += name;
    }
    const std::uint32_t directoryStart = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    put32(archive, 0x06054B50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, static_cast<unsigned>(parts.size()));
    put16(archive, static_cast<unsigned>(parts.size()));
    put32(archive, static_cast<std::uint32_t>(directory.size()));
    put32(archive, directoryStart);
    put16(archive, 0);
    return archive;
}

inline std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

inline std::string columnName(std::size_t column) {
    std::string name;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

inline const char* xmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// The parts of an xlsx workbook: texts in the shared strings (written after the sheets, as some
// programs do), or with inlineStrings in the cells themselves (t="inlineStr", as streaming writers
// put them); numbers as values, rows numbered by r, empty rows left out.
inline std::vector<std::pair<std::string, std::string>> xlsxParts(const Sheets& sheets,
                                                                  bool inlineStrings = false) {
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string relations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    std::vector<std::string> strings;
    std::vector<std::pair<std::string, std::string>> parts;
    std::string types =
        std::string(xmlDeclaration) +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
    std::string workbook = std::string(xmlDeclaration) + "<workbook xmlns=\"" + main + "\" xmlns:r=\"" +
                           relations + "\"><sheets>";
    std::string workbookRelations =
        std::string(xmlDeclaration) +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    std::vector<std::pair<std::string, std::string>> sheetParts;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const std::string number = std::to_string(s + 1);
        types +=
            "<Override PartName=\"/xl/worksheets/sheet" + number +
            ".xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        workbook += "<sheet name=\"" + escaped(sheets[s].first) + "\" sheetId=\"" + number + "\" r:id=\"rId" +
                    number + "\"/>";
        workbookRelations += "<Relationship Id=\"rId" + number + "\" Type=\"" + relations +
                             "/worksheet\" Target=\"worksheets/sheet" + number + ".xml\"/>";
        std::string sheet = std::string(xmlDeclaration) + "<worksheet xmlns=\"" + main + "\"><sheetData>";
        const Rows& rows = sheets[s].second;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            bool any = false;
            for (const Cell& cell : rows[r]) any = any || !cell.text.empty();
            if (!any) continue;
            const std::string row = std::to_string(r + 1);
            sheet += "<row r=\"" + row + "\">";
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const Cell& cell = rows[r][c];
                if (cell.text.empty()) continue;
                const std::string at = columnName(c) + row;
                if (cell.number) {
                    sheet += "<c r=\"" + at + "\"><v>" + cell.text + "</v></c>";
                } else if (inlineStrings) {
                    sheet +=
                        "<c r=\"" + at + "\" t=\"inlineStr\"><is><t>" + escaped(cell.text) + "</t></is></c>";
                } else {
                    sheet += "<c r=\"" + at + "\" t=\"s\"><v>" + std::to_string(strings.size()) + "</v></c>";
                    strings.push_back(cell.text);
                }
            }
            sheet += "</row>";
        }
        sheet += "</sheetData></worksheet>";
        sheetParts.emplace_back("xl/worksheets/sheet" + number + ".xml", sheet);
    }
    types += "</Types>";
    workbook += "</sheets></workbook>";
    workbookRelations += "<Relationship Id=\"rIdStrings\" Type=\"" + relations +
                         "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";
    std::string shared = std::string(xmlDeclaration) + "<sst xmlns=\"" + main + "\" count=\"" +
                         std::to_string(strings.size()) + "\" uniqueCount=\"" +
                         std::to_string(strings.size()) + "\">";
    for (const std::string& text : strings)
        shared += "<si><t xml:space=\"preserve\">" + escaped(text) + "</t></si>";
    shared += "</sst>";
    parts.emplace_back("[Content_Types].xml", types);
    parts.emplace_back(
        "_rels/.rels",
        std::string(xmlDeclaration) +
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"" +
            relations + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    parts.emplace_back("xl/workbook.xml", workbook);
    parts.emplace_back("xl/_rels/workbook.xml.rels", workbookRelations);
    for (auto& part : sheetParts) parts.push_back(std::move(part));
    parts.emplace_back("xl/sharedStrings.xml", shared);
    return parts;
}

inline std::string xlsxOf(const Sheets& sheets, bool inlineStrings = false) {
    return zipOf(xlsxParts(sheets, inlineStrings));
}

// An ods document: the mimetype first and stored, as the format asks; numbers as float cells with
// their value and a decimal-comma text; runs of empty cells and empty rows repeated, as spreadsheet
// programs write them.
inline std::string odsOf(const Sheets& sheets) {
    std::string content =
        std::string(xmlDeclaration) +
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
        "<office:body><office:spreadsheet>";
    for (const auto& [name, rows] : sheets) {
        content += "<table:table table:name=\"" + escaped(name) + "\">";
        std::size_t emptyRows = 0;
        auto flushEmptyRows = [&] {
            if (emptyRows == 0) return;
            content += "<table:table-row table:number-rows-repeated=\"" + std::to_string(emptyRows) +
                       "\"><table:table-cell table:number-columns-repeated=\"16\"/></table:table-row>";
            emptyRows = 0;
        };
        for (const auto& row : rows) {
            bool any = false;
            for (const Cell& cell : row) any = any || !cell.text.empty();
            if (!any) {
                ++emptyRows;
                continue;
            }
            flushEmptyRows();
            content += "<table:table-row>";
            std::size_t emptyCells = 0;
            for (const Cell& cell : row) {
                if (cell.text.empty()) {
                    ++emptyCells;
                    continue;
                }
                if (emptyCells > 1)
                    content += "<table:table-cell table:number-columns-repeated=\"" +
                               std::to_string(emptyCells) + "\"/>";
                else if (emptyCells == 1)
                    content += "<table:table-cell/>";
                emptyCells = 0;
                if (cell.number) {
                    std::string shown = cell.text;
                    for (char& c : shown)
                        if (c == '.') c = ',';
                    content += "<table:table-cell office:value-type=\"float\" office:value=\"" + cell.text +
                               "\"><text:p>" + shown + "</text:p></table:table-cell>";
                } else {
                    content += "<table:table-cell office:value-type=\"string\"><text:p>" +
                               escaped(cell.text) + "</text:p></table:table-cell>";
                }
            }
            content += "<table:table-cell table:number-columns-repeated=\"1000\"/></table:table-row>";
        }
        flushEmptyRows();
        content +=
            "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell "
            "table:number-columns-repeated=\"1024\"/></table:table-row></table:table>";
    }
    content += "</office:spreadsheet></office:body></office:document-content>";
    const std::string manifest =
        std::string(xmlDeclaration) +
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.2\">"
        "<manifest:file-entry manifest:full-path=\"/\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
        "</manifest:manifest>";
    return zipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                  {"content.xml", content},
                  {"META-INF/manifest.xml", manifest}});
}

}  // namespace sheetfile
