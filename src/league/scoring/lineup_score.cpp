// The score of a lineup: starters in slot order, each without a mark replaced from the bench.
#include "league/scoring/lineup_score.h"

#include "league/model/entries.h"
#include "league/model/league.h"
#include "league/model/named_players.h"
#include "league/model/player_records.h"
#include "league/model/record_text.h"
#include "league/model/squad_index.h"
#include "text/text_case.h"
#include "text/translate.h"

namespace {

constexpr int lastStarterSlot = 11;

char roleOf(int player) {
    return textcase::upperAscii(league.squad[static_cast<std::size_t>(player)].role);
}

SlotScore slotScore(int slot, int player, int matchday) {
    const MarkEntry& entry = league.squad[static_cast<std::size_t>(player)].marks[matchday - 1];
    return SlotScore{
        slot, player, roleOf(player), markOf(entry), scoring::bonusOf(entry), scoring::penaltyOf(entry)};
}

}  // namespace

std::string slotProblemText(int matchday, const SlotProblem& problem) {
    return tr("matchday {1} slot {2}: {3}", matchday, problem.slot, problem.what);
}

bool workOutScore(int matchday, const ScoreRules& rules, ScoreBreakdown& breakdown,
                  std::vector<SlotProblem>& problems) {
    return workOutScore(matchday, rules, breakdown, problems, NamedPlayers::ofLineups({matchday}));
}

bool workOutScore(int matchday, const ScoreRules& rules, ScoreBreakdown& breakdown,
                  std::vector<SlotProblem>& problems, const NamedPlayers& index) {
    const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(matchday)];
    std::vector<int> slotPlayers(lineupSlots, 0);
    bool good = true;
    for (int slot = 1; slot < lineupSlots; ++slot) {
        std::string_view text(record.lineup[slot], lineupSlotWidth);
        if (recordText(text).empty()) {
            if (slot <= lastStarterSlot) {
                problems.push_back({slot, tr("the starter is missing; set the lineup first")});
                good = false;
            }
            continue;
        }
        slotPlayers[static_cast<std::size_t>(slot)] = index.byName(text);
        if (slotPlayers[static_cast<std::size_t>(slot)] == 0) {
            problems.push_back({slot, tr("'{1}' is no squad player", shownText(text))});
            good = false;
        } else if (index.shared(text)) {
            // The program's lineup takes the first of them; whose marks count is not the slot's to say.
            problems.push_back(
                {slot, tr("{1}: the slot cannot tell which; give one of them a name of his own (squad edit "
                          "NUMBER --name)",
                          sharedNameText(text, NamedPlayers::allNamed(text)))});
            slotPlayers[static_cast<std::size_t>(slot)] = 0;
            good = false;
        } else if (const PlayerRecord& player =
                       league.squad[static_cast<std::size_t>(slotPlayers[static_cast<std::size_t>(slot)])];
                   !availableOn(player, matchday)) {
            problems.push_back(
                {slot, tr("'{1}' was sold after matchday {2}", shownText(text), soldAfter(player))});
            slotPlayers[static_cast<std::size_t>(slot)] = 0;
            good = false;
        }
        const int player = slotPlayers[static_cast<std::size_t>(slot)];
        for (int earlier = 1; earlier < slot && player != 0; ++earlier) {
            if (slotPlayers[static_cast<std::size_t>(earlier)] != player) continue;
            problems.push_back(
                {slot, tr("'{1}' is in the lineup twice (slot {2})", shownText(text), earlier)});
            good = false;
            break;
        }
    }
    if (!good) return false;
    breakdown = ScoreBreakdown{};
    std::vector<bool> benchUsed(lineupSlots, false);
    for (int slot = 1; slot <= lastStarterSlot; ++slot) {
        StarterScore starter;
        starter.starter = slotScore(slot, slotPlayers[static_cast<std::size_t>(slot)], matchday);
        starter.hasMark = starter.starter.mark != 0;
        if (!starter.hasMark && breakdown.replacements < rules.maxReplacements) {
            for (int bench = lastStarterSlot + 1; bench < lineupSlots; ++bench) {
                int player = slotPlayers[static_cast<std::size_t>(bench)];
                if (player == 0 || benchUsed[static_cast<std::size_t>(bench)]) continue;
                SlotScore candidate = slotScore(bench, player, matchday);
                if (candidate.mark == 0) continue;
                if (!rules.anyRole && roleOf(player) != roleOf(starter.starter.player)) continue;
                benchUsed[static_cast<std::size_t>(bench)] = true;
                starter.replaced = true;
                starter.replacement = candidate;
                ++breakdown.replacements;
                break;
            }
        }
        breakdown.total += starter.counted();
        breakdown.starters.push_back(starter);
    }
    return true;
}

void storeFielded(int matchday, const ScoreBreakdown& breakdown) {
    std::vector<bool> counted(league.squad.size(), false);
    for (const StarterScore& starter : breakdown.starters) {
        if (starter.hasMark) counted[static_cast<std::size_t>(starter.starter.player)] = true;
        if (starter.replaced) counted[static_cast<std::size_t>(starter.replacement.player)] = true;
    }
    // Only the bytes that change are written: a squad in a file's pages copies only the pages written.
    for (std::size_t i = 1; i < league.squad.size(); ++i) {
        MarkEntry& entry = league.squad[i].marks[matchday - 1];
        const auto byte = static_cast<std::uint8_t>((entry.markByte & 127) | (counted[i] ? 128 : 0));
        if (entry.markByte != byte) entry.markByte = byte;
    }
}
