// A league for the matchday entry's tests, written field by field from the record layouts, a
// scripted console on a blue screen, and the keys that reach a field or type into one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "league/model/league.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/script_console.h"
#include "win10/win10.h"

namespace entryFixture {

constexpr int matchday = 5;

// Attributes the dialog paints.
constexpr std::uint8_t whiteOnCyan = 0x3f, blackOnCyan = 0x30, yellowOnCyan = 0x3e, whiteOnBlack = 0x0f,
                       beingEdited = 0x7f, highlighted = 0x70, whiteOnBlue = 0x1f;

template <std::size_t N>
void put(char (&field)[N], std::string_view text) {
    std::memset(field, ' ', N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

inline std::string playerName(int index) {
    return "Giocatore " + std::to_string(index);
}

// Players 1..count named "Giocatore k", numbered k right-aligned, without marks.
inline void addPlayers(int count) {
    for (int index = 1; index <= count; ++index) {
        PlayerRecord player{};
        put(player.name, playerName(index));
        player.quotaFlag = 'N';
        std::string number(index < 10 ? 1 : 0, ' ');
        number += std::to_string(index);
        put(player.number, number);
        player.role = 'C';
        league.squad.push_back(player);
    }
}

inline MarkEntry& entryOf(int player, int day = matchday) {
    return league.squad[static_cast<std::size_t>(player)].marks[day - 1];
}

inline void setEntry(int player, int markByte, int bonus, int penalty, int day = matchday) {
    entryOf(player, day) = MarkEntry{static_cast<std::uint8_t>(markByte), static_cast<std::uint8_t>(bonus),
                                     static_cast<std::uint8_t>(penalty)};
}

// The bytes of the whole league's records, to see that nothing changed.
inline std::string recordBytes() {
    std::string bytes(reinterpret_cast<const char*>(league.matchdays.data()),
                      sizeof(MatchdayRecord) * league.matchdays.size());
    bytes.append(reinterpret_cast<const char*>(league.squad.data()),
                 sizeof(PlayerRecord) * league.squad.size());
    return bytes;
}

// Whether the field at row, column is the one being edited: white on light grey.
inline bool editedAt(int row, int column) {
    return platform::attributeAt(row, column) == beingEdited;
}

class EntryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetLeague();
        league.currentMatchday = matchday;
        league.squadTop = 1;
        league.printerDevice = "lpt1:";
        script.withoutPointer();
        platform::setColours(15, 1);
        platform::clearScreen();
        win10::highlightOn = false;
    }
    void TearDown() override { EXPECT_FALSE(win10::highlightOn) << "the dialog left its bar on the screen"; }

    // Tab count times: from field 1 to field 1 + count.
    void tabs(int count) {
        for (int i = 0; i < count; ++i) script.key(platform::keys::tab);
    }
    void keyTimes(std::string_view key, int count) {
        for (int i = 0; i < count; ++i) script.key(key);
    }
    // Empties a field holding at most two characters and types text into it.
    void retype(std::string_view text) {
        script.key(platform::keys::backspace).key(platform::keys::backspace).type(text);
    }

    platform::ScriptConsole script;
};

}  // namespace entryFixture
