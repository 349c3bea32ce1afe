// The rows of xlsx and ods sheets written by hand from their XML parts.
#include "tool/io/spreadsheet_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/spreadsheet_files.h"

namespace {

using sheetfile::number;

struct Read {
    bool good;
    std::string error;
    std::vector<std::pair<long, std::vector<std::string>>> rows;
};

Read readRows(const std::string& bytes, std::string_view sheet = {}) {
    Read read;
    read.good = readSheetRows(
        bytes, spreadsheetKind(bytes), sheet,
        [&](const CsvRow& row) { read.rows.emplace_back(row.line, row.fields); }, read.error);
    return read;
}

const sheetfile::Sheets sample{
    {"Voti",
     {{"Giornata 5"}, {}, {"Nome", "", "Voto"}, {"Montipò", "P", number("6.5")}, {"", "", "", number("3")}}},
    {"Altro", {{"niente"}}}};

TEST(SpreadsheetRows, BothFormatsGiveTheSameRows) {
    const std::vector<std::pair<long, std::vector<std::string>>> expected{
        {1, {"Giornata 5"}}, {3, {"Nome", "", "Voto"}}, {4, {"Montipò", "P", "6.5"}}, {5, {"", "", "", "3"}}};
    for (const std::string& bytes : {sheetfile::xlsxOf(sample), sheetfile::odsOf(sample)}) {
        Read read = readRows(bytes);
        ASSERT_TRUE(read.good) << read.error;
        EXPECT_EQ(read.rows, expected);
    }
    EXPECT_EQ(spreadsheetKind(sheetfile::xlsxOf(sample)), SpreadsheetKind::xlsx);
    EXPECT_EQ(spreadsheetKind(sheetfile::odsOf(sample)), SpreadsheetKind::ods);
    EXPECT_EQ(spreadsheetKind("Nome;Voto\n"), SpreadsheetKind::none);
}

TEST(SpreadsheetRows, TextsInTheCellsThemselvesAreRead) {
    // A streaming writer puts every text in its cell (t="inlineStr"), in the second sheet here.
    const std::vector<std::pair<long, std::vector<std::string>>> expected{{1, {"niente"}}};
    Read read = readRows(sheetfile::xlsxOf(sample, true), "Altro");
    ASSERT_TRUE(read.good) << read.error;
    EXPECT_EQ(read.rows, expected);
    read = readRows(sheetfile::xlsxOf(sample, true));
    ASSERT_TRUE(read.good) << read.error;
    ASSERT_EQ(read.rows.size(), 4u);
    EXPECT_EQ(read.rows[2].second, (std::vector<std::string>{"Montipò", "P", "6.5"}));
    // Rich-text runs joined, a phonetic run left out, a row and a cell without their reference
    // following the ones before, an entity decoded.
    auto parts = sheetfile::xlsxParts({{"Voti", {{"Nome", "Voto"}}}}, true);
    std::string& sheet = parts[4].second;
    ASSERT_EQ(parts[4].first, "xl/worksheets/sheet1.xml");
    sheet.replace(sheet.find("</sheetData>"), 0,
                  "<row><c r=\"A2\" t=\"inlineStr\"><is><r><t>MONTIPO</t></r><r><rPr><b/></rPr>"
                  "<t xml:space=\"preserve\">' </t></r><rPh><t>x</t></rPh></is></c><c t=\"inlineStr\">"
                  "<is><t>6 &amp; mezzo</t></is></c></row>");
    read = readRows(sheetfile::zipOf(parts));
    ASSERT_TRUE(read.good) << read.error;
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[1], (std::pair<long, std::vector<std::string>>{2, {"MONTIPO' ", "6 & mezzo"}}));
}

TEST(SpreadsheetRows, NumbersAreReadAsTheSheetShowsThem) {
    // A mark a formula worked out carries the binary noise of its sum; the sheet shows 15 digits.
    const sheetfile::Sheets noisy{
        {"Voti",
         {{number("6.4999999999999991"), number("6.0000000000000009"), number("101"), number("0.5")}}}};
    for (const std::string& bytes : {sheetfile::xlsxOf(noisy), sheetfile::odsOf(noisy)}) {
        Read read = readRows(bytes);
        ASSERT_TRUE(read.good) << read.error;
        ASSERT_EQ(read.rows.size(), 1u);
        EXPECT_EQ(read.rows[0].second, (std::vector<std::string>{"6.5", "6", "101", "0.5"}));
    }
}

TEST(SpreadsheetRows, ASheetByName) {
    for (const std::string& bytes : {sheetfile::xlsxOf(sample), sheetfile::odsOf(sample)}) {
        Read read = readRows(bytes, "Altro");
        ASSERT_TRUE(read.good) << read.error;
        ASSERT_EQ(read.rows.size(), 1u);
        EXPECT_EQ(read.rows[0].second, std::vector<std::string>{"niente"});
        read = readRows(bytes, "Terzo");
        EXPECT_FALSE(read.good);
        EXPECT_EQ(read.error, "has no sheet 'Terzo'; its sheets: 'Voti', 'Altro'");
    }
}

TEST(SpreadsheetRows, ADamagedFileIsAnErrorNotAnAbort) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    std::string cutXlsx = sheetfile::xlsxOf(sample);
    cutXlsx.resize(cutXlsx.size() / 2);
    std::string cutOds = sheetfile::odsOf(sample);
    cutOds.resize(cutOds.size() / 2);
    const Case cases[] = {
        {"xlsx cut in half", cutXlsx, "is a zip archive, but no xlsx or ods spreadsheet that can be read"},
        {"ods cut in half", cutOds, "is a zip archive, but no xlsx or ods spreadsheet that can be read"},
        {"a sheet that is no XML",
         sheetfile::zipOf({{"[Content_Types].xml", "<Types"}, {"xl/workbook.xml", "<workbook><sheets"}}),
         "is a zip archive, but no xlsx or ods spreadsheet that can be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Read read = readRows(c.bytes);
        EXPECT_FALSE(read.good);
        EXPECT_EQ(read.error, c.error);
    }
    // A workbook whose sheet part is not well-formed: liborcus's exception becomes the error.
    sheetfile::Sheets broken{{"Voti", {{"Nome", "Voto"}}}};
    std::string bytes = sheetfile::xlsxOf(broken);
    std::size_t at = bytes.find("</sheetData>");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 12, "<sheetData<<");
    Read read = readRows(bytes);
    EXPECT_FALSE(read.good);
    EXPECT_TRUE(read.error.starts_with("is not a readable xlsx spreadsheet: ")) << read.error;
}

}  // namespace
