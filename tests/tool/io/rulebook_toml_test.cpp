// regolamento.toml read into the rulebook: every key over its default, the section that turns the
// defence modifier on, and each kind of wrong file refused at its line; where a subcommand finds it.
#include "tool/io/rulebook_toml.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/scratch_folder.h"

namespace {

std::string joined(const Problems& problems) {
    std::string text;
    for (const std::string& line : problems.lines()) text += line + "\n";
    return text;
}

TEST(RulebookToml, EveryKeyReplacesItsDefault) {
    const char* text = R"(# our league
[stagione]
squadra = "Atletico Brianza"
titolo = "Fantalega del Bar Sport 2026-27"
giornate_giocatore = 38

[bonus]
Gf = 3.5
amm = -1      # a heading in another case replaces the default
Gdv = 1.0
Ass = 0

[senza_voto]
con_evento = 5.5
espulso = 4

[sostituzioni]
massimo = 5
stesso_ruolo = false

[fattore_campo]
casa = 1.5

[modificatore_difesa]
difensori = 3
fasce = [[5.5, -1], [6.25, 2.0], [7, 4.5]]

[nomi]
"MARTINEZ L." = "Lautaro Martínez"
"HERNANDEZ T." = "Hernández"
)";
    rules::Rulebook rulebook;
    Problems problems;
    ASSERT_TRUE(parseRulebook(text, "regolamento.toml", rulebook, problems)) << joined(problems);
    EXPECT_EQ(rulebook.teamName, "Atletico Brianza");
    EXPECT_EQ(rulebook.title, "Fantalega del Bar Sport 2026-27");
    EXPECT_EQ(rulebook.playerMatchdays, 38);
    EXPECT_EQ(rules::eventValue(rulebook, "Gf")->tenths, 35);
    EXPECT_EQ(rules::eventValue(rulebook, "Amm")->tenths, -10);
    EXPECT_EQ(rules::eventValue(rulebook, "Gdv")->tenths, 10);
    EXPECT_EQ(rules::eventValue(rulebook, "Ass")->tenths, 0);
    EXPECT_EQ(rules::eventValue(rulebook, "Rp")->tenths, 30) << "a default the file leaves alone";
    EXPECT_EQ(rulebook.events.size(), 10u);
    EXPECT_EQ(rulebook.markWithEvent, 55);
    EXPECT_EQ(rulebook.markSentOff, 40);
    EXPECT_EQ(rulebook.maxReplacements, 5);
    EXPECT_FALSE(rulebook.sameRole);
    EXPECT_EQ(rulebook.homeTenths, 15);
    ASSERT_TRUE(rulebook.defence.has_value());
    EXPECT_EQ(rulebook.defence->defenders, 3);
    ASSERT_EQ(rulebook.defence->bands.size(), 3u);
    EXPECT_EQ(rulebook.defence->bands[0].fromHundredths, 550);
    EXPECT_EQ(rulebook.defence->bands[0].pointsTenths, -10);
    EXPECT_EQ(rulebook.defence->bands[1].fromHundredths, 625);
    EXPECT_EQ(rulebook.defence->bands[1].pointsTenths, 20);
    EXPECT_EQ(rulebook.defence->bands[2].fromHundredths, 700);
    ASSERT_EQ(rulebook.aliases.size(), 2u);
    EXPECT_EQ(rulebook.aliases[0].published, "MARTINEZ L.");
    EXPECT_EQ(rulebook.aliases[0].squadName, "Lautaro Martínez");
}

TEST(RulebookToml, AnEmptyFileIsTheDefaultsAndAnEmptyModifierSectionItsDefaults) {
    rules::Rulebook rulebook;
    Problems problems;
    ASSERT_TRUE(parseRulebook("", "r.toml", rulebook, problems));
    EXPECT_FALSE(rulebook.defence.has_value());
    EXPECT_EQ(rulebook.maxReplacements, 3);
    EXPECT_TRUE(rulebook.sameRole);
    EXPECT_EQ(rulebook.homeTenths, 0);
    EXPECT_EQ(rulebook.playerMatchdays, 30);

    ASSERT_TRUE(parseRulebook("[modificatore_difesa]\n", "r.toml", rulebook, problems)) << joined(problems);
    ASSERT_TRUE(rulebook.defence.has_value());
    EXPECT_EQ(rulebook.defence->defenders, 4);
    ASSERT_EQ(rulebook.defence->bands.size(), 3u);
    EXPECT_EQ(rulebook.defence->bands[2].fromHundredths, 700);
    EXPECT_EQ(rulebook.defence->bands[2].pointsTenths, 60);
}

