// The inline-string cells of an xlsx sheet: a cell of type inlineStr holds its text in the sheet
// itself, inside its <is> element, instead of in the shared strings (some writers put every text of a
// sheet there). liborcus 0.17 reads such a cell as no cell at all, so they are read here, from the
// sheet's XML, with liborcus's zip archive and SAX parser.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct InlineStringCell {
    long row = 0;     // from 0
    long column = 0;  // from 0
    std::string text;
};

// The inline-string cells of the sheet at sheetIndex (0: the workbook's first) of the xlsx bytes, in
// the order of the sheet; none when the workbook or the sheet cannot be found or read.
std::vector<InlineStringCell> xlsxInlineStrings(std::string_view bytes, std::size_t sheetIndex);
