// Name keys: a player's name field, keyed a word at a time, gives the key of the rule of names (its
// record text in capitals) for every place a NUL, a blank or a letter can stand in its 19 bytes.
#include "league/model/name_key.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "league/model/record_text.h"

namespace {

using namespace std::string_literals;

// The key's bytes as a text.
std::string keyText(const NameKey& key) {
    char bytes[sizeof key.words];
    std::memcpy(bytes, key.words.data(), sizeof bytes);
    return std::string(bytes, key.size);
}

PlayerRecord named(const std::string& field) {
    PlayerRecord player{};
    std::memcpy(player.name, field.data(), std::min(field.size(), sizeof player.name));
    return player;
}

TEST(NameKey, APlayersNameKeysAsTheRuleOfNamesSays) {
    std::vector<std::string> fields = {
        "Rossi              ",          "ROSSI\0\0\0\0\0\0\0\0\0\0\0\0\0\0"s,
        "de rossi \0xyz      "s,        "                   ",
        "\0abc               "s,        "abcdefghijklmnopqrs",
        "za{`@[z\x81\x84\xa4 mno pqr ", "  lead and inner   ",
    };
    // A letter, then blanks or a NUL after it, at each length across the three words.
    for (std::size_t size = 1; size <= 19; ++size) {
        fields.push_back(std::string(size, 'q') + std::string(19 - size, ' '));
        fields.push_back(std::string(size - 1, 'Q') + "\0"s + std::string(19 - size, 'x'));
        fields.push_back(std::string(size - 1, 'w') + " " + std::string(19 - size, '\0'));
    }
    for (const std::string& field : fields) {
        SCOPED_TRACE(testing::Message() << "'" << field << "'");
        ASSERT_EQ(field.size(), 19u);
        const NameKey key = playerNameKey(named(field));
        EXPECT_EQ(keyText(key), recordNameKey(field));
        EXPECT_EQ(key, nameKeyOf(field));
        EXPECT_EQ(key.hash(), nameKeyOf(field).hash());
    }
}

TEST(NameKey, AKeyIsTheSameWithoutRegardToCaseAndLongerTextsMatchNoName) {
    EXPECT_EQ(nameKeyOf("Rossi  "), nameKeyOf("ROSSI"));
    EXPECT_NE(nameKeyOf("Rossi"), nameKeyOf("Rossa"));
    EXPECT_NE(nameKeyOf("\x81"), nameKeyOf("\x9a")) << "only ASCII letters have a case";
    const NameKey tooLong = nameKeyOf("abcdefghijklmnopqrst");
    EXPECT_FALSE(tooLong.fitsAName());
    EXPECT_TRUE(nameKeyOf("abcdefghijklmnopqrs").fitsAName());
    EXPECT_TRUE(nameKeyOf("  \0xx"s).empty());
}

}  // namespace
