// The season page as written: every section, the figures the program shows in the program's own
// number texts, record texts escaped and in UTF-8, nothing fetched, a long ranking cut.
#include "tool/season_report/season_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "league/model/league.h"
#include "tool/season_report/page_text.h"
#include "tool/season_report/season_fixture.h"

namespace {

using namespace seasonFixture;
using pageText::count;
using pageText::element;
using testing::HasSubstr;
using testing::Not;

// Two home matches won and one away defeat, matchday 2 left unplayed: points 71.5, 66.0, 60.0.
void smallSeason() {
    makeSquad({{"Bianchi", 'P', '-', "1"}, {"Rossi", 'A', 'S', "9"}, {"Verdi", 'C', '-', "10"}});
    setMatchday(1, {.opponent = "Alfa",
                    .venue = 'C',
                    .pointsFor = "715",
                    .pointsAgainst = "600",
                    .goalsFor = '2',
                    .goalsAgainst = '0'});
    setMatchday(3, {.opponent = "Beta",
                    .venue = 'C',
                    .pointsFor = "660",
                    .pointsAgainst = "650",
                    .goalsFor = '1',
                    .goalsAgainst = '0'});
    setMatchday(4, {.opponent = "Gamma", .pointsFor = "600", .pointsAgainst = "730", .goalsAgainst = '2'});
    setFielded(1, 1, 60, 0, 20);  // two goals conceded
    setFielded(1, 3, 65);
    setFielded(2, 1, 70, 60);  // two goals
    setFielded(2, 4, 60, 30);  // one goal
    setFielded(3, 3, 55);
}

TEST(SeasonPage, SeasonFiguresAsTheProgramShowsThem) {
    smallSeason();
    const std::string page = seasonReport::seasonReportHtml("PROVA.QDL");
    const std::string_view season = element(page, "stagione", "</section>");
    // label and value of each figure, as the team statistics window writes them
    const std::pair<const char*, const char*> figures[] = {
        {"Partite giocate", "3"},       {"Vinte", "2"},          {"Pareggiate", "0"}, {"Perse", "1"},
        {"Media per partita", "65,83"}, {"Media inglese", "-1"}, {"Goal fatti", "3"}, {"Goal subiti", "2"},
    };
    for (const auto& [label, value] : figures)
        EXPECT_THAT(std::string(season), HasSubstr(std::string(label) + "</dt><dd>" + value)) << label;
    // Rossi averages (130 + 90) / 2 = 110 in complete mode; Bianchi and Rossi have two presences each.
    EXPECT_THAT(std::string(season), HasSubstr("Giocatore migliore</dt><dd>Rossi <small>(11,00)</small>"));
    EXPECT_THAT(std::string(season), HasSubstr("Giocatore più presente</dt><dd>Bianchi <small>(2)</small>"));
    EXPECT_THAT(std::string(season), HasSubstr("dalla 1 alla 40"));
    EXPECT_THAT(std::string(season), HasSubstr("dalla 1 alla 30"));
    EXPECT_THAT(page, HasSubstr("<title>Il resoconto della stagione - PROVA.QDL</title>"));
}

TEST(SeasonPage, SquadRowsCarryTheSquadListFigures) {
    smallSeason();
    const std::string page = seasonReport::seasonReportHtml("");
    const std::string_view squad = element(page, "tabella-rosa", "</table>");
    EXPECT_EQ(count(squad, "<tr>"), 4);  // the heading and three players
    // Rossi, capped (in plain words): 2 presences, complete (13 + 9) / 2, net (7 + 6) / 2 points, 3 goals;
    // his bars of 13 and 9 points on the scale of 3 to 12 points in 1 to 24 units: 24, and 1 + 6 / 9 x 23
    // = 16.3.
    EXPECT_THAT(
        std::string(squad),
        HasSubstr(
            "<td>9</td><td class=\"testo nome\">Rossi <small class=\"tetto\">fuori quota</small></td>"
            "<td class=\"testo\">A</td><td data-voce=\"Presenze\">2</td><td data-voce=\"Media "
            "completa\">11,00</td><td data-voce=\"Media netta\">6,50</td><td data-voce=\"Goal\">3</td>"));
    // Matchdays 1 and 4, 4 units apart right of the scale's 14, on the foot at 27.
    EXPECT_THAT(std::string(squad), HasSubstr("class=\"voti\" d=\"M16 27v-24M28 27v-16.3\""));
    EXPECT_THAT(std::string(squad), HasSubstr(">12</text>")) << "the chart's scale";
}

// The trend's matchdays run to the last one played or given an opponent: a season of four is drawn
// across the chart, the calendar of a 38-round season over 38.
TEST(SeasonPage, TheTrendSpansTheMatchdaysPlayedOrScheduled) {
    struct Case {
        int scheduledUpTo;  // an opponent on every matchday up to it; 0: none beyond the played
        const char* fourthAt;
        const char* lastLabel;
    };
    for (const Case& c : {Case{0, "cx=\"640.0\"", ">4</text>"}, Case{38, "cx=\"114.4\"", ">38</text>"}}) {
        SCOPED_TRACE(c.scheduledUpTo);
        smallSeason();
        for (int matchday = 5; matchday <= c.scheduledUpTo; ++matchday)
            setMatchday(matchday, {.opponent = "Delta", .pointsFor = ""});
        const std::string page = seasonReport::seasonReportHtml("");
        const std::string_view trend = element(page, "grafico-andamento", "</svg>");
        EXPECT_THAT(std::string(trend), HasSubstr(c.fourthAt));
        EXPECT_THAT(std::string(trend), HasSubstr(c.lastLabel));
        EXPECT_THAT(std::string(trend), Not(HasSubstr(">40</text>")));
    }
}

TEST(SeasonPage, RecordTextsEscapedAndInUtf8) {
    makeSquad({{"<b>Tom & \"Jo\"", 'C'}, {"Cant\x97", 'A'}});  // code page 437 u grave
    setMatchday(1, {.opponent = "Cant\x97 <i>", .pointsFor = "700"});
    setFielded(1, 1, 60);
    setFielded(2, 1, 70);
    const std::string page = seasonReport::seasonReportHtml("a<b>.QDL");
    EXPECT_THAT(page, HasSubstr("&lt;b&gt;Tom &amp; &quot;Jo&quot;"));
    EXPECT_THAT(page, HasSubstr("Cantù"));
    EXPECT_THAT(page, HasSubstr("Cantù &lt;i&gt;"));
    EXPECT_THAT(page, HasSubstr("a&lt;b&gt;.QDL"));
    EXPECT_THAT(page, Not(HasSubstr("<b>Tom")));
    EXPECT_THAT(page, Not(HasSubstr("<i>")));
}

TEST(SeasonPage, SelfContainedWithEverySectionEvenWithoutMatchdays) {
    makeSquad({});
    const std::string page = seasonReport::seasonReportHtml("");
    for (const char* id : {"stagione", "andamento", "marcatori", "rosa", "analisi"})
        EXPECT_EQ(count(page, std::string("<section id=\"") + id + "\""), 1) << id;
    for (const char* fetching : {"<script", "src=", "href=", "@import", "url(", "http"})
        EXPECT_THAT(page, Not(HasSubstr(fetching))) << fetching;
    EXPECT_THAT(page, HasSubstr("Nessuna giornata giocata."));
    EXPECT_THAT(page, HasSubstr("Nessun goal segnato."));
    EXPECT_THAT(page, HasSubstr("Giocatore migliore</dt><dd>nessuno"));
    EXPECT_THAT(page, HasSubstr("@media print"));
    EXPECT_THAT(page, HasSubstr("break-before: page"));
}

TEST(SeasonPage, LongRankingCutAtThirtyBarsAndSaysSo) {
    makeSquad({});
    for (int player = 1; player <= 35; ++player) {
        league.squad.emplace_back();
        writeText(league.squad.back().name, 19, "Punta" + std::to_string(player));
        league.squad.back().role = 'A';
        setMarks(player, 1, 60, 30 * (1 + player % 3));
    }
    const std::string page = seasonReport::seasonReportHtml("");
    EXPECT_EQ(count(element(page, "grafico-marcatori", "</svg>"), "<rect class=\"barra\""), 30);
    EXPECT_THAT(page, HasSubstr("I primi 30 di 35."));
}

}  // namespace
