// The season's JSON read in pieces: whatever the size of the pieces and of each read, the league is
// the one the whole reader makes of the same text; what the whole reader refuses, or a layout the
// pieces cannot be cut in, is left to it.
#include "tool/io/season_json_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/model/league.h"
#include "tool/io/problems.h"
#include "tool/io/season_json.h"

namespace {

// A player's line as export lays it out, some texts escaped or beyond ASCII, some marks.
std::string playerLine(int k) {
    std::string line = R"({"name":"Gioc. )" + std::to_string(k) + (k % 7 == 0 ? R"( \"Citt\u00e0\"")" : "\"");
    line += R"(,"number":")" + std::to_string(k % 90 + 10) + R"(","role":")" + "PDCA"[k % 4] + "\"";
    line += k % 5 == 0 ? R"(,"quotaFlag":"S")" : R"(,"quotaFlag":null)";
    line += R"(,"marks":[)";
    for (int day = 1; day <= k % 9; ++day) {
        line += day > 1 ? "," : "";
        line += R"({"matchday":)" + std::to_string(day * 3) + R"(,"mark":)" + std::to_string(40 + day) +
                (day % 2 ? R"(,"fielded":true)" : R"(,"fielded":false)") + R"(,"bonus":)" +
                std::to_string(day % 3 * 10) + R"(,"penalty":0})";
    }
    return line + "]}";
}

// The season as export lays it out: the opening, one matchday a line, then one player a line.
std::string seasonText(const std::vector<std::string>& players) {
    std::string text = "{\n\"version\": 260,\n\"signature\": \"Stagione di prova\",\n\"matchdays\": [\n";
    for (int day = 1; day <= matchdayCount; ++day)
        text += R"({"matchday":)" + std::to_string(day) + R"(,"opponent":"Avversario","venue":"C"})" +
                (day < matchdayCount ? ",\n" : "\n");
    text += "],\n\"squad\": [";
    for (std::size_t k = 0; k < players.size(); ++k) text += (k == 0 ? "\n" : ",\n") + players[k];
    return text + "\n]\n}\n";
}

std::vector<std::string> players(int count) {
    std::vector<std::string> lines;
    for (int k = 1; k <= count; ++k) lines.push_back(playerLine(k));
    return lines;
}

// The league's records and the signature, to compare one read with another.
struct Read {
    bool done = false;
    std::string signature;
    std::string bytes;
    bool operator==(const Read&) const = default;
};

Read taken(bool done, const std::string& signature) {
    if (!done) return {};
    Read read{done, signature, {}};
    read.bytes.assign(reinterpret_cast<const char*>(league.matchdays.data()), sizeof league.matchdays);
    read.bytes.append(reinterpret_cast<const char*>(league.squad.data()),
                      league.squad.size() * sizeof(PlayerRecord));
    return read;
}

Read wholeRead(const std::string& text) {
    resetLeague();
    Problems problems;
    std::string signature;
    return taken(readSeasonJson(text, "season.json", signature, problems), signature);
}

// The text in pieces of pieceBytes, handed over at most readBytes at a time.
Read streamed(const std::string& text, std::size_t pieceBytes, std::size_t readBytes,
              std::size_t sizeHint = 0) {
    resetLeague();
    std::size_t at = 0;
    const TextSource source = [&](char* room, std::size_t size) -> long {
        const std::size_t count = std::min({size, readBytes, text.size() - at});
        text.copy(room, count, at);
        at += count;
        return static_cast<long>(count);
    };
    std::string signature;
    const bool done = streamSeasonJson(source, sizeHint, signature, pieceBytes);
    if (done) {
        EXPECT_EQ(at, text.size()) << "the whole text is read";
    }
    return taken(done, signature);
}

TEST(SeasonJsonStream, AnyPiecesGiveTheWholeReadersLeague) {
    const std::string text = seasonText(players(60));
    const Read whole = wholeRead(text);
    ASSERT_TRUE(whole.done);
    // The longest line decides the smallest piece; from there every cut falls somewhere else in a
    // player's line, and reads shorter than a piece end anywhere.
    for (std::size_t piece = 700; piece < 3000; piece += 37) {
        SCOPED_TRACE(piece);
        ASSERT_EQ(streamed(text, piece, piece), whole);
        ASSERT_EQ(streamed(text, piece, 61), whole);
    }
    EXPECT_EQ(streamed(text, 1 << 20, 1 << 20, text.size()), whole) << "all of it in one piece";
    EXPECT_EQ(streamed(text, 900, 900, text.size() / 2), whole) << "more players than the room made";
}

