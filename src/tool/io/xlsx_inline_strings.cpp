// The inline-string cells of an xlsx sheet, read from its XML: the workbook found through the
// package's relationships, the sheet through the workbook's, then every <c t="inlineStr"> with the
// texts of its <is> (its rich-text runs joined, its phonetic runs left out).
#include "tool/io/xlsx_inline_strings.h"

#include <exception>
#include <optional>
#include <orcus/sax_parser.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

namespace {

std::optional<std::string> entryText(const orcus::zip_archive& archive, const std::string& name) {
    std::vector<unsigned char> buffer;
    if (!archive.read_file_entry(name, buffer)) return std::nullopt;
    return std::string(buffer.begin(), buffer.end());
}

// The Target of each relationship of a .rels part, by its Id, and of the first of a Type's ending.
struct Relationships : orcus::sax_handler {
    std::vector<std::pair<std::string, std::string>> idTargets;
    std::string officeDocument;
    std::string id, target, type;
    void attribute(const orcus::sax::parser_attribute& attribute) {
        if (attribute.name == "Id") id = attribute.value;
        if (attribute.name == "Target") target = attribute.value;
        if (attribute.name == "Type") type = attribute.value;
    }
    void start_element(const orcus::sax::parser_element& element) {
        if (element.name == "Relationship") {
            idTargets.emplace_back(id, target);
            if (officeDocument.empty() && type.ends_with("/officeDocument")) officeDocument = target;
        }
        id.clear();
        target.clear();
        type.clear();
    }
};

// The relationship id (r:id) of each <sheet> of the workbook, in order.
struct WorkbookSheets : orcus::sax_handler {
    std::vector<std::string> ids;
    std::string id;
    void attribute(const orcus::sax::parser_attribute& attribute) {
        if (attribute.name == "id" && !attribute.ns.empty()) id = attribute.value;
    }
    void start_element(const orcus::sax::parser_element& element) {
        if (element.name == "sheet") ids.push_back(id);
        id.clear();
    }
};

// An A1 reference's row and column from 0 ("C12": 11, 2); false for anything else.
bool readReference(std::string_view reference, long& row, long& column) {
    std::size_t i = 0;
    long c = 0, r = 0;
    for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && c <= 1 << 14; ++i)
        c = c * 26 + (reference[i] - 'A' + 1);
    for (; i < reference.size() && reference[i] >= '0' && reference[i] <= '9' && r <= 1 << 21; ++i)
        r = r * 10 + (reference[i] - '0');
    if (i != reference.size() || c == 0 || r == 0) return false;
    row = r - 1;
    column = c - 1;
    return true;
}

// The sheet's cells of type inlineStr; a cell or row without its reference follows the one before.
struct InlineCells : orcus::sax_handler {
    std::vector<InlineStringCell> cells;
    std::string reference, type;
    long row = -1, column = -1;
    bool inInline = false, inText = false, inPhonetic = false;
    std::string text;

    void attribute(const orcus::sax::parser_attribute& attribute) {
        if (attribute.name == "r") reference = attribute.value;
        if (attribute.name == "t") type = attribute.value;
    }
    void start_element(const orcus::sax::parser_element& element) {
        if (element.name == "row") {
            long ignored = 0;
            const bool given = !reference.empty() && readReference("A" + reference, row, ignored);
            if (!given) ++row;
            column = -1;
        } else if (element.name == "c") {
            long r = row;
            if (!reference.empty() && readReference(reference, r, column))
                row = r;
            else
                ++column;
            inInline = type == "inlineStr";
            text.clear();
        } else if (element.name == "rPh") {
            inPhonetic = true;
        } else if (element.name == "t") {
            inText = inInline && !inPhonetic;
        }
        reference.clear();
        type.clear();
    }
    void end_element(const orcus::sax::parser_element& element) {
        if (element.name == "t") inText = false;
        if (element.name == "rPh") inPhonetic = false;
        if (element.name == "c" && inInline) {
            if (!text.empty()) cells.push_back(InlineStringCell{row, column, text});
            inInline = false;
        }
    }
    void characters(std::string_view value, bool) {
        if (inText) text += value;
    }
};

template <typename Handler>
bool parse(const std::string& xml, Handler& handler) {
    try {
        orcus::sax_parser<Handler> parser(xml.data(), xml.size(), false, handler);
        parser.parse();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// A relationship's target as a path in the archive: from the root when it starts with '/', else
// beside the part whose relationship it is.
std::string partPath(const std::string& folder, const std::string& target) {
    return target.starts_with('/') ? target.substr(1) : folder + target;
}

std::string folderOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

}  // namespace

std::vector<InlineStringCell> xlsxInlineStrings(std::string_view bytes, std::size_t sheetIndex) {
    try {
        orcus::zip_archive_stream_blob stream(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              bytes.size());
        orcus::zip_archive archive(&stream);
        archive.load();
        Relationships package;
        std::optional<std::string> xml = entryText(archive, "_rels/.rels");
        if (!xml || !parse(*xml, package) || package.officeDocument.empty()) return {};
        const std::string workbook = partPath("", package.officeDocument);
        WorkbookSheets sheets;
        Relationships workbookRelations;
        const std::string folder = folderOf(workbook);
        xml = entryText(archive, workbook);
        if (!xml || !parse(*xml, sheets) || sheetIndex >= sheets.ids.size()) return {};
        xml = entryText(archive, folder + "_rels/" + workbook.substr(folder.size()) + ".rels");
        if (!xml || !parse(*xml, workbookRelations)) return {};
        for (const auto& [id, target] : workbookRelations.idTargets) {
            if (id != sheets.ids[sheetIndex]) continue;
            InlineCells cells;
            xml = entryText(archive, partPath(folder, target));
            if (!xml || !parse(*xml, cells)) return {};
            return std::move(cells.cells);
        }
    } catch (const std::exception&) {
    }
    return {};
}
