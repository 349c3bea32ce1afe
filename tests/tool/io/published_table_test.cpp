// The published layout read from CSV, xlsx and ods: the same table in each gives the same players.
#include "tool/io/published_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/spreadsheet_files.h"

namespace {

using sheetfile::number;

// What a test compares of each player's row.
struct Seen {
    long line;
    std::string name, role, club, vote, gf, amm;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << s.line << " " << s.name << "/" << s.role << "/" << s.club << "/" << s.vote << "/" << s.gf
               << "/" << s.amm;
}

struct Reading {
    bool good = false;
    std::vector<Seen> players;
    std::vector<std::string> problems;
};

Reading readPublished(const std::string& bytes, const TableOptions& options = {}) {
    Reading reading;
    Problems problems;
    PublishedTable table("voti", problems, [&](const PublishedRow& row) {
        Seen seen{row.line, row.name, row.role, row.club, row.vote, "", ""};
        for (const auto& [heading, text] : row.columns) {
            if (heading == "Gf") seen.gf = text;
            if (heading == "AMM") seen.amm = text;
        }
        reading.players.push_back(seen);
    });
    std::string error;
    bool read = readTableRows(
        bytes, options, [&](const CsvRow& row) { table.take(row); }, error);
    if (!read) problems.add("voti", error);
    reading.good = read && table.finish();
    reading.problems = problems.lines();
    return reading;
}

// The table as a site publishes it: a title, a blank row, the header, a club row before each
// club's block, the header again for the second club, a coach, a row without a name.
const std::vector<Seen> expected{
    {5, "MONTIPO'", "P", "Verona", "6,5", "0", ""},
    {6, "Dawidowicz", "D", "Verona", "s.v.", "", "1"},
    {7, "MARTINEZ L.", "A", "Verona", "7", "2", ""},
    {11, "Çalhanoğlu", "C", "Inter", "6*", "1", "0"},
};

const std::string csvText =
    "\xEF\xBB\xBF"
    "Voti Serie A - giornata 5;;;;\r\n"
    ";;;;\r\n"
    "Cod.;Ruolo;Nome;Voto;Gf;AMM\r\n"
    "Verona;;;;;\r\n"
    "101;P;MONTIPO';6,5;0;\r\n"
    "102;D;Dawidowicz;s.v.;;1\r\n"
    "103;A;\"MARTINEZ L.\";7;2;\r\n"
    "Cod.;Ruolo;Nome;Voto;Gf;AMM\r\n"
    "Inter;;;;;\r\n"
    "201;ALL;Inzaghi;;;\r\n"
    "202;C;Çalhanoğlu;6*;1;0\r\n"
    "203;C;;6;;\r\n";

sheetfile::Sheets sheets() {
    return {{"Voti",
             {{"Voti Serie A - giornata 5"},
              {},
              {"Cod.", "Ruolo", "Nome", "Voto", "Gf", "AMM"},
              {"Verona"},
              {number("101"), "P", "MONTIPO'", number("6.5"), number("0")},
              {number("102"), "D", "Dawidowicz", "s.v.", "", number("1")},
              {number("103"), "A", "MARTINEZ L.", number("7"), number("2")},
              {"Cod.", "Ruolo", "Nome", "Voto", "Gf", "AMM"},
              {"Inter"},
              {number("201"), "ALL", "Inzaghi"},
              {number("202"), "C", "Çalhanoğlu", "6*", number("1"), number("0")},
              {number("203"), "C", "", number("6")}}}};
}

TEST(PublishedTable, TheSameTableInEveryFormat) {
    Reading csv = readPublished(csvText);
    ASSERT_TRUE(csv.good) << ::testing::PrintToString(csv.problems);
    EXPECT_EQ(csv.players, expected);

    for (const std::string& bytes : {sheetfile::xlsxOf(sheets()), sheetfile::odsOf(sheets())}) {
        Reading sheet = readPublished(bytes);
        ASSERT_TRUE(sheet.good) << ::testing::PrintToString(sheet.problems);
        std::vector<Seen> sheetExpected = expected;
        for (Seen& seen : sheetExpected)
            if (seen.vote == "6,5") seen.vote = "6.5";  // the cell's number
        EXPECT_EQ(sheet.players, sheetExpected);
    }
}

TEST(PublishedTable, SeparatorFromTheHeaderLine) {
    struct Case {
        const char* text;
        char separator;
    };
    const Case cases[] = {
        {"Giornata 5, Serie A\nCod.;Ruolo;Nome;Voto\n", ';'},
        {"Titolo; con punto e virgola\nNome,Voto,Gf\n", ','},
        {"Nome\tVoto\n", '\t'},
        {"player;mark\n", ';'},
        {"matchday,player,mark\n", ','},
        {"nothing to go by\n", ','},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(detectSeparator(c.text), c.separator);
    }
}

TEST(PublishedTable, RefusedFiles) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"a decimal comma unquoted in a comma file",
         "Nome,Voto,Gf\nBrivio,6,5,1\nRavasi,\"6,5\",0\nColombo,7,0,,\n",
         {"voti:2: 4 fields, but the header names 3 columns; a value with a decimal comma in a "
          "comma-separated "
          "file must be quoted (\"6,5\")"}},
        {"no header",
         "Titolo\nBrivio;6\n",
         {"voti: has no header row naming the columns Nome and Voto (or player and mark)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reading reading = readPublished(c.text);
        EXPECT_FALSE(reading.good);
        EXPECT_EQ(reading.problems, c.problems);
    }
}

TEST(PublishedTable, Votes) {
    struct Case {
        const char* text;
        bool good;
        std::optional<int> tenths;
    };
    const Case cases[] = {
        {"6,5", true, 65},
        {"6.5", true, 65},
        {" 7 ", true, 70},
        {"s.v.", true, std::nullopt},
        {"S.V.", true, std::nullopt},
        {"sv", true, std::nullopt},
        {"6*", true, std::nullopt},
        {"-", true, std::nullopt},
        {"", true, std::nullopt},
        {"6,25", false, std::nullopt},
        {"sei", false, std::nullopt},
        {"0", false, std::nullopt},
        {"13", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<int> tenths = 99;
        std::string error;
        EXPECT_EQ(readVote(c.text, tenths, error), c.good) << error;
        if (c.good) {
            EXPECT_EQ(tenths, c.tenths);
        }
    }
}

}  // namespace
