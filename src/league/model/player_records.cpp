// Player records from typed values, and the rule of names the squad keeps.
#include "league/model/player_records.h"

#include "league/model/record_text.h"
#include "league/model/squad_index.h"
#include "text/text_case.h"

PlayerRecord makePlayer(std::string_view cp437Name, std::string_view number, char role, bool capped) {
    PlayerRecord player{};
    setFieldText(player.name, cp437Name);
    setFieldText(player.number, number);
    player.role = role;
    player.quotaFlag = capped ? 'S' : ' ';
    return player;
}

bool isCapped(const PlayerRecord& player) {
    return textcase::upperAscii(player.quotaFlag) == 'S';
}

namespace {
constexpr std::uint8_t soldMark = 'V';
}

int soldAfter(const PlayerRecord& player) {
    const MarkEntry& entry = player.marks[soldEntry - 1];
    bool sold = entry.markByte == 0 && entry.bonus == soldMark && entry.penalty <= matchdayCount;
    return sold ? entry.penalty : -1;
}

void setSoldAfter(PlayerRecord& player, int matchday) {
    player.marks[soldEntry - 1] =
        matchday < 0 ? MarkEntry{0, 0, 0} : MarkEntry{0, soldMark, static_cast<std::uint8_t>(matchday)};
}

int playerWithName(std::string_view cp437Name, int except) {
    for (int i = 1; i <= squadSize(); ++i) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        if (i != except && sameRecordName(std::string_view(player.name, sizeof player.name), cp437Name))
            return i;
    }
    return 0;
}
