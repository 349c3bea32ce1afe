// A squad too large for a page is listed in summary: the best complete averages and the most
// presences, fifty each, the rest counted, and the page says so; a full page lists everyone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "league/model/league.h"
#include "tool/season_report/page_text.h"
#include "tool/season_report/season_fixture.h"
#include "tool/season_report/season_report.h"

namespace {

using namespace seasonFixture;
using pageText::count;
using pageText::element;
using testing::HasSubstr;

// players names P1..Pn; player k has k % 7 presences of mark 60 + k % 50 (matchdays 1 to 30).
void largeSquad(int players) {
    resetLeague();
    league.averageMode = -1;
    league.squad.resize(static_cast<std::size_t>(players) + 1);
    for (int k = 1; k <= players; ++k) {
        auto* bytes = reinterpret_cast<char*>(&league.squad[static_cast<std::size_t>(k)]);
        writeText(bytes, 19, "P" + std::to_string(k));
        writeText(bytes + 20, 2, "");
        bytes[22] = 'C';
        for (int day = 1; day <= k % 7; ++day) setFielded(k, day, 60 + k % 50);
    }
}

TEST(SquadSummary, PastTheLimitTheBestAndTheMostPresentAreListedAndTheRestCounted) {
    largeSquad(1000);
    const std::string page = seasonReport::seasonReportHtml("GRANDE.QDL");
    const std::string squad(element(page, "rosa", "</section>"));
    EXPECT_THAT(squad, HasSubstr("La rosa conta 1000 giocatori"));
    EXPECT_THAT(squad, HasSubstr("vividav-league report --full"));
    EXPECT_EQ(count(squad, "<tr><td>"), 100);  // fifty rows in each table
    // The highest average, 60 + 49 = 109, is every k % 50 == 49 with a presence (k % 7 != 0): 99 first.
    const std::string best(element(squad, "tabella-rosa", "</table>"));
    EXPECT_THAT(best.substr(0, best.find("</tr>", best.find("<tbody>"))), HasSubstr(">P99<"));
    // The most presences: 6, for k % 7 == 6; 6 first.
    const std::string present(element(squad, "tabella-presenti", "</table>"));
    EXPECT_THAT(present.substr(0, present.find("</tr>", present.find("<tbody>"))), HasSubstr(">P6<"));
    EXPECT_THAT(squad, HasSubstr("Altri giocatori, non elencati: "));
    EXPECT_LT(page.size(), 200000u);
}

TEST(SquadSummary, UpToTheLimitOrWhenAskedEveryPlayerIsListed) {
    largeSquad(seasonReport::squadSummaryFrom);
    std::string page = seasonReport::seasonReportHtml("");
    EXPECT_EQ(count(element(page, "rosa", "</section>"), "<tr><td>"), seasonReport::squadSummaryFrom);
    EXPECT_THAT(page, testing::Not(HasSubstr("rosa-riassunto")));
    largeSquad(1000);
    page = seasonReport::seasonReportHtml("", true);
    EXPECT_EQ(count(element(page, "rosa", "</section>"), "<tr><td>"), 1000);
}

}  // namespace