TEST(RulebookToml, WrongFilesAreRefusedAtTheirLine) {
    const struct {
        const char* what;
        const char* text;
        const char* problem;
    } cases[] = {
        {"unknown key", "[sostituzioni]\nmassimo = 2\nmassimi = 3\n",
         "r.toml:3: [sostituzioni] massimi: unknown key; [sostituzioni] has massimo, stesso_ruolo"},
        {"unknown section", "\n[bonuses]\nGf = 3\n",
         "r.toml:2: [bonuses]: unknown section; the sections are"},
        {"a key outside every section", "massimo = 3\n", "r.toml:1: massimo: a key outside every section"},
        {"text for a number", "[bonus]\nGf = \"three\"\n",
         "r.toml:2: [bonus] Gf: a text where a number of points belongs"},
        {"number for true or false", "[sostituzioni]\nstesso_ruolo = 1\n",
         "r.toml:2: [sostituzioni] stesso_ruolo: a whole number where true or false belongs"},
        {"point for a whole number", "[sostituzioni]\n\nmassimo = 3.0\n",
         "r.toml:3: [sostituzioni] massimo: a number with a point where a whole number belongs"},
        {"number for a text", "[stagione]\nsquadra = 7\n",
         "r.toml:2: [stagione] squadra: a whole number where a text in quotes belongs"},
        {"two decimal places", "[fattore_campo]\ncasa = 0.25\n",
         "r.toml:2: [fattore_campo] casa: 0.25 has more than one decimal place"},
        {"an event the bonus byte cannot hold", "[bonus]\nGf = 13\n",
         "r.toml:2: [bonus] Gf: 13 is not from -12.7 to 12.7, the most the file can hold"},
        {"a mark the mark bits cannot hold", "[senza_voto]\nespulso = 12.8\n",
         "r.toml:2: [senza_voto] espulso: 12.8 is not from 0 to 12.7, the most the file can hold"},
        {"not a number", "[fattore_campo]\ncasa = nan\n",
         "r.toml:2: [fattore_campo] casa: nan is not from -99.9 to 99.9"},
        {"a negative mark", "[senza_voto]\ncon_evento = -1\n",
         "r.toml:2: [senza_voto] con_evento: -1 is not from 0"},
        {"matchdays beyond the season", "[stagione]\ngiornate_giocatore = 41\n",
         "r.toml:2: [stagione] giornate_giocatore: 41 is not from 1 to 40"},
        {"too many replacements", "[sostituzioni]\nmassimo = 12\n", "massimo: 12 is not from 0 to 11"},
        {"too few defenders for three best", "[modificatore_difesa]\ndifensori = 2\n",
         "r.toml:2: [modificatore_difesa] difensori: 2 is not from 3 to 10"},
        {"a heading twice in two cases", "[bonus]\nGf = 3\nGF = 2\n",
         "r.toml:3: [bonus] GF: given twice (headings are matched without regard to case)"},
        {"a band that is no pair", "[modificatore_difesa]\nfasce = [[6.0, 1.0], [6.5]]\n",
         "r.toml:2: [modificatore_difesa] fasce: each band is [average from, points], two numbers"},
        {"bands not rising", "[modificatore_difesa]\nfasce = [\n  [6.5, 3],\n  [6.0, 1],\n]\n",
         "r.toml:4: [modificatore_difesa] fasce: the band from 6 must start above the one before (6.5)"},
        {"a band from thousandths", "[modificatore_difesa]\nfasce = [[6.125, 1]]\n",
         "r.toml:2: [modificatore_difesa] fasce: an average has at most two decimal places"},
        {"a band from above the marks", "[modificatore_difesa]\nfasce = [[13, 1]]\n",
         "r.toml:2: [modificatore_difesa] fasce: an average is from 0 to 12.7"},
        {"bands not an array", "[modificatore_difesa]\nfasce = 6\n",
         "r.toml:2: [modificatore_difesa] fasce: a whole number where an array of [average from, points] "
         "belongs"},
        {"an empty alias", "[nomi]\n\"ROSSI\" = \"\"\n",
         "r.toml:2: [nomi] \"ROSSI\": a published name and a squad name, neither of them empty"},
        {"not TOML at all", "[bonus]\nGf = 3\nAss 1\n", "r.toml:3: "},
        {"a key given twice is TOML's own error", "[bonus]\nGf = 3\nGf = 2\n", "r.toml:3: "},
    };
    for (const auto& c : cases) {
        rules::Rulebook rulebook;
        Problems problems;
        EXPECT_FALSE(parseRulebook(c.text, "r.toml", rulebook, problems)) << c.what;
        ASSERT_EQ(problems.lines().size(), 1u) << c.what << "\n" << joined(problems);
        EXPECT_NE(problems.lines()[0].find(c.problem), std::string::npos) << c.what << "\n"
                                                                          << joined(problems);
    }
}

