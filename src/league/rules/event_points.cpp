// The rulebook's arithmetic of a published row: what its events are worth as bonus and penalty, and
// the mark of a player published without a vote.
#include <string>

#include "league/rules/rulebook.h"
#include "text/text_case.h"
#include "text/translate.h"

namespace rules {

namespace {

// Tenths as points: "12.7", "13", "-0.5".
std::string pointsText(long long tenths) {
    if (tenths < 0) return "-" + pointsText(-tenths);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text;
}

bool withinByte(const char* what, long long tenths, std::string& error) {
    if (tenths <= bonusPenaltyLimitTenths) return true;
    error = tr("{1} {2} is above {3}, the most the file can hold", tr(what), pointsText(tenths),
               pointsText(bonusPenaltyLimitTenths));
    return false;
}

}  // namespace

const EventValue* eventValue(const Rulebook& rulebook, std::string_view heading) {
    for (const EventValue& value : rulebook.events)
        if (textcase::equalIgnoringCase(value.heading, heading)) return &value;
    return nullptr;
}

bool eventPoints(const Rulebook& rulebook, const std::vector<EventCount>& events, EventPoints& points,
                 std::string& error) {
    long long bonus = 0;
    long long penalty = 0;
    for (const EventCount& event : events) {
        const EventValue* value = eventValue(rulebook, event.heading);
        if (value == nullptr || event.count == 0) continue;
        if (event.count < 0) {
            error = tr("{1} {2} is below 0", event.heading, event.count);
            return false;
        }
        long long worth = static_cast<long long>(event.count) * value->tenths;
        (worth > 0 ? bonus : penalty) += worth > 0 ? worth : -worth;
    }
    if (!withinByte(trLater("bonus"), bonus, error) || !withinByte(trLater("penalty"), penalty, error))
        return false;
    points = EventPoints{static_cast<int>(bonus), static_cast<int>(penalty)};
    return true;
}

int markWithoutVote(const Rulebook& rulebook, const std::vector<EventCount>& events) {
    bool anyEvent = false;
    for (const EventCount& event : events) {
        if (event.count <= 0 || eventValue(rulebook, event.heading) == nullptr) continue;
        if (textcase::equalIgnoringCase(event.heading, sentOffHeading)) return rulebook.markSentOff;
        anyEvent = true;
    }
    return anyEvent ? rulebook.markWithEvent : 0;
}

}  // namespace rules
