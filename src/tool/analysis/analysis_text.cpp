// The analyses as aligned text lines for the terminal: points left on the bench, the record against
// each opponent with the last five, the averages by role. Each table's heading is laid out with the
// same column widths as its rows.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "league/format/numbers.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/scoring/results.h"
#include "text/translate.h"
#include "tool/analysis/analysis.h"
#include "tool/analysis/analysis_texts.h"

namespace analysis {

namespace {

namespace text = analysisText;
using Lines = std::vector<std::string>;

constexpr std::size_t nameWidth = 19;  // as the records hold names

std::string left(std::string_view text, std::size_t width) {
    std::string fitted(text.substr(0, width));
    fitted.resize(width, ' ');
    return fitted;
}

std::string right(std::string_view text, std::size_t width) {
    return text.size() >= width ? std::string(text)
                                : std::string(width - text.size(), ' ') + std::string(text);
}

std::string trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Tenths of a point as points with one decimal.
std::string points(int tenths) {
    std::string text = trimmed(formatUsing("####.#", tenths / 10.0));
    if (usesDecimalComma()) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string withoutTrailingBlanks(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

char resultLetter(int matchday) {
    return text::resultLetter(static_cast<int>(resultOf(matchday)));
}

// Matchday, opponent and formation, then the three point columns.
std::string benchRow(std::string_view matchday, std::string_view opponent, std::string_view formation,
                     std::string_view fielded, std::string_view best, std::string_view difference) {
    return withoutTrailingBlanks(right(matchday, 5) + "  " + left(opponent, nameWidth) + " " +
                                 left(formation, 7) + right(fielded, 10) + right(best, 10) +
                                 right(difference, 12));
}

void addBenchSeason(Lines& lines, const BenchSeason& season) {
    lines.emplace_back(text::benchTitle());
    if (season.matchdays.empty()) {
        lines.emplace_back(text::noPlayedMatchday());
        return;
    }
    lines.push_back(benchRow(text::matchdayColumn(), text::opponentColumn(), text::formationColumn(),
                             text::fieldedColumn(), text::bestColumn(), text::differenceColumn()));
    for (const BenchMatchday& bench : season.matchdays) {
        const std::string number = std::to_string(bench.matchday), fielded = points(bench.fieldedPoints);
        const std::string opponent = opponentName(bench.matchday);
        if (bench.knownFormation) {
            const std::string note = text::fieldedNote(fieldedBreach(bench), bench.formation);
            lines.push_back(benchRow(number, opponent, bench.formation, fielded, points(bench.bestPoints),
                                     points(bench.leftOnBench())) +
                            (note.empty() ? "" : "  (" + note + ")"));
        } else
            lines.push_back(benchRow(number, opponent, bench.formation, fielded, "", "") + "  " +
                            text::unknownFormation());
    }
    lines.push_back(benchRow("", text::total(), "", points(season.fieldedPoints), points(season.bestPoints),
                             points(season.leftOnBench())));
}

// A player's points as points() writes them, each value's text made once: a fielded list may be of
// thousands of players with a few hundred values between them.
class PointsTexts {
  public:
    const std::string& of(int tenths) {
        if (tenths < lowest || tenths > highest) return spare_ = points(tenths);
        std::string& text = texts_[static_cast<std::size_t>(tenths - lowest)];
        if (text.empty()) text = points(tenths);
        return text;
    }

  private:
    static constexpr int lowest = -127, highest = 254;  // mark + bonus - penalty, 7 bits each
    std::array<std::string, highest - lowest + 1> texts_;
    std::string spare_;
};

// "  R Name               points": the role, the name in its width, the points right-aligned in 6.
std::string elevenLine(char role, std::string_view name, const std::string& pointsText) {
    std::string line = "  ";
    line.reserve(4 + nameWidth + std::max<std::size_t>(pointsText.size(), 6));
    line.push_back(role);
    line.push_back(' ');
    line.append(name.substr(0, nameWidth)).append(nameWidth - std::min(name.size(), nameWidth), ' ');
    if (pointsText.size() < 6) line.append(6 - pointsText.size(), ' ');
    return line.append(pointsText);
}

void addEleven(Lines& lines, std::string_view title, const std::vector<ElevenPlace>& eleven, int total) {
    lines.emplace_back(title);
    PointsTexts texts;
    for (const ElevenPlace& place : eleven) {
        const PlayerRecord& record = league.squad[static_cast<std::size_t>(place.player)];
        lines.push_back(elevenLine(record.role, recordText(std::string_view(record.name, sizeof record.name)),
                                   texts.of(place.points)));
    }
    lines.push_back("  " + left(text::total(), nameWidth + 2) + right(points(total), 6));
}

void addBenchDetail(Lines& lines, int matchday, const BenchSeason& season) {
    const auto played =
        std::find_if(season.matchdays.begin(), season.matchdays.end(),
                     [matchday](const BenchMatchday& bench) { return bench.matchday == matchday; });
    if (played == season.matchdays.end()) {
        lines.push_back(text::detailNotPlayed(matchday));
        return;
    }
    const BenchMatchday& bench = *played;
    lines.push_back(text::detailTitle(matchday, opponentName(matchday), bench.formation));
    addEleven(lines, text::detailFielded(), bench.fielded, bench.fieldedPoints);
    if (!bench.knownFormation) {
        lines.push_back(text::unknownFormation());
        return;
    }
    addEleven(lines, text::detailBest(), bench.best, bench.bestPoints);
    lines.push_back(left(text::detailLeftOnBench(), nameWidth + 4) + right(points(bench.leftOnBench()), 6));
}

constexpr std::size_t recordWidths[] = {3, 3, 3, 4, 4};
constexpr std::size_t recordWidth = 17;

std::string recordColumns(const Record& record) {
    const int figures[] = {record.won, record.drawn, record.lost, record.goalsFor, record.goalsAgainst};
    std::string columns;
    for (std::size_t i = 0; i < std::size(figures); ++i)
        columns += right(std::to_string(figures[i]), recordWidths[i]);
    return columns;
}

void addOpponents(Lines& lines) {
    lines.emplace_back(text::opponentsTitle());
    const std::vector<OpponentRecord> records = recordsByOpponent();
    if (records.empty()) {
        lines.emplace_back(text::noPlayedMatchday());
        return;
    }
    std::string headings;
    for (std::size_t i = 0; i < std::size(recordWidths); ++i)
        headings += right(text::recordColumn(i), recordWidths[i]);
    lines.push_back(withoutTrailingBlanks(std::string(nameWidth, ' ') + "   " +
                                          left(text::homeColumns(), recordWidth) + "   " +
                                          text::awayColumns()));
    lines.push_back(left(text::opponentColumn(), nameWidth) + "   " + headings + "   " + headings);
    for (const OpponentRecord& record : records)
        lines.push_back(left(record.name, nameWidth) + "   " + recordColumns(record.home) + "   " +
                        recordColumns(record.away));
}

void addForm(Lines& lines) {
    lines.emplace_back(text::formTitle());
    const std::vector<int> lastFive = lastFivePlayed();
    if (lastFive.empty()) {
        lines.emplace_back(text::noPlayedMatchday());
        return;
    }
    std::string form = text::formLine();
    for (int matchday : lastFive) {
        const std::string score =
            std::to_string(goalsForOf(matchday)) + "-" + std::to_string(goalsAgainstOf(matchday));
        lines.push_back(right(std::to_string(matchday), 5) + "  " + left(opponentName(matchday), nameWidth) +
                        " " + left(isHomeMatch(matchday) ? text::home() : text::away(), 6) + left(score, 5) +
                        " " + resultLetter(matchday));
        form += resultLetter(matchday);
        form += ' ';
    }
    form.pop_back();
    lines.push_back(form);
}

constexpr std::size_t roleWidths[] = {14, 10, 10, 16, 13, 6, 8};

std::string roleRow(const std::string (&cells)[std::size(roleWidths)]) {
    std::string row = left(cells[0], roleWidths[0]);
    for (std::size_t i = 1; i < std::size(roleWidths); ++i) row += right(cells[i], roleWidths[i]);
    return withoutTrailingBlanks(row);
}

void addRoles(Lines& lines, const std::vector<RoleFigures>& roles) {
    const int last = lastPlayerMatchday();
    lines.push_back(text::rolesTitle(last, last == programPlayerMatchdays));
    std::string headings[std::size(roleWidths)];
    for (std::size_t i = 0; i < std::size(roleWidths); ++i) headings[i] = text::roleColumn(i);
    lines.push_back(roleRow(headings));
    for (std::size_t index = 0; index < roles.size(); ++index) {
        const RoleFigures& role = roles[index];
        const auto average = [](int count, double value) {
            return count > 0 ? shownDecimal(value / 10, 2) : std::string();  // tenths as points
        };
        const std::string cells[] = {text::roleName(index),
                                     std::to_string(role.players),
                                     std::to_string(role.presences),
                                     average(role.completeCount, role.completeAverage),
                                     average(role.netCount, role.netAverage),
                                     trimmed(formatFree(role.goals)),
                                     role.role == 'P' ? trimmed(formatFree(role.conceded)) : std::string()};
        lines.push_back(roleRow(cells));
    }
}

}  // namespace

std::vector<std::string> analysisLines(int detailMatchday) {
    Lines lines;
    const SeasonAnalysis season = analyseSeason(nullptr, detailMatchday);
    if (detailMatchday >= 1 && detailMatchday <= lastTeamMatchday) {
        addBenchDetail(lines, detailMatchday, season.bench);
        lines.emplace_back();
    }
    addBenchSeason(lines, season.bench);
    lines.emplace_back();
    addOpponents(lines);
    lines.emplace_back();
    addForm(lines);
    lines.emplace_back();
    addRoles(lines, season.roles);
    return lines;
}

}  // namespace analysis
