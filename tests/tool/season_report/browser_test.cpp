// The season page in a real browser: headless Chromium renders it, and the DOM it gives back holds
// every section and chart with the points and bars of a known season. The demo season's page is
// kept under build/report/ as a screenshot (wide and phone-sized) and as a printed PDF, for a person
// to look at; its print has one page at least for each section.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "league/model/league.h"
#include "support/scratch_folder.h"
#include "tool/season_report/headless_browser.h"
#include "tool/season_report/page_text.h"
#include "tool/season_report/season_fixture.h"
#include "tool/season_report/season_report.h"

namespace {

using namespace seasonFixture;
using pageText::count;
using pageText::element;
using testing::HasSubstr;

void writePage(const std::filesystem::path& file, const std::string& title) {
    std::ofstream out(file);
    ASSERT_TRUE(seasonReport::writeSeasonReport(out, title));
}

// The number of x,y pairs in the points of the polyline of the given class.
int polylinePoints(std::string_view chart, const std::string& lineClass) {
    std::string_view line = pageText::between(chart, "<polyline class=\"" + lineClass + "\"", ">");
    std::string points(pageText::between(line, "points=\"", "\""));
    return count(points, ",");
}

// Matchdays 1, 2, 4 and 6 played (won, drawn, lost, won), 3 and 5 not; two scorers; two keepers,
// one of whom played; five players with 2, 1, 0, 2 and 1 marks above 0.
void knownSeason() {
    makeSquad({{"Portiere", 'P'}, {"Riserva", 'P'}, {"Terzino", 'D'}, {"Regista", 'C'}, {"Punta", 'A'}});
    const Matchday played[] = {
        {.opponent = "Alfa", .venue = 'C', .pointsFor = "720", .pointsAgainst = "650", .goalsFor = '2'},
        {.opponent = "Beta",
         .pointsFor = "680",
         .pointsAgainst = "690",
         .goalsFor = '1',
         .goalsAgainst = '1'},
        {.opponent = "Alfa", .pointsFor = "610", .pointsAgainst = "790", .goalsAgainst = '3'},
        {.opponent = "Gamma",
         .venue = 'C',
         .pointsFor = "850",
         .pointsAgainst = "700",
         .goalsFor = '4',
         .goalsAgainst = '1'},
    };
    const int matchdays[] = {1, 2, 4, 6};
    for (int i = 0; i < 4; ++i) setMatchday(matchdays[i], played[i]);
    setFielded(1, 1, 60, 0, 10);
    setFielded(1, 2, 65);
    setFielded(3, 4, 0);  // fielded without a mark: no bar
    setFielded(4, 1, 70, 30);
    setFielded(4, 6, 75);
    setFielded(5, 6, 80, 60);
}

TEST(SeasonPageInBrowser, EverySectionAndChartWithItsPointsAndBars) {
    ScratchFolder scratch;
    knownSeason();
    ASSERT_NO_FATAL_FAILURE(writePage(scratch.path() / "season.html", "KNOWN.QDL"));
    const headlessBrowser::Run run = headlessBrowser::dumpDom(scratch.path(), scratch.path() / "season.html");
    ASSERT_EQ(run.status, 0) << "chromium did not render the page (scripts/install-deps installs it)";
    const std::string& dom = run.output;
    for (const char* id : {"stagione", "andamento", "marcatori", "rosa", "analisi"})
        EXPECT_EQ(count(dom, std::string("<section id=\"") + id + "\""), 1) << id;

    const std::string_view trend = element(dom, "grafico-andamento", "</svg>");
    EXPECT_EQ(polylinePoints(trend, "linea fatti"), 4);
    EXPECT_EQ(polylinePoints(trend, "linea subiti"), 4);
    EXPECT_EQ(count(trend, "class=\"punto fatti vinta\""), 2);
    EXPECT_EQ(count(trend, "class=\"punto fatti pareggiata\""), 1);
    EXPECT_EQ(count(trend, "class=\"punto fatti persa\""), 1);
    EXPECT_EQ(count(trend, "class=\"punto subiti\""), 4);
    EXPECT_EQ(count(trend, "class=\"soglia\""), 6);

    EXPECT_EQ(count(element(dom, "grafico-marcatori", "</svg>"), "<rect class=\"barra\""), 2);
    EXPECT_EQ(count(element(dom, "grafico-portieri", "</svg>"), "<rect class=\"barra\""), 1);

    const std::string_view squad = element(dom, "tabella-rosa", "</table>");
    EXPECT_EQ(count(squad, "<tr>"), 1 + 5);
    std::vector<int> bars;
    for (std::string_view rest = squad; !rest.empty();) {
        const std::string_view chart = pageText::between(rest, "class=\"voti\" d=\"", "\">");
        if (chart.empty()) break;
        bars.push_back(count(chart, "M"));
        rest = rest.substr(static_cast<std::size_t>(chart.data() - rest.data()) + chart.size());
    }
    EXPECT_EQ(bars, (std::vector<int>{2, 0, 0, 2, 1}));

    EXPECT_EQ(count(element(dom, "tabella-panchina", "</table>"), "<tr>"),
              1 + 4 + 1);                                                            // heading, rows, total
    EXPECT_EQ(count(element(dom, "tabella-avversari", "</table>"), "<tr>"), 2 + 3);  // two heading rows
    EXPECT_EQ(count(element(dom, "forma", "</ol>"), "<li>"), 4);
    EXPECT_EQ(count(element(dom, "tabella-ruoli", "</table>"), "<tr>"), 1 + 4);
}

// The demo league file as its layout has it: a 32-byte header, 40 matchday records of 429 bytes,
// then the player records of 203 bytes.
void loadDemoSeason(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    constexpr std::size_t header = 32, matchdayBytes = 429, playerBytes = 203;
    ASSERT_GE(bytes.size(), header + 40 * matchdayBytes);
    const std::size_t players = (bytes.size() - header - 40 * matchdayBytes) / playerBytes;
    resetLeague();
    for (std::size_t matchday = 1; matchday <= 40; ++matchday)
        std::memcpy(&league.matchdays[matchday], bytes.data() + header + (matchday - 1) * matchdayBytes,
                    matchdayBytes);
    league.squad.resize(players + 1);
    for (std::size_t player = 1; player <= players; ++player)
        std::memcpy(&league.squad[player],
                    bytes.data() + header + 40 * matchdayBytes + (player - 1) * playerBytes, playerBytes);
}

int pdfPages(const std::filesystem::path& pdf) {
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    int pages = 0;
    const std::regex pageCount("/Count ([0-9]+)");
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), pageCount); it != std::sregex_iterator();
         ++it)
        pages = std::max(pages, std::stoi((*it)[1]));
    return pages;
}

