// CSV texts through libcsv: rows with the line that ends them, the byte-order mark and the chosen
// separator; a table's columns by name; and what the writer quotes comes back as it was.
#include "tool/io/csv_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

using ::testing::ElementsAre;

struct Parsed {
    bool good = false;
    std::string error;
    std::vector<std::vector<std::string>> rows;
    std::vector<long> lines;
};

Parsed parse(std::string_view text, char separator = ',') {
    Parsed parsed;
    parsed.good = parseCsv(
        text, separator,
        [&](const CsvRow& row) {
            parsed.rows.push_back(row.fields);
            parsed.lines.push_back(row.line);
        },
        parsed.error);
    return parsed;
}

TEST(CsvTable, RowsKeepTheLineThatEndsThem) {
    struct Case {
        const char* what;
        std::string text;
        char separator;
        std::vector<std::vector<std::string>> rows;
        std::vector<long> lines;
    };
    const Case cases[] = {
        {"plain", "a,b\n1,2\n", ',', {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"no last line end", "a,b\n1,2", ',', {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"CR LF", "a,b\r\n1,2\r\n", ',', {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "a,b\n",
         ',',
         {{"a", "b"}},
         {1}},
        {"quoted separator, quote and line end",
         "a\n\"x,\"\"y\"\"\nz\"\n2\n",
         ',',
         {{"a"}, {"x,\"y\"\nz"}, {"2"}},
         {1, 3, 4}},
        {"Italian separator", "a;b\n6,5;7\n", ';', {{"a", "b"}, {"6,5", "7"}}, {1, 2}},
        {"empty fields", "a,,\n", ',', {{"a", "", ""}}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Parsed parsed = parse(c.text, c.separator);
        ASSERT_TRUE(parsed.good) << parsed.error;
        EXPECT_EQ(parsed.rows, c.rows);
        EXPECT_EQ(parsed.lines, c.lines);
    }
}

TEST(CsvTable, MalformedCsvIsRefusedAtItsLine) {
    Parsed unclosed = parse("a,b\n1,\"2\n3\n");
    EXPECT_FALSE(unclosed.good);
    EXPECT_THAT(unclosed.error, ::testing::StartsWith("line 3: "));
    Parsed stray = parse("a\nx\"y\"\n");
    EXPECT_FALSE(stray.good);
    EXPECT_THAT(stray.error, ::testing::StartsWith("line 2: "));
}

constexpr std::array<std::string_view, 2> required{"player", "mark"};
constexpr std::array<std::string_view, 1> optional{"bonus"};

struct Read {
    bool good = false;
    Problems problems;
    std::vector<std::string> players, marks, bonuses;
};

Read readTable(const std::string& text) {
    ScratchFolder scratch;
    std::ofstream("marks.csv", std::ios::binary) << text;
    Read read;
    CsvTable table;
    read.good = table.read("marks.csv", ',', required, optional, read.problems, [&](const CsvRow& row) {
        read.players.emplace_back(table.field(row, "player"));
        read.marks.emplace_back(table.field(row, "mark"));
        read.bonuses.emplace_back(table.field(row, "bonus"));
    });
    return read;
}

TEST(CsvTable, ColumnsAreFoundByNameInAnyCaseAndOrder) {
    Read read = readTable(" Mark ,PLAYER\n6.5,Rossi\n7\n");
    ASSERT_TRUE(read.good) << read.problems.lines().front();
    EXPECT_THAT(read.players, ElementsAre("Rossi", ""));  // a short row: the missing field is empty
    EXPECT_THAT(read.marks, ElementsAre("6.5", "7"));
    EXPECT_THAT(read.bonuses, ElementsAre("", ""));  // an optional column left out
}

TEST(CsvTable, AWrongHeaderHandsOnNoRow) {
    struct Case {
        const char* text;
        std::vector<std::string> problems;
    };
    for (const Case& c : {
             Case{"player,mark,goals\nRossi,6,1\n", {"marks.csv:1: unknown column 'goals'"}},
             Case{"player\nRossi\n", {"marks.csv:1: no column 'mark'"}},
             Case{"", {"marks.csv: is empty; the first line names the columns"}},
             Case{"player,mark\n\"Rossi,6\n", {"marks.csv: line 2: "}},
         }) {
        SCOPED_TRACE(c.text);
        Read read = readTable(c.text);
        EXPECT_FALSE(read.good);
        EXPECT_TRUE(read.players.empty());
        ASSERT_EQ(read.problems.lines().size(), c.problems.size());
        EXPECT_THAT(read.problems.lines().front(), ::testing::StartsWith(c.problems.front()));
    }
    ScratchFolder scratch;
    Problems problems;
    CsvTable table;
    EXPECT_FALSE(table.read("missing.csv", ',', required, optional, problems, [](const CsvRow&) {}));
    EXPECT_THAT(problems.lines(), ElementsAre("missing.csv: cannot be opened: No such file or directory"));
}

TEST(CsvTable, ARowLongerThanItsHeaderIsRefusedAtItsLine) {
    // An unquoted decimal comma in a comma file makes one field more: 6,5 would be read as a mark of 6.
    Read read = readTable("player,mark\nRossi,6,5\nVerdi,7,,\nBianchi,6.5, ,x\n");
    EXPECT_FALSE(read.good);
    EXPECT_THAT(
        read.problems.lines(),
        ElementsAre("marks.csv:2: 3 fields, but the header names 2 columns; a value with a comma in a "
                    "comma-separated file must be quoted (a decimal comma: \"6,5\")",
                    "marks.csv:4: 4 fields, but the header names 2 columns; a value with a comma in a "
                    "comma-separated file must be quoted (a decimal comma: \"6,5\")"));
    EXPECT_THAT(read.players, ElementsAre("Verdi")) << "empty trailing fields are no extra field";
}

TEST(CsvTable, WhatTheWriterQuotesComesBackAsItWas) {
    const std::vector<std::string> fields{"plain", "a,b", "say \"hi\"", " padded ", "two\nlines", "6,5", ""};
    for (char separator : {',', ';'}) {
        SCOPED_TRACE(separator);
        std::string text;
        CsvWriter writer(text, separator);
        writer.row(fields);
        Parsed parsed = parse(text, separator);
        ASSERT_TRUE(parsed.good) << parsed.error;
        ASSERT_EQ(parsed.rows.size(), 1u);
        EXPECT_EQ(parsed.rows[0], fields);
    }
    std::string text;
    CsvWriter(text, ',').row({"plain", "6.5"});
    EXPECT_EQ(text, "plain,6.5\n");  // nothing quoted that needs no quotes
}

// Rows written field by field, as the exports write them, get the quoting and the formula guard of a
// whole row; numbers are their digits; a record text stops at its NUL, loses its trailing blanks and
// is written as UTF-8.
TEST(CsvWriter, FieldByFieldQuotesAndGuardsAsAWholeRow) {
    struct Case {
        const char* what;
        char separator;
        std::function<void(CsvWriter&)> write;
        std::string_view expected;
    };
    const Case cases[] = {
        {"formulas guarded, signed numbers bare", ',',
         [](CsvWriter& csv) {
             csv.field("=SUM(A1)");
             csv.field("-5");
             csv.number(-12);
             csv.field("'=x");
             csv.field("'plain");
             csv.field("@cmd");
         },
         "\"'=SUM(A1)\",-5,-12,\"''=x\",'plain,\"'@cmd\"\n"},
        {"separator, quote, blanks and line end quoted", ';',
         [](CsvWriter& csv) {
             csv.field("6,5");
             csv.field("a;b");
             csv.field(" x");
             csv.field("say \"hi\"");
             csv.field("two\nlines");
         },
         "6,5;\"a;b\";\" x\";\"say \"\"hi\"\"\";\"two\nlines\"\n"},
        {"a lone empty field quoted", ',', [](CsvWriter& csv) { csv.field(""); }, "\"\"\n"},
        {"empty fields beside others bare", ',',
         [](CsvWriter& csv) {
             csv.field("");
             csv.field("");
         },
         ",\n"},
        {"a byte-order mark opening the text", ',', [](CsvWriter& csv) { csv.field("\xEF\xBB\xBFx"); },
         "\"\xEF\xBB\xBFx\"\n"},
        {"record texts", ',',
         [](CsvWriter& csv) {
             csv.recordField(std::string_view("Ros\"si  \0zz", 11));
             csv.recordField(
                 "\x8A"
                 "ABC ");
             csv.recordField(std::string_view("\0\0", 2));
             csv.recordField("=1+1");
         },
         "\"Ros\"\"si\",\xC3\xA8"
         "ABC,,\"'=1+1\"\n"},
        {"cells made once, as fields write them", '.',
         [](CsvWriter& csv) {
             for (const char* text : {"6.5", "=x", "", "a"}) csv.cellField(csv.cell(text));
         },
         "\"6.5\".\"'=x\"..a\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        CsvWriter csv(text, c.separator);
        c.write(csv);
        csv.endRow();
        EXPECT_EQ(text, c.expected);
    }
}

}  // namespace
