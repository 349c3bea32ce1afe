// The season command in the user's language: a few of its messages (a help text, a usage error, a
// refused value, a table with a decimal number) under English and Italian locales, each chosen the
// ways a user chooses one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

struct Said {
    std::vector<std::string> arguments;
    bool onError;  // the text is on standard error, else on standard output
    std::string english;
    std::string italian;
};

const std::vector<Said>& sayings() {
    static const std::vector<Said> said{
        {{"--help"}, false, "Usage: vividav-league", "Uso: vividav-league"},
        {{"squad", "add", "--help"},
         false,
         "the player's name, at most 19 characters",
         "il nome del giocatore, al più 19 caratteri"},
        {{"squad", "add", leagueName}, true, "--name is required", "--name è obbligatorio"},
        {{"squad", "add", leagueName, "--name", "Nuovo", "--number", "123", "--role", "P"},
         true,
         "list number '123' is longer than 2 characters",
         "il numero di lista '123' è più lungo di 2 caratteri"},
        // Rossi's one mark, 6.5 less a penalty of 1: the average with a decimal point or comma.
        {{"squad", "list", leagueName}, false, "   5.50", "   5,50"},
    };
    return said;
}

// The locales a user may have, with the language each gives.
struct Locale {
    std::vector<std::string> variables;
    bool italian;
};
const Locale locales[] = {
    {{"LANG=C.UTF-8"}, false},
    {{"LANG=en_GB.UTF-8"}, false},
    {{"LC_ALL=C", "LANGUAGE=it"}, false},  // the C locale asked for outright keeps the messages as written
    {{"LANG=it_IT.UTF-8"}, true},
    {{"LC_ALL=it_IT.UTF-8", "LANG=C.UTF-8"}, true},
    {{"LANGUAGE=it"}, true},       // a language without a locale
    {{"LANG=it_CH.UTF-8"}, true},  // an Italian locale this machine has not generated
};

std::string described(const Locale& locale) {
    std::string text;
    for (const std::string& variable : locale.variables) text += variable + " ";
    return text;
}

class MessagesInLanguage : public ToolTest {};

TEST_F(MessagesInLanguage, EnglishOrItalianAsTheLocaleSays) {
    for (const Locale& locale : locales) {
        for (const Said& said : sayings()) {
            const RunResult run = runToolUnder(locale.variables, said.arguments);
            const std::string& text = said.onError ? run.err : run.out;
            const std::string& expected = locale.italian ? said.italian : said.english;
            const std::string& other = locale.italian ? said.english : said.italian;
            EXPECT_THAT(text, HasSubstr(expected)) << described(locale) << said.arguments[0];
            EXPECT_THAT(text, ::testing::Not(HasSubstr(other))) << described(locale) << said.arguments[0];
        }
    }
}

// Files keep their language-free form under any locale: the CSV export's headings and points.
TEST_F(MessagesInLanguage, ExportKeepsEnglishHeadingsAndThePoint) {
    const RunResult run = runToolUnder({"LANG=it_IT.UTF-8"}, {"export", leagueName, "--out", "out"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(readFile("out/squad.csv"), HasSubstr("number,name,role,capped\n"));
    EXPECT_THAT(readFile("out/marks.csv"),
                HasSubstr("matchday,player,mark,bonus,penalty,fielded\n1,Rossi,6.5,0,1,yes"));
}

// The Italian headings (and sì) stand for the English ones: the same season from either, byte for byte.
TEST_F(MessagesInLanguage, ItalianHeadingsReadAsTheEnglishOnes) {
    writeFile("squad-en.csv", "number,name,role,capped\n1,Rossi,P,no\n2,Bianchi,D,yes\n");
    writeFile("squad-it.csv", "Numero,NOME,ruolo,tetto\n1,Rossi,P,no\n2,Bianchi,D,sì\n");
    writeFile("marks-en.csv",
              "matchday,player,mark,bonus,penalty,fielded\n3,Rossi,6.5,0,1,yes\n3,2,7,3,0,no\n");
    writeFile("marks-it.csv",
              "giornata;giocatore;voto;bonus;malus;in_campo\n3;Rossi;6,5;0;1;sì\n3;2;7;3;0;no\n");
    for (const char* language : {"en", "it"}) {
        const std::string file = std::string("SEASON-") + language + ".QDL";
        const std::string sep = language == std::string("it") ? ";" : ",";
        ASSERT_EQ(runTool({"new", file, "--squad", std::string("squad-") + language + ".csv"}).exitCode, 0);
        const RunResult marks =
            runTool({"marks", "import", file, std::string("marks-") + language + ".csv", "--sep", sep});
        ASSERT_EQ(marks.exitCode, 0) << marks.err;
    }
    EXPECT_EQ(readFile("SEASON-it.QDL"), readFile("SEASON-en.QDL"));
    // A missing column is named with its Italian heading too.
    writeFile("no-mark.csv", "giocatore\nRossi\n");
    EXPECT_THAT(runTool({"marks", "import", "SEASON-it.QDL", "no-mark.csv", "--matchday", "1"}).err,
                HasSubstr("no column 'mark' (or 'voto')"));
}

}  // namespace
}  // namespace tool
