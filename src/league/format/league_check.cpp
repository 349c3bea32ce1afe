// The checks of a league file: its version and length, then every field of its records.
#include "league/format/league_check.h"

#include "league/format/league_file.h"
#include "league/format/numbers.h"
#include "league/model/formations.h"
#include "league/model/league.h"
#include "league/model/record_text.h"
#include "league/model/squad_index.h"
#include "league/scoring/goals.h"
#include "league/scoring/results.h"
#include "text/cp437.h"
#include "text/text_case.h"
#include "text/translate.h"

namespace {

class Findings {
  public:
    void add(const std::string& where, const std::string& what) { texts.push_back(where + ": " + what); }
    std::vector<std::string> texts;
};

std::string versionText(int version) {
    return std::to_string(versionMajor(version)) + "." + std::to_string(versionMinor(version));
}

void checkLength(std::uint64_t size, int version, Findings& findings) {
    DiskLayout layout = layoutOf(version);
    std::size_t matchdaysEnd =
        leagueHeaderBytes + static_cast<std::size_t>(layout.matchdays) * layout.matchdayBytes;
    if (size < matchdaysEnd) return;  // decoding reports it
    std::uint64_t tail = (size - matchdaysEnd) % layout.playerBytes;
    if (tail == 0) return;
    findings.add(tr("length"),
                 tail == 1
                     ? tr("{1} bytes is not a whole number of {2}-byte player records: {3} byte is ignored",
                          size, layout.playerBytes, tail)
                     : tr("{1} bytes is not a whole number of {2}-byte player records: {3} bytes make a last "
                          "player padded with 0",
                          size, layout.playerBytes, tail));
}

// A text field shown on screen or paper: control characters show as graphics or reach the printer.
// The place is put together only for a finding: a squad of a million players has few.
void checkText(std::string_view field, std::string_view at, std::string_view what, Findings& findings) {
    if (cp437::hasControl(field.substr(0, field.find('\0'))))
        findings.add(std::string(at) + " " + tr(std::string(what).c_str()),
                     tr("'{1}' holds a control character", shownText(field)));
}

// A points text: digits with blanks around, as the matchday entry stores them.
void checkPoints(std::string_view field, const std::string& where, Findings& findings) {
    std::string text = textBeforeNul(field);
    bool digitsOnly = true;
    for (char c : text)
        if (c != ' ' && (c < '0' || c > '9')) digitsOnly = false;
    if (!digitsOnly)
        findings.add(where, tr("'{1}' is not a whole number of tenths (reads as {2})", shownText(field),
                               formatFree(readNumber(text))));
}

// A formation the lineup dialog's ideal lineup (F10) looks up as it stands, without its trailing blanks.
void checkFormation(std::string_view field, const std::string& where, Findings& findings) {
    std::string_view text = recordText(field);
    if (!text.empty() && findFormation(text) == nullptr)
        findings.add(where, tr("'{1}' is not one of the program's seven formations ({2}): its ideal lineup "
                               "(F10) refuses it and its diagram shows no players",
                               shownText(field), standardFormationList()));
}

void checkMatchday(int day, const SquadIndex& index, Findings& findings) {
    const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(day)];
    const std::string at = tr("matchday {1}", day);
    checkText(std::string_view(record.opponent, sizeof record.opponent), at, trLater("opponent"), findings);
    checkText(std::string_view(record.matchDate, sizeof record.matchDate), at, trLater("date"), findings);
    checkText(std::string_view(record.formation, sizeof record.formation), at, trLater("formation"),
              findings);
    checkFormation(std::string_view(record.formation, sizeof record.formation), at + " " + tr("formation"),
                   findings);
    checkPoints(std::string_view(record.pointsFor, sizeof record.pointsFor), at + " " + tr("points for"),
                findings);
    checkPoints(std::string_view(record.pointsAgainst, sizeof record.pointsAgainst),
                at + " " + tr("points against"), findings);
    auto checkGoals = [&](char stored, const char(&points)[3], const char* what) {
        std::string derived = goalsFromPoints(std::string_view(points, 3));
        if (stored != derived[0])
            findings.add(at + " " + tr(what), tr("the goal digit '{1}' is not the {2} its points give",
                                                 shownText(std::string_view(&stored, 1)), derived));
    };
    if (isPlayed(day)) {
        checkGoals(record.goalsFor, record.pointsFor, trLater("goals for"));
        checkGoals(record.goalsAgainst, record.pointsAgainst, trLater("goals against"));
    }
    for (int slot = 1; slot < lineupSlots; ++slot) {
        std::string_view text(record.lineup[slot], lineupSlotWidth);
        const std::string what = tr("slot {1}", slot);
        checkText(text, at, what, findings);
        if (!recordText(text).empty() && index.byName(text) == 0)
            findings.add(at + " " + what, tr("'{1}' is no squad player", shownText(text)));
    }
}

// A name several players share is found, in the index, at the first of them.
void checkPlayer(int i, const SquadIndex& index, Findings& findings) {
    const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
    const std::string at = tr("player {1}", i);
    std::string_view name(player.name, sizeof player.name);
    checkText(name, at, trLater("name"), findings);
    checkText(std::string_view(player.number, sizeof player.number), at, trLater("number"), findings);
    if (recordText(name).empty())
        findings.add(at + " " + tr("name"), tr("is empty"));
    else if (int first = index.nameShared(i) ? index.byName(name) : i; first != i)
        findings.add(at + " " + tr("name"),
                     tr("'{1}' is also player {2}'s; lineups find only the first", shownText(name), first));
    char role = textcase::upperAscii(player.role);
    if (role != 'P' && role != 'D' && role != 'C' && role != 'A')
        findings.add(at + " " + tr("role"),
                     tr("'{1}' is not P, D, C or A", shownText(std::string_view(&player.role, 1))));
    for (int day = 1; day <= matchdayCount; ++day) {
        const MarkEntry& entry = player.marks[day - 1];
        auto high = [&](std::uint8_t value, const char* what) {
            if (value > 127)
                findings.add(
                    at + " " + tr("matchday {1}", day),
                    tr("{1} byte {2} is above 127: the scoring reads {3}, the marks report prints {2}",
                       tr(what), value, value & 127));
        };
        high(entry.bonus, trLater("bonus"));
        high(entry.penalty, trLater("penalty"));
    }
}

}  // namespace

std::vector<std::string> checkLeague(std::uint64_t fileSize, int version) {
    Findings findings;
    if (version < leagueFileVersion)
        findings.add(tr("version"), tr("the file is of the old version {1}: the program asks to convert it "
                                       "(vividav-league convert does it)",
                                       versionText(version)));
    checkLength(fileSize, version, findings);
    SquadIndex index;
    for (int day = 1; day <= matchdayCount; ++day) checkMatchday(day, index, findings);
    for (int i = 1; i <= squadSize(); ++i) checkPlayer(i, index, findings);
    return findings.texts;
}