TEST(SeasonPageInBrowser, DemoSeasonKeptAsScreenshotsAndPrint) {
    const std::filesystem::path build = VIVIDAV_BINARY_DIR;
    const std::filesystem::path out = build / "report";
    std::filesystem::create_directories(out);
    ASSERT_NO_FATAL_FAILURE(loadDemoSeason(build / "demo" / "DEMO.QDL"));
    ASSERT_NO_FATAL_FAILURE(writePage(out / "demo_season.html", "DEMO.QDL"));
    ScratchFolder scratch;

    const headlessBrowser::Run dom = headlessBrowser::dumpDom(scratch.path(), out / "demo_season.html");
    ASSERT_EQ(dom.status, 0);
    EXPECT_EQ(count(element(dom.output, "grafico-andamento", "</svg>"), "class=\"punto subiti\""), 20);
    EXPECT_EQ(count(element(dom.output, "tabella-rosa", "</table>"), "<tr>"), 1 + 25);

    for (const auto& [name, size] :
         {std::pair{"demo_season.png", "1000,5600"}, {"demo_season_phone.png", "390,9000"}}) {
        std::filesystem::remove(out / name);
        const std::string arguments =
            "--hide-scrollbars --window-size=" + std::string(size) + " --screenshot=" + (out / name).string();
        EXPECT_EQ(headlessBrowser::chromium(scratch.path(), arguments, out / "demo_season.html").status, 0);
        EXPECT_GT(std::filesystem::exists(out / name) ? std::filesystem::file_size(out / name) : 0, 10000u)
            << name;
    }
    std::filesystem::remove(out / "demo_season.pdf");
    const std::string print = "--no-pdf-header-footer --print-to-pdf=" + (out / "demo_season.pdf").string();
    EXPECT_EQ(headlessBrowser::chromium(scratch.path(), print, out / "demo_season.html").status, 0);
    EXPECT_GE(pdfPages(out / "demo_season.pdf"), 5);  // each of the five sections starts a page
}

// On a phone 390 px wide no chart reaches past the screen and every figure of the squad (presences,
// averages, goals) is in view without scrolling sideways. Headless Chromium lays a window out no
// narrower than 500 px, so the page is shown in a frame 390 px wide; the page itself has no script,
// so its copy there gets one that measures it and posts what sticks out to the frame's holder.
TEST(SeasonPageInBrowser, OnAPhoneNothingIsWiderThanTheScreen) {
    ScratchFolder scratch;
    const std::filesystem::path build = VIVIDAV_BINARY_DIR;
    ASSERT_NO_FATAL_FAILURE(loadDemoSeason(build / "demo" / "DEMO.QDL"));
    ASSERT_NO_FATAL_FAILURE(writePage(scratch.path() / "page.html", "DEMO.QDL"));
    std::ifstream in(scratch.path() / "page.html", std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(in)), {});
    const std::string measure = R"(<script>
addEventListener('load', () => {
  const width = document.documentElement.clientWidth, out = [];
  document.querySelectorAll('svg').forEach((svg, k) => {
    const box = svg.getBoundingClientRect();
    if (box.right > width + 0.5 || box.left < -0.5) out.push('chart ' + (svg.id || k) + ' ' + box.right);
  });
  document.querySelectorAll('#tabella-rosa td').forEach((td) => {
    const box = td.getBoundingClientRect();
    if (box.right > width + 0.5) out.push('cell ' + td.textContent + ' ' + box.right);
  });
  parent.postMessage('width ' + width + '; outside: ' + out.join(', ') + ';', '*');
});
</script>)";
    page.insert(page.rfind("</body>"), measure);
    std::ofstream(scratch.path() / "measured.html", std::ios::binary) << page;
    std::ofstream(scratch.path() / "phone.html", std::ios::binary)
        << "<!DOCTYPE html><html><body style=\"margin:0\"><pre id=\"misure\"></pre>"
           "<iframe src=\"measured.html\" style=\"width:390px;height:900px;border:0\"></iframe><script>"
           "addEventListener('message', (e) => { document.getElementById('misure').textContent = e.data; });"
           "</script></body></html>";
    const headlessBrowser::Run run = headlessBrowser::chromium(
        scratch.path(),
        "--hide-scrollbars --allow-file-access-from-files --virtual-time-budget=10000 --dump-dom",
        scratch.path() / "phone.html");
    ASSERT_EQ(run.status, 0);
    const std::string measured(pageText::between(run.output, "<pre id=\"misure\">", "</pre>"));
    EXPECT_THAT(measured, HasSubstr("width 390;")) << "the phone's width";
    EXPECT_THAT(measured, HasSubstr("outside: ;"));
}

}  // namespace
