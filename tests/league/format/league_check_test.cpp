// The check of a league's records where its pass takes shortcuts: the namesakes of a large squad,
// and a finding in every byte of a name and every bonus and penalty byte, beside bytes that give none.
#include "league/format/league_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "league/model/league.h"
#include "league/model/record_text.h"

namespace {

void setPlayer(int p, const std::string& name) {
    PlayerRecord& player = league.squad[static_cast<std::size_t>(p)];
    setFieldText(player.name, name);
    setFieldText(player.number, std::to_string(p % 90 + 1));
    player.role = "PDCA"[p % 4];
}

std::vector<std::string> check() {
    return checkLeague(32 + 40 * 429 + 203 * static_cast<std::uint64_t>(squadSize()), 260);
}

bool anyHolds(const std::vector<std::string>& findings, const std::string& text) {
    return std::any_of(findings.begin(), findings.end(),
                       [&](const std::string& finding) { return finding.find(text) != std::string::npos; });
}

// Names repeating in other cases and with other trailing blanks, over enough players to fill and
// wrap the table: each later namesake is told with the first player of his name, in squad order.
TEST(LeagueCheck, EveryNamesakeIsToldWithTheFirstPlayerOfHisName) {
    resetLeague();
    constexpr int players = 6000;
    league.squad.resize(players + 1);
    std::map<std::string, int> first;
    std::vector<std::string> expected;
    for (int p = 1; p <= players; ++p) {
        const int n = (p * 7919) % 2500;
        std::string name = (p % 3 == 0 ? "giocatore " : "GIOCATORE ") + std::to_string(n);
        setPlayer(p, name);
        auto [at, isNew] = first.emplace(recordNameKey(name), p);
        if (!isNew)
            expected.push_back("player " + std::to_string(p) + " name: '" + name + "' is also player " +
                               std::to_string(at->second) + "'s; lineups find only the first");
    }
    EXPECT_EQ(check(), expected);
    resetLeague();
}

TEST(LeagueCheck, AFindingInAnyByteOfANameOrOfABonusOrPenaltyIsTold) {
    for (std::size_t at = 0; at < 19; ++at) {
        SCOPED_TRACE(testing::Message() << "name byte " << at);
        for (char control : {'\x01', '\x1f', '\x7f'}) {
            resetLeague();
            league.squad.resize(3);
            setPlayer(1, "Primo");
            setPlayer(2, "abcdefghijklmnopqrs");
            league.squad[2].name[at] = control;
            EXPECT_TRUE(anyHolds(check(), "player 2 name: ")) << int{control};
            if (at > 0) {
                league.squad[2].name[at - 1] = '\0';
                EXPECT_FALSE(anyHolds(check(), "control character")) << "after a NUL it is not read";
            }
        }
        resetLeague();
        league.squad.resize(2);
        setPlayer(1, "abcdefghijklmnopqrs");
        league.squad[1].name[at] = static_cast<char>(at % 2 ? 0x20 : 0xA0);
        EXPECT_EQ(check(), std::vector<std::string>{}) << "a blank or a letter of code page 437";
    }
    for (int day = 1; day <= marksPerPlayer; ++day) {
        SCOPED_TRACE(testing::Message() << "matchday " << day);
        for (int which = 0; which < 3; ++which) {
            resetLeague();
            league.squad.resize(2);
            setPlayer(1, "Primo");
            MarkEntry& entry = league.squad[1].marks[day - 1];
            (which == 0 ? entry.markByte : which == 1 ? entry.bonus : entry.penalty) = 200;
            const bool told = which != 0 && day <= matchdayCount;
            EXPECT_EQ(anyHolds(check(), "byte 200 is above 127"), told) << "byte " << which;
        }
    }
    resetLeague();
}

}  // namespace
