// The score of a lineup: starters in slot order, each without a mark replaced from the bench.
#include "tool/score_breakdown.h"

#include <cstdio>

#include "league/entries.h"
#include "league/league.h"
#include "text/text_case.h"
#include "tool/squad_lookup.h"
#include "tool/utf8_text.h"
#include "tool/values.h"

namespace {

constexpr int lastStarterSlot = 11;

SlotScore slotScore(int slot, int player, int matchday) {
    const MarkEntry& entry = league.squad[static_cast<std::size_t>(player)].marks[matchday - 1];
    return SlotScore{slot, player, markOf(entry), scoring::bonusOf(entry), scoring::penaltyOf(entry)};
}

char roleOf(int player) {
    return textcase::upperAscii(league.squad[static_cast<std::size_t>(player)].role);
}

}  // namespace

bool workOutScore(int matchday, const ScoreRules& rules, ScoreBreakdown& breakdown, Problems& problems) {
    const MatchdayRecord& record = league.matchdays[static_cast<std::size_t>(matchday)];
    SquadIndex index;
    std::vector<int> slotPlayers(lineupSlots, 0);
    bool good = true;
    for (int slot = 1; slot < lineupSlots; ++slot) {
        std::string_view text(record.lineup[slot], lineupSlotWidth);
        std::string where = "matchday " + std::to_string(matchday) + " slot " + std::to_string(slot);
        if (nameKey(text).empty()) {
            if (slot <= lastStarterSlot) {
                problems.add(where, "the starter is missing; set the lineup first");
                good = false;
            }
            continue;
        }
        slotPlayers[static_cast<std::size_t>(slot)] = index.byName(text);
        if (slotPlayers[static_cast<std::size_t>(slot)] == 0) {
            problems.add(where, "'" + shownText(text) + "' is no squad player");
            good = false;
        }
        const int player = slotPlayers[static_cast<std::size_t>(slot)];
        for (int earlier = 1; earlier < slot && player != 0; ++earlier) {
            if (slotPlayers[static_cast<std::size_t>(earlier)] != player) continue;
            problems.add(where, "'" + shownText(text) + "' is in the lineup twice (slot " +
                                    std::to_string(earlier) + ")");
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

namespace {

std::string signedPoints(int tenths) {
    return pointsText(tenths);
}

std::string slotLine(const char* lead, const SlotScore& score, std::string_view note) {
    const PlayerRecord& player = league.squad[static_cast<std::size_t>(score.player)];
    std::string name = shownPadded(std::string_view(player.name, sizeof player.name), nameWidth);
    char line[200];
    std::snprintf(line, sizeof line, "%s%2d  %s %c  %5s %5s %5s  %6s%s%s\n", lead, score.slot, name.c_str(),
                  roleOf(score.player) >= ' ' ? roleOf(score.player) : ' ',
                  score.mark ? pointsText(score.mark).c_str() : "-", pointsText(score.bonus).c_str(),
                  pointsText(score.penalty).c_str(),
                  score.mark ? signedPoints(score.effective()).c_str() : "", note.empty() ? "" : "  ",
                  std::string(note).c_str());
    return line;
}

}  // namespace

std::string breakdownText(int matchday, const ScoreBreakdown& breakdown, const ScoreRules& rules) {
    std::string text = "Matchday " + std::to_string(matchday) + "\n";
    text += "slot  player              role  mark bonus   pen  counts\n";
    for (const StarterScore& starter : breakdown.starters) {
        std::string note;
        if (!starter.hasMark) note = starter.replaced ? "no mark, replaced by:" : "no mark, not replaced";
        text += slotLine("  ", starter.starter, note);
        if (starter.replaced) text += slotLine("->", starter.replacement, "");
    }
    text += "replacements: " + std::to_string(breakdown.replacements) + " of at most " +
            std::to_string(rules.maxReplacements) + (rules.anyRole ? ", of any role" : ", of the same role") +
            "\n";
    text += "total: " + signedPoints(breakdown.total) + " points\n";
    return text;
}
