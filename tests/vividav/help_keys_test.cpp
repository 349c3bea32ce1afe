// F1 in every window that has a help topic: the window is opened from the main screen as a user
// opens it, F1 shows that window's topic of quadri.hlp (one file holding every topic, so a wrong name
// shows another topic's text), and Esc gives back the window exactly as it was, the field being
// edited included.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "main_test_support.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/help_file.h"
#include "support/league_image.h"
#include "support/script_console.h"

namespace {

using mainTest::MainScreenTest;
using Screen = std::array<platform::Cell, platform::screenCells>;

constexpr std::uint8_t helpColours = 0x4f;  // white on red

struct HelpCase {
    const char* window;
    std::vector<std::string> opening;  // the keys from the main screen up to the moment of F1
    const char* topic;
};

// The keys that type a text, one a character.
std::vector<std::string> typing(std::string_view text) {
    std::vector<std::string> keys;
    for (const char c : text) keys.emplace_back(1, c);
    return keys;
}

std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

const std::string f6(platform::keys::f6), f10(platform::keys::f10), f11(platform::keys::f11),
    esc(platform::keys::escape), tab(platform::keys::tab), down(platform::keys::down);

const std::vector<HelpCase> helpCases = {
    {"main screen, matchday list", {}, "GESTIONE_CAMPIONATO"},
    {"main screen, squad list", {f6}, "GESTIONE_CAMPIONATO"},
    {"main menu", {esc}, "MENU_CAMPIONATO"},
    {"goal-scorer ranking, second player", {platform::keys::alt('O'), down}, "CLASSIFICA_GOAL"},
    {"team statistics", {platform::keys::alt('T')}, "TEAM_STAT"},
    {"matchday entry, third field", {platform::keys::alt('G'), tab, tab}, "IMPOSTA_GIORNATA"},
    {"lineup dialog, fourth field", {platform::keys::alt('F'), tab, tab, tab}, "IMPOSTA_FORMAZIONE"},
    {"ideal lineup", std::vector{platform::keys::alt('F')} + typing("4 4 2") + std::vector{f10},
     "FORMAZIONE_IDEALE"},
    // Tab ends the edit (the weight is taken) and the field is edited again with the digit typed.
    {"lineup criteria, a digit typed", {platform::keys::alt('F'), f11, "4", tab}, "IMPOSTA_PERCENTUALI"},
};

// The text of a topic, told from every other topic's.
std::string topicText(const std::string& topic) {
    return "Aiuto " + topic;
}

// A squad for a 4 4 2: a goalkeeper, four defenders, four midfielders and two forwards, each with a
// mark and a goal's bonus on matchday 1, which has been played.
LeagueFileImage seasonForEveryWindow() {
    LeagueFileImage image;
    image.matchday(1, "INTER", 'C', "680", "690", '1', '1', "19-10-1997");
    const std::string roles = "PDDDDCCCCAA";
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const int player = image.player("GIOCATORE " + std::to_string(i + 1), 'N',
                                        (i < 9 ? " " : "") + std::to_string(i + 1), roles[i]);
        image.mark(player, 1, static_cast<std::uint8_t>(60 + i), 30);
    }
    return image;
}

TEST_F(MainScreenTest, F1ShowsTheTopicOfEachWindowAndEscGivesTheWindowBack) {
    std::vector<HelpTopic> topics;
    for (const HelpCase& c : helpCases) {
        if (topics.empty() || topics.back().name != c.topic)
            topics.push_back({c.topic, {topicText(c.topic)}});
    }
    for (const HelpCase& c : helpCases) {
        SCOPED_TRACE(c.window);
        freshConsole();
        installLeague(seasonForEveryWindow());
        writeHelpFile("quadri.hlp", topics);
        console->withoutPointer();
        for (const std::string& key : c.opening) console->key(key);
        Screen before{};
        console->check([&before] { before = platform::videoMemory; });
        const std::string text = topicText(c.topic);
        console->key(platform::keys::f1).check([&text] {
            EXPECT_EQ(text, platform::screenText(5, 11, static_cast<int>(text.size())));
            EXPECT_EQ(helpColours, platform::attributeAt(5, 11));
        });
        console->key(platform::keys::escape).check([&before] {
            EXPECT_TRUE(before == platform::videoMemory);
        });
        runUntilScriptEnds();
        EXPECT_EQ(0, console->pendingChecks());
    }
}

}  // namespace