TEST(RulebookToml, EveryProblemOfAFileIsListed) {
    rules::Rulebook rulebook;
    Problems problems;
    EXPECT_FALSE(parseRulebook("[bonus]\nGf = \"x\"\nAss = 20\n[sostituzioni]\nmassimo = -1\n[altro]\n",
                               "r.toml", rulebook, problems));
    ASSERT_EQ(problems.lines().size(), 4u) << joined(problems);
    EXPECT_EQ(problems.lines()[0].rfind("r.toml:2:", 0), 0u);
    EXPECT_EQ(problems.lines()[1].rfind("r.toml:3:", 0), 0u);
}

void writeFile(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
}

TEST(RulebookToml, ASubcommandTakesRulesThenTheLeagueFoldersFileThenTheDefaults) {
    ScratchFolder scratch;
    std::filesystem::create_directory("season");
    rules::Rulebook rulebook;
    Problems problems;
    ASSERT_TRUE(loadRulebook("", "season/MIA.QDL", rulebook, problems)) << joined(problems);
    EXPECT_EQ(rulebook.homeTenths, 0) << "no file anywhere: the defaults";

    writeFile("season/Regolamento.TOML", "[fattore_campo]\ncasa = 2\n");
    ASSERT_TRUE(loadRulebook("", "season/MIA.QDL", rulebook, problems)) << joined(problems);
    EXPECT_EQ(rulebook.homeTenths, 20) << "the league folder's file, its name in any case";

    writeFile("own.toml", "[fattore_campo]\ncasa = 1\n");
    rulebook = rules::Rulebook{};
    ASSERT_TRUE(loadRulebook("own.toml", "season/MIA.QDL", rulebook, problems)) << joined(problems);
    EXPECT_EQ(rulebook.homeTenths, 10) << "--rules before the league folder's file";

    EXPECT_FALSE(loadRulebook("missing.toml", "season/MIA.QDL", rulebook, problems));
    ASSERT_EQ(problems.lines().size(), 1u);
    EXPECT_EQ(problems.lines()[0].rfind("missing.toml: cannot be opened", 0), 0u) << joined(problems);

    writeFile("season/regolamento.toml", "[fattore_campo]\ncasa = \"due\"\n");
    std::filesystem::remove("season/Regolamento.TOML");
    Problems wrong;
    EXPECT_FALSE(loadRulebook("", "season/MIA.QDL", rulebook, wrong));
    ASSERT_EQ(wrong.lines().size(), 1u);
    EXPECT_EQ(wrong.lines()[0].rfind("season/regolamento.toml:2: [fattore_campo] casa:", 0), 0u)
        << joined(wrong);
}

}  // namespace