TEST(SeasonJsonStream, SquadsOfNoneAndOnePlayer) {
    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        const std::string text = seasonText(players(count));
        ASSERT_TRUE(wholeRead(text).done);
        EXPECT_EQ(streamed(text, 4096, 4096), wholeRead(text));
        EXPECT_EQ(streamed(text, 4096, 1), wholeRead(text));
    }
}

// Texts the whole reader refuses, some only across the cut of two pieces, are never read in pieces;
// other layouts are read in pieces as the whole reader reads them, or left to it.
TEST(SeasonJsonStream, WhatItCannotTakeIsLeftToTheWholeReader) {
    std::vector<std::string> lines = players(12);
    const auto with = [&](std::size_t k, const std::string& line) {
        std::vector<std::string> changed = lines;
        changed[k] = line;
        return seasonText(changed);
    };
    const std::string text = seasonText(lines);
    const std::size_t squad = text.find("\"squad\"");
    const struct {
        const char* what;
        std::string text;
        bool wholeReads;
    } cases[] = {
        {"an empty player", with(8, ""), false},
        {"a blank player", with(8, " "), false},
        {"a comma after the last player", std::string(text).insert(text.size() - 5, ",\n"), false},
        {"a key twice in a late player", with(11, R"({"name":"A","name":"B"})"), false},
        {"a mark past its limit", with(10, R"({"marks":[{"matchday":1,"mark":128}]})"), false},
        {"a number no double holds", with(9, R"({"marks":[{"matchday":1e400}]})"), false},
        {"a player that is no object", with(9, "[]"), false},
        {"something after the season", text + "[]", false},
        {"the text cut short", text.substr(0, text.size() - 2), false},
        {"a key after the squad", std::string(text).insert(text.size() - 2, ",\"version\":260"), false},
        {"a blank line after the season", text + "\n", true},
        {"a player spread over lines", with(5, "{\"name\":\"A\",\n\"role\":\"D\"}"), true},
        {"the squad first",
         "{\"squad\": [\n" + playerLine(1) + "\n],\n\"version\": 260, \"matchdays\": []}\n", true},
        {"the squad's bracket on a line of its own", std::string(text).insert(squad + 9, "\n"), true},
        {"a player longer than a piece", with(3, R"({"name":"A")" + std::string(5000, ' ') + "}"), true},
        {"a player longer than any of export's", with(3, R"({"name":"A")" + std::string(70000, ' ') + "}"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Read whole = wholeRead(c.text);
        EXPECT_EQ(whole.done, c.wholeReads);
        for (std::size_t piece : {1000, 1500, 4096}) {
            const Read inPieces = streamed(c.text, piece, piece);
            if (inPieces.done) {
                EXPECT_EQ(inPieces, whole) << piece;
            }
        }
    }
    EXPECT_FALSE(streamed(with(3, R"({"name":"A")" + std::string(70000, ' ') + "}"), 4096, 4096).done);
}

// One player's line in many spellings, in the middle of a season: read in pieces exactly as the
// whole reader reads it, or refused as it refuses it.
TEST(SeasonJsonStream, EveryTextAndNumberIsReadAsTheWholeReaderReadsIt) {
    const std::string rest = R"(,"number":" 1","role":"P","quotaFlag":null,"marks":[]})";
    const auto named = [&](const std::string& name) { return R"({"name":)" + name + rest; };
    const auto marked = [](const std::string& entries) {
        return R"({"name":"Rossi","number":" 1","role":"P","quotaFlag":"S","marks":[)" + entries + "]}";
    };
    const struct {
        const char* what;
        std::string line;
        bool read;
    } cases[] = {
        {"plain", named(R"("Rossi")"), true},
        {"null", named("null"), true},
        {"empty", named(R"("")"), true},
        {"nineteen characters", named(R"("Abcdefghijklmnopqrs")"), true},
        {"twenty characters", named(R"("Abcdefghijklmnopqrst")"), false},
        {"escapes", named(R"("A\"B\\C\u0000\u001f")"), true},
        {"an escape of a letter", named(R"("\u0041\u007e")"), true},
        {"beyond ASCII", named("\"Citt\xC3\xA0 \xE2\x8C\x82\""), true},
        {"beyond ASCII and an escape", named("\"Citt\xC3\xA0 \\\"x\\\"\""), true},
        {"an escape beyond ASCII", named(R"("Citt\u00e0")"), true},
        {"a slash escaped", named(R"("a\/b")"), true},
        {"a line break escaped", named(R"("a\nb")"), true},
        {"not in code page 437", named("\"\xE2\x82\xAC\""), false},
        {"an overlong NUL", named("\"\xC0\x80\""), false},
        {"a lone continuation byte", named("\"a\x80\""), false},
        {"a surrogate", named("\"\xED\xA0\x80\""), false},
        {"a control code as it stands", named("\"a\x01\""), false},
        {"a bad escape", named(R"("a\x")"), false},
        {"a number for a text", named("7"), false},
        {"the widest numbers",
         marked(R"({"matchday":60,"mark":127,"fielded":true,"bonus":255,"penalty":255})"), true},
        {"an entry of zeros", marked(R"({"matchday":1,"mark":0,"fielded":false,"bonus":0,"penalty":0})"),
         true},
        {"many entries",
         marked(R"({"matchday":3,"mark":60,"fielded":true,"bonus":0,"penalty":5},)"
                R"({"matchday":1,"mark":55,"fielded":false,"bonus":30,"penalty":0})"),
         true},
        {"a matchday twice",
         marked(R"({"matchday":3,"mark":60,"fielded":true,"bonus":0,"penalty":5},)"
                R"({"matchday":3,"mark":55,"fielded":false,"bonus":30,"penalty":0})"),
         false},
        {"matchday 0", marked(R"({"matchday":0,"mark":60,"fielded":true,"bonus":0,"penalty":0})"), false},
        {"matchday 61", marked(R"({"matchday":61,"mark":60,"fielded":true,"bonus":0,"penalty":0})"), false},
        {"a mark of 128", marked(R"({"matchday":1,"mark":128,"fielded":true,"bonus":0,"penalty":0})"), false},
        {"a bonus of 256", marked(R"({"matchday":1,"mark":60,"fielded":true,"bonus":256,"penalty":0})"),
         false},
        {"a leading zero", marked(R"({"matchday":1,"mark":060,"fielded":true,"bonus":0,"penalty":0})"),
         false},
        {"a fraction", marked(R"({"matchday":1,"mark":6.5,"fielded":true,"bonus":0,"penalty":0})"), false},
        {"a sign", marked(R"({"matchday":1,"mark":-1,"fielded":true,"bonus":0,"penalty":0})"), false},
        {"fielded as a number", marked(R"({"matchday":1,"mark":60,"fielded":1,"bonus":0,"penalty":0})"),
         false},
        {"keys in another order", marked(R"({"mark":60,"matchday":1})"), true},
        {"blanks", R"({ "name" : "Rossi" , "marks" : [ { "matchday" : 2 } ] })", true},
        {"a key it does not know", marked(R"({"matchday":1,"mark":60,"extra":0})"), false},
    };
    std::vector<std::string> lines = players(12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lines[7] = c.line;
        const std::string text = seasonText(lines);
        const Read whole = wholeRead(text);
        EXPECT_EQ(whole.done, c.read);
        EXPECT_EQ(streamed(text, 2048, 2048), whole);
    }
}

TEST(SeasonJsonStream, AReadThatFailsIsLeftToTheWholeReader) {
    const std::string text = seasonText(players(40));
    std::size_t at = 0;
    const TextSource failing = [&](char* room, std::size_t size) -> long {
        if (at > text.size() / 2) return -1;
        const std::size_t count = std::min(size, text.size() - at);
        text.copy(room, count, at);
        at += count;
        return static_cast<long>(count);
    };
    std::string signature;
    EXPECT_FALSE(streamSeasonJson(failing, text.size(), signature, 1024));
}

}  // namespace
