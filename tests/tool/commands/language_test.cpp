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

}  // namespace
}  // namespace tool
