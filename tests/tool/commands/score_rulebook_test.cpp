// The team's score under the league's rulebook: the defence modifier (below, on and above each band;
// too few defenders; a goalkeeper replaced from the bench), the home factor, and the replacements the
// rulebook allows, each total worked out by hand; --write stores the total with them.
#include <gmock/gmock.h>

#include <cctype>

#include "tool/tool_fixture.h"

namespace tool {
namespace {

using ::testing::HasSubstr;

// The bands of the defaults: from 6.0 one point, from 6.5 three, from 7.0 six; two points at home.
constexpr const char* modifierRules =
    "[fattore_campo]\ncasa = 2.0\n\n[modificatore_difesa]\ndifensori = 4\n"
    "fasce = [[6.0, 1.0], [6.5, 3.0], [7.0, 6.0]]\n";

struct Mark {
    int player;
    int mark;
    int bonus = 0;
};

// Starters 1 to 11: Rossi P; Bianchi, Verdi, Neri, Gialli D; Russo, Ferrari, Esposito, Romano C;
// Colombo, Ricci A. Bench 12 to 15: Marino P, Conti D, Greco C, Bruno A. The midfielders and forwards
// have 6.0 each (36 points together); the goalkeeper and the defenders have the marks given (0: none).
std::string modifierSeason(int keeper, const std::vector<int>& defenders, const std::vector<Mark>& more,
                           bool home = true) {
    std::string file = season::leagueFile({{"Rossi", " 1", 'P'},
                                           {"Bianchi", " 2", 'D'},
                                           {"Verdi", " 3", 'D'},
                                           {"Neri", " 4", 'D'},
                                           {"Gialli", " 5", 'd'},
                                           {"Russo", " 6", 'C'},
                                           {"Ferrari", " 7", 'C'},
                                           {"Esposito", " 8", 'C'},
                                           {"Romano", " 9", 'C'},
                                           {"Colombo", "10", 'A'},
                                           {"Ricci", "11", 'A'},
                                           {"Marino", "12", 'P'},
                                           {"Conti", "13", 'D'},
                                           {"Greco", "14", 'C'},
                                           {"Bruno", "15", 'A'}});
    for (int k = 1; k <= 15; ++k) season::setSlot(file, 1, k, std::string(file, season::playerAt(k), 19));
    file[season::matchdayAt(1) + season::venue] = home ? 'C' : 'T';
    season::setMark(file, 1, 1, keeper, 0, 0);
    for (std::size_t d = 0; d < defenders.size(); ++d)
        season::setMark(file, 2 + static_cast<int>(d), 1, defenders[d], 0, 0);
    for (int p = 6; p <= 11; ++p) season::setMark(file, p, 1, 60, 0, 0);
    for (const Mark& mark : more) season::setMark(file, mark.player, 1, mark.mark, mark.bonus, 0);
    return file;
}

struct ModifierCase {
    const char* what;
    std::string file;
    std::vector<std::string> options;
    const char* modifierLine;
    const char* homeLine;
    const char* total;
};

const ModifierCase modifierCases[] = {
    // 6.0 + 6.0 + 6.0 + 5.5 = 23.5 / 4 = 5.875; 28.5 + 36 = 64.5, + 2 at home.
    {"below the first band",
     modifierSeason(60, {60, 60, 55, 50}, {}),
     {},
     "defence modifier: average 5.875 of the goalkeeper and the three best of 4 defenders: 0\n",
     "home factor: +2 (home match)\n",
     "66.5"},
    {"on the first band",
     modifierSeason(60, {60, 60, 60, 50}, {}),
     {},
     "average 6 of the goalkeeper and the three best of 4 defenders: +1\n",
     "home factor: +2",
     "68"},
    // 6.5 + 18 = 24.5 / 4 = 6.125; 29 + 36 + 1 + 2.
    {"above the first band", modifierSeason(65, {60, 60, 60, 45}, {}), {}, "average 6.125 of", "+2", "68"},
    // 6.5 + 6.5 + 6.5 + 6.4 = 25.9 / 4 = 6.475; 29.9 + 36 + 1 + 2.
    {"just below the second band",
     modifierSeason(65, {65, 65, 64, 40}, {}),
     {},
     "average 6.475 of the goalkeeper and the three best of 4 defenders: +1\n",
     "+2",
     "68.9"},
    {"on the second band",
     modifierSeason(65, {65, 65, 65, 40}, {}),
     {},
     "average 6.5 of the goalkeeper and the three best of 4 defenders: +3\n",
     "+2",
     "71"},
    // 7 + 19.5 = 26.5 / 4 = 6.625; 30.5 + 36 + 3 + 2.
    {"above the second band", modifierSeason(70, {65, 65, 65, 40}, {}), {}, "average 6.625 of", "+2", "71.5"},
    {"on the third band",
     modifierSeason(70, {70, 70, 70, 40}, {}),
     {},
     "average 7 of the goalkeeper and the three best of 4 defenders: +6\n",
     "+2",
     "76"},
    // 8 + 22.5 = 30.5 / 4 = 7.625; 35.5 + 36 + 6 + 2.
    {"above the last band", modifierSeason(80, {75, 75, 75, 50}, {}), {}, "average 7.625 of", "+2", "79.5"},
    {"a bonus is not in the average",
     modifierSeason(60, {60, 60, 55, 50}, {{4, 55, 30}}),
     {},
     "average 5.875 of",
     "+2",
     "69.5"},
    // Neri has no mark and Conti on the bench none either: three defenders, no modifier; 28 + 36 + 2.
    {"too few defenders",
     modifierSeason(70, {70, 70, 0, 70}, {}),
     {},
     "defence modifier: none, 3 defenders fielded of the 4 it needs\n",
     "+2",
     "66"},
    // Conti comes on for Neri and is one of the best three: 7 + 7.5 + 7 + 7 = 28.5 / 4 = 7.125;
    // 7 + 7 + 7 + 4 + 7.5 + 36 + 6 + 2.
    {"a defender from the bench makes four",
     modifierSeason(70, {70, 70, 0, 40}, {{13, 75}}),
     {},
     "average 7.125 of the goalkeeper and the three best of 4 defenders: +6\n",
     "+2",
     "76.5"},
    // Marino comes on for Rossi: 6.5 + 21 = 27.5 / 4 = 6.875; 6.5 + 25 + 36 + 3 + 2.
    {"a goalkeeper replaced from the bench",
     modifierSeason(0, {70, 70, 70, 40}, {{12, 65}}),
     {},
     "average 6.875 of the goalkeeper and the three best of 4 defenders: +3\n",
     "+2",
     "72.5"},
    {"no goalkeeper fielded",
     modifierSeason(0, {70, 70, 70, 70}, {}),
     {},
     "defence modifier: none, no goalkeeper fielded\n",
     "+2",
     "66"},
    // Greco, a midfielder, comes on for Neri: three defenders; 28 + 8 + 36 + 2.
    {"a midfielder for a defender is no defender",
     modifierSeason(70, {70, 70, 0, 70}, {{14, 80}}),
     {"--any-role"},
     "none, 3 defenders fielded of the 4 it needs",
     "+2",
     "74"},
    {"away",
     modifierSeason(60, {60, 60, 60, 50}, {}, false),
     {},
     "average 6 of",
     "home factor: none (away match)\n",
     "66"},
};

class ScoreModifierTest : public ToolTest, public ::testing::WithParamInterface<ModifierCase> {};

void PrintTo(const ModifierCase& score, std::ostream* out) {
    *out << score.what;
}

TEST_P(ScoreModifierTest, TheTotalIsTheRulebooks) {
    const ModifierCase& score = GetParam();
    writeFile(leagueName, score.file);
    writeFile("regolamento.toml", modifierRules);
    std::vector<std::string> arguments{"score", leagueName, "1"};
    arguments.insert(arguments.end(), score.options.begin(), score.options.end());
    RunResult run = runTool(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr(score.modifierLine)) << run.out;
    EXPECT_THAT(run.out, HasSubstr(score.homeLine)) << run.out;
    EXPECT_THAT(run.out, HasSubstr(std::string("\ntotal: ") + score.total + " points\n")) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreModifierTest, ::testing::ValuesIn(modifierCases), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST_F(ToolTest, WriteStoresTheTotalWithTheModifierAndTheHomeFactor) {
    writeFile(leagueName, modifierSeason(70, {70, 70, 70, 40}, {}));
    writeFile("regolamento.toml", modifierRules);
    RunResult run = runTool({"score", leagueName, "1", "--write"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string stored = league();
    EXPECT_EQ(stored.substr(season::matchdayAt(1) + season::pointsFor, 3), "760") << "68 + 6 + 2";
    EXPECT_EQ(stored[season::matchdayAt(1) + season::goalsFor], '2') << "66 points a goal, then one each 6";
    EXPECT_THAT(run.out, HasSubstr("stored: points 76, goals 2\n"));
}

TEST_F(ToolTest, ATotalThePointsFieldCannotHoldIsPrintedButNotStored) {
    std::string file = modifierSeason(90, {90, 90, 90, 90}, {});
    for (int p = 6; p <= 11; ++p) season::setMark(file, p, 1, 90, 0, 0);
    writeFile(leagueName, file);
    writeFile("regolamento.toml", modifierRules);
    RunResult shown = runTool({"score", leagueName, "1"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_THAT(shown.out, HasSubstr("total: 107 points\n")) << "99 + 6 + 2";
    RunResult run = runTool({"score", leagueName, "1", "--write"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("the total 107 cannot be stored: the points of a matchday are 0 to 99.9"));
    EXPECT_EQ(league(), file);
}

TEST_F(ToolTest, ReplacementsFollowTheRulebookAndTheCommandLineBeforeIt) {
    // Rossi and Neri without marks; Marino and Conti on the bench have marks, Greco too.
    writeFile(leagueName, modifierSeason(0, {60, 60, 0, 60}, {{12, 70}, {13, 50}, {14, 80}}));
    writeFile("regolamento.toml", "[sostituzioni]\nmassimo = 1\n");
    RunResult one = runTool({"score", leagueName, "1"});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_THAT(one.out, HasSubstr("replacements: 1 of at most 1, of the same role\n"));
    EXPECT_THAT(one.out, HasSubstr("total: 61 points\n")) << "18 + 36 + Marino's 7";
    EXPECT_THAT(one.out, Not(HasSubstr("defence modifier"))) << "no section, no modifier";
    EXPECT_THAT(one.out, Not(HasSubstr("home factor"))) << "no home factor";

    RunResult two = runTool({"score", leagueName, "1", "--max-subs", "2"});
    EXPECT_THAT(two.out, HasSubstr("total: 66 points\n")) << "and Conti's 5";

    writeFile("regolamento.toml", "[sostituzioni]\nstesso_ruolo = false\n");
    RunResult anyRole = runTool({"score", leagueName, "1"});
    EXPECT_THAT(anyRole.out, HasSubstr("replacements: 2 of at most 3, of any role\n"));
    EXPECT_THAT(anyRole.out, HasSubstr("total: 66 points\n")) << "Marino for Rossi, then Conti for Neri";
}

TEST_F(ToolTest, ScoreTakesRulesBeforeTheLeagueFoldersRulebookAndRefusesAWrongOne) {
    writeFile(leagueName, modifierSeason(60, {60, 60, 60, 50}, {}));
    writeFile("regolamento.toml", modifierRules);
    writeFile("away.toml", "[fattore_campo]\ncasa = 0.5\n");
    RunResult own = runTool({"score", leagueName, "1", "--rules", "away.toml"});
    ASSERT_EQ(own.exitCode, 0) << own.err;
    EXPECT_THAT(own.out, HasSubstr("home factor: +0.5 (home match)\n"));
    EXPECT_THAT(own.out, HasSubstr("total: 65.5 points\n")) << "65 + 0.5, and no modifier";

    writeFile("wrong.toml", "[fattore_campo]\ncasa = 0.5\nfuori = 1\n");
    const std::string before = league();
    RunResult wrong = runTool({"score", leagueName, "1", "--write", "--rules", "wrong.toml"});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_THAT(wrong.err,
                HasSubstr("wrong.toml:3: [fattore_campo] fuori: unknown key; [fattore_campo] has casa"));
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(league(), before);
}

}  // namespace
}  // namespace tool

namespace tool {
namespace {

// Points stored by score --write follow the lineup and its marks; marks imported afterwards that
// change the score leave them behind, which check lists, under the rulebook.
TEST_F(ToolTest, CheckListsAMatchdayWhoseStoredPointsNoLongerFollowItsMarks) {
    writeFile(leagueName, modifierSeason(70, {70, 70, 70, 40}, {}));
    writeFile("regolamento.toml", modifierRules);
    ASSERT_EQ(runTool({"score", leagueName, "1", "--write"}).exitCode, 0);  // 68 + 6 + 2 = 76
    RunResult same = runTool({"check", leagueName});
    EXPECT_EQ(same.out, leagueName + ": nothing to report\n");

    // Bianchi 7 -> 6: the lineup makes 67, the three best defenders and the keeper 6.75 (+3), home +2.
    writeFile("marks.csv", "player,mark\nBianchi,6\n");
    RunResult run = runTool({"marks", "import", leagueName, "marks.csv", "--matchday", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("matchday 1: points stored 76, now 72: score --write"));
    RunResult checked = runTool({"check", leagueName});
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_EQ(checked.out,
              leagueName +
                  ": matchday 1 points for: 76 stored, but its lineup and marks score 72 under the "
                  "rulebook; `score 1 --write` stores them\n");
    RunResult otherRules = runTool({"check", leagueName, "--rules", "missing.toml"});
    EXPECT_EQ(otherRules.exitCode, 1);
    EXPECT_THAT(otherRules.err, HasSubstr("missing.toml"));

    // Points typed by hand that are not the lineup's are listed too; score --write settles them.
    ASSERT_EQ(runTool({"matchday", "set", leagueName, "1", "--for", "80"}).exitCode, 0);
    EXPECT_THAT(runTool({"check", leagueName}).out, HasSubstr("matchday 1 points for: 80 stored"));
    ASSERT_EQ(runTool({"score", leagueName, "1", "--write"}).exitCode, 0);
    EXPECT_EQ(runTool({"check", leagueName}).exitCode, 0);
}

}  // namespace
}  // namespace tool
